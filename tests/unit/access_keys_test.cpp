/*
 * Checks how a pressed letter is folded and which menu entry or control it then reaches, using the
 * real designs of the main and the about window. The result depends on the window, on Alt and on
 * which menu is open. With no menu open the main window needs Alt, whereas the about window
 * answers to the bare letter; an open menu takes the letter either way and shuts out the bar.
 */
#include "core/ui/access_keys.hpp"
#include "core/ui/form1_design.hpp"
#include "core/ui/frm_about_design.hpp"

#include <gtest/gtest.h>

namespace velmuran {
namespace {

using M = form1::Menu;
using A = frm_about::Control;

TEST(AccessKeys, LettersFoldWithoutCaseTheSameWayEverywhere)
{
    EXPECT_EQ(FoldAccessKey(u'b'), u'B');
    EXPECT_EQ(FoldAccessKey(u'B'), u'B');
    // Folding here lowers the code by 0x20, from E4 to C4. The same step would turn ÷ (F7) into ×
    // (D7), which is why that sign is checked below.
    EXPECT_EQ(FoldAccessKey(u'\u00E4'), u'\u00C4'); // ä
    EXPECT_EQ(FoldAccessKey(u'\u00DF'), u'\u00DF'); // ß has no capital of its own
    EXPECT_EQ(FoldAccessKey(u'\u00F7'), u'\u00F7'); // ÷ is no letter
    EXPECT_EQ(FoldAccessKey(u'5'), u'5');
}

TEST(AccessKeys, AKeyPressReachesAMenuEntryOrAControl)
{
    // Each helper fills one half of the target and marks the other as absent, so a case also fails
    // when the lookup reports a control and a menu entry together.
    const auto menu = [](M entry) { return AccessKeyTarget{NoControl, IndexOf(entry)}; };
    const auto control = [](A button) { return AccessKeyTarget{IndexOf(button), NoMenu}; };
    const AccessKeyTarget nothing{};
    struct Case {
        const char* name;
        const WindowDesign& window;
        char16_t letter;
        bool alt;
        MenuIndex open;
        AccessKeyTarget expected;
    };
    // NoMenu in the fifth column means that no menu is open. The same letter appears with
    // different states on purpose: B runs Berechnen with Alt from the bar, but finds nothing
    // without Alt or inside the open Hilfe menu.
    const Case cases[] = {
        {"Alt+B runs Berechnen from the bar", form1::Window, u'b', true, NoMenu, menu(M::mn_berechnen)},
        {"Alt+Shift+B the same", form1::Window, u'B', true, NoMenu, menu(M::mn_berechnen)},
        {"Alt+D opens Datei", form1::Window, u'd', true, NoMenu, menu(M::mn_datei)},
        {"Alt+H opens Hilfe", form1::Window, u'h', true, NoMenu, menu(M::mn_hilfe)},
        {"Alt+E is no entry of the bar", form1::Window, u'e', true, NoMenu, nothing},
        {"B alone is typed text in the main window", form1::Window, u'b', false, NoMenu, nothing},
        {"E in the open Datei menu chooses Ende", form1::Window, u'e', false, IndexOf(M::mn_datei), menu(M::mn_ende)},
        {"Alt+E there too", form1::Window, u'E', true, IndexOf(M::mn_datei), menu(M::mn_ende)},
        {"P in the open Hilfe menu", form1::Window, u'p', false, IndexOf(M::mn_hilfe), menu(M::mn_hilfe_prog)},
        {"B in an open menu is not the bar's", form1::Window, u'b', false, IndexOf(M::mn_hilfe), nothing},
        {"Info marks no letter", form1::Window, u'i', false, IndexOf(M::mn_hilfe), nothing},
        {"O alone presses OK in the dialog of buttons", frm_about::Window, u'o', false, NoMenu, control(A::cmdOK)},
        {"S alone presses System-Info", frm_about::Window, u's', false, NoMenu, control(A::cmdSysInfo)},
        {"Alt+S too", frm_about::Window, u'S', true, NoMenu, control(A::cmdSysInfo)},
        {"a letter no caption marks", frm_about::Window, u'x', false, NoMenu, nothing},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed name tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(AccessKeyTargetOf(c.window, c.letter, c.alt, c.open), c.expected) << c.name;
}

} // namespace
} // namespace velmuran
