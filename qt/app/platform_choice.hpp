#pragma once

#include <string_view>

namespace velmuran::qt {

// What the session tells a starting program about the window systems it can reach.
struct SessionFacts {
    std::string_view requestedPlatform; // QT_QPA_PLATFORM as the user set it; empty: unset
    std::string_view sessionType;       // XDG_SESSION_TYPE: "wayland", "x11", "tty", ...
    std::string_view currentDesktop;    // XDG_CURRENT_DESKTOP: names separated by colons
    bool hasWaylandDisplay = false;     // WAYLAND_DISPLAY is set
    bool hasX11Display = false;         // DISPLAY is set (X11, or XWayland in a Wayland session)
};

// The Qt platform (a QT_QPA_PLATFORM value, fallbacks after ';') the program starts with, or
// empty to leave the choice to Qt. The user's own choice always wins. In a GNOME Wayland session
// the program takes XWayland: there Qt 6.4's Wayland plugin can neither mark a dialog modal (so
// mutter neither centres nor attaches it) nor leave out the maximize box it draws itself. Other
// Wayland desktops draw the frames and place dialogs themselves, and get native Wayland.
std::string_view ChoosePlatform(const SessionFacts& session);

} // namespace velmuran::qt
