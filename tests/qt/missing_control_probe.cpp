// Each argument names a fault in a window description or a lookup; the program must stop with
// the name in its message, whatever the build type. Printing "not stopped" is the failure.
#include "qt/windows/renderer.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cstdio>
#include <string_view>

using namespace velmuran;
using namespace velmuran::qt;

int main(int argc, char* argv[])
{
    // Comes first because widgets need it, and because it removes Qt's own options such as
    // -platform from argv, leaving the fault name in argv[1].
    QApplication app(argc, argv);
    const std::string_view fault = argc > 1 ? argv[1] : "";
    QWidget client;

    // Wraps the given rows in an otherwise plain window, so the fault under test is the only one.
    // Controls are rendered before menus.
    const auto render = [&client](std::span<const ControlDesign> controls, std::span<const MenuDesign> menus = {}) {
        const WindowDesign window{"Probe", u"Probe", WindowFrame::Dialog, {1500, 1500}, controls, menus};
        WindowControls rendered = RenderControls(window, &client);
        QMenuBar bar;
        RenderMenus(window, &bar, rendered);
        return rendered;
    };

    if (fault == "container") {
        const std::array controls{ControlDesign{"Text1", ControlKind::Text, "FrameGone", u"0", {0, 0, 300, 300}, 0}};
        render(controls);
    } else if (fault == "buddy") {
        // The row itself is complete; only the buddy names a control that is not in the table.
        ControlDesign label{"Label1", ControlKind::Label, {}, u"Menge", {0, 0, 300, 300}, -1};
        label.buddy = "TextGone";
        render(std::array{label});
    } else if (fault == "menu") {
        const std::array menus{MenuDesign{"mn_orphan", MenuKind::Command, "mn_gone", u"Orphan"}};
        render({}, menus);
    } else if (fault == "lookup") {
        // Here the description is sound and the lookup asks for a name it lacks.
        const std::array controls{ControlDesign{"Label1", ControlKind::Label, {}, u"Menge", {0, 0, 300, 300}, -1}};
        static_cast<void>(render(controls).Get(std::string_view("LabelGone")));
    } else if (fault == "kind") {
        // The name exists this time, but belongs to a label while a QLineEdit is required.
        const std::array controls{ControlDesign{"Label1", ControlKind::Label, {}, u"Menge", {0, 0, 300, 300}, -1}};
        render(controls).Require<QLineEdit>("Label1");
    } else if (fault == "entry") {
        render({}).Require<QAction>("mn_gone");
    }
    // Also reached when the argument is absent or matches no branch, so a mistyped fault name does
    // not pass as a stop.
    std::puts("not stopped");
    return 0;
}
