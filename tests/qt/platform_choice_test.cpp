#include "qt/app/platform_choice.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

using velmuran::qt::ChoosePlatform;
using velmuran::qt::SessionFacts;

namespace {

struct Case {
    std::string_view what;
    SessionFacts session;
    std::string_view platform; // empty: Qt's own choice
};

constexpr bool Wayland = true;
constexpr bool X11 = true;

constexpr std::array Cases{
    // GNOME draws no frame for a Wayland client and places its dialogs only when they are
    // marked modal: XWayland, or Wayland when there is no XWayland.
    Case{"GNOME", {"", "wayland", "GNOME", Wayland, X11}, "xcb;wayland"},
    Case{"GNOME derived", {"", "wayland", "ubuntu:GNOME", Wayland, X11}, "xcb;wayland"},
    Case{"GNOME Classic", {"", "wayland", "GNOME-Classic:GNOME", Wayland, X11}, "xcb;wayland"},
    Case{"GNOME in other letters", {"", "wayland", "gnome", Wayland, X11}, "xcb;wayland"},
    Case{"GNOME without XWayland", {"", "wayland", "GNOME", Wayland, !X11}, "wayland"},
    Case{"GNOME, no display at all", {"", "wayland", "GNOME", !Wayland, !X11}, ""},
    // A name that only contains GNOME's is another desktop.
    Case{"not GNOME", {"", "wayland", "GNOMEish", Wayland, X11}, "wayland;xcb"},
    // The other Wayland desktops frame and place the windows themselves.
    Case{"sway", {"", "wayland", "sway", Wayland, X11}, "wayland;xcb"},
    Case{"KDE", {"", "wayland", "KDE", Wayland, X11}, "wayland;xcb"},
    Case{"no desktop named", {"", "wayland", "", Wayland, !X11}, "wayland;xcb"},
    Case{"Wayland session reaching only X", {"", "wayland", "sway", !Wayland, X11}, "xcb"},
    Case{"Wayland session without a display", {"", "wayland", "sway", !Wayland, !X11}, ""},
    // Outside a Wayland session Qt's own choice stands.
    Case{"X11 session", {"", "x11", "GNOME", !Wayland, X11}, ""},
    Case{"X11 session beside a Wayland one", {"", "x11", "KDE", Wayland, X11}, ""},
    Case{"no session type", {"", "", "", Wayland, X11}, ""},
    Case{"text console", {"", "tty", "", !Wayland, !X11}, ""},
    // Whatever the user asked for wins.
    Case{"user asks for Wayland on GNOME", {"wayland", "wayland", "GNOME", Wayland, X11}, ""},
    Case{"user asks for X on sway", {"xcb", "wayland", "sway", Wayland, X11}, ""},
    Case{"user asks for offscreen", {"offscreen", "x11", "", !Wayland, !X11}, ""},
};

TEST(PlatformChoice, FollowsTheSession)
{
    for (const Case& c : Cases)
        EXPECT_EQ(ChoosePlatform(c.session), c.platform) << c.what;
}

} // namespace
