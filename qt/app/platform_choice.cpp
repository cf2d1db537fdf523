/*
 * Turns the facts of a session into a platform string by comparison alone: it reads no
 * environment, so the caller supplies the facts and applies the result.
 */
#include "qt/app/platform_choice.hpp"

#include <algorithm>
#include <cctype>

namespace velmuran::qt {
namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// XDG_CURRENT_DESKTOP lists the desktop and the ones it derives from ("ubuntu:GNOME").
bool namesDesktop(std::string_view desktops, std::string_view name)
{
    while (!desktops.empty()) {
        const auto colon = desktops.find(':');
        if (sameLetters(desktops.substr(0, colon), name))
            return true;
        // For "ubuntu:GNOME" the first pass compares "ubuntu", the second "GNOME"; after the last
        // name the list becomes empty and the loop ends.
        desktops = colon == std::string_view::npos ? std::string_view{} : desktops.substr(colon + 1);
    }
    return false;
}

} // namespace

std::string_view ChoosePlatform(const SessionFacts& session)
{
    if (!session.requestedPlatform.empty() || session.sessionType != "wayland")
        return {};
    if (namesDesktop(session.currentDesktop, "GNOME")) {
        if (session.hasX11Display)
            return "xcb;wayland";
        // Without an X display an xcb fallback could not connect, so "wayland" stands alone.
        return session.hasWaylandDisplay ? "wayland" : std::string_view{};
    }
    if (session.hasWaylandDisplay)
        return "wayland;xcb"; // XWayland still, should Qt's Wayland plugin be missing
    return session.hasX11Display ? "xcb" : std::string_view{};
}

} // namespace velmuran::qt
