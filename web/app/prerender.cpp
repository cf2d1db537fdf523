// Draws the main window as it starts, for web/tools/prerender.mjs to write into the page when the
// site is built: the same windows code as the page's, run under node on a stand-in for the
// document.
#include "web/dom/dom.hpp"
#include "web/windows/form1_window.hpp"

// In prerender.js: tells prerender.mjs that the window is drawn, and what it writes into the
// style sheet: from which viewport width it gives the window its designed layout, and the sizes
// that width was worked out from.
extern "C" void velmuran_prerendered(int designedMinWidth, int windowBorder, int pageMargin);

int main()
{
    // Kept: the runtime does not end, and the window must not take itself out again. The stand-in
    // holds no drawn window to take over.
    static velmuran::web::Form1Window window(velmuran::web::ById("app"), {}, [] {});
    velmuran_prerendered(velmuran::web::DesignedLayoutMinWidth(velmuran::form1::Window), velmuran::web::WindowBorder,
                         velmuran::web::PageMargin);
    return 0;
}
