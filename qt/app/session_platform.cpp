/*
 * Gathers the session's environment variables into SessionFacts, lets ChoosePlatform decide and
 * writes a non-empty answer back to the environment, where the QApplication constructor reads it.
 */
#include "qt/app/session_platform.hpp"

#include "qt/app/platform_choice.hpp"

#include <QByteArray>
#include <QtGlobal>

namespace velmuran::qt {

bool ChooseSessionPlatform()
{
    // SessionFacts holds only views, so these byte arrays must stay alive until ChoosePlatform has
    // returned.
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const SessionFacts session{
        .requestedPlatform = {requested.constData(), static_cast<std::size_t>(requested.size())},
        .sessionType = {sessionType.constData(), static_cast<std::size_t>(sessionType.size())},
        .currentDesktop = {desktop.constData(), static_cast<std::size_t>(desktop.size())},
        .hasWaylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
        .hasX11Display = !qEnvironmentVariableIsEmpty("DISPLAY"),
    };
    const std::string_view platform = ChoosePlatform(session);
    if (platform.empty())
        return false;
    qputenv("QT_QPA_PLATFORM", QByteArray(platform.data(), static_cast<qsizetype>(platform.size())));
    return true;
}

// Call this only after ChooseSessionPlatform returned true; otherwise it would remove the user's
// own value.
void ForgetSessionPlatform() { qunsetenv("QT_QPA_PLATFORM"); }

} // namespace velmuran::qt
