// Draws the main window as it starts, for web/tools/prerender.mjs to write into the page when the
// site is built: the same windows code as the page's, run under node on a stand-in for the
// document.
#include "web/dom/dom.hpp"
#include "web/windows/form1_window.hpp"

// In prerender.js: tells prerender.mjs that the window is drawn, and what it writes into the
// style sheet: from which viewport width it gives the window its designed layout, the sizes that
// width was worked out from, the client area's width and the dialog text's size in the design.
extern "C" void velmuran_prerendered(int designedMinWidth, int windowBorder, int pageMargin, int clientWidth,
                                     double textPixels);

int main()
{
    // Kept: the runtime does not end, and the window must not take itself out again. The stand-in
    // holds no drawn window to take over.
    static velmuran::web::Form1Window window(velmuran::web::ById("app"), {}, [] {});
    const velmuran::WindowDesign& design = velmuran::form1::Window;
    velmuran_prerendered(velmuran::web::DesignedLayoutMinWidth(design), velmuran::web::WindowBorder,
                         velmuran::web::PageMargin, velmuran::TwipsToPixels(design.client.width, velmuran::DesignDpi),
                         velmuran::DialogPointSize * velmuran::DesignDpi / 72);
    return 0;
}
