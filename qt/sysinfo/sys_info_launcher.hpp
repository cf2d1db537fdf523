#pragma once

#include <QString>

#include <functional>

namespace velmuran::qt {

// The full path of the first graphical system information program on PATH right now, from a
// short list of the common ones in order of preference, or empty text when none is installed.
QString FindSysInfoProgram();

// Starts the program itself, never through a shell, without waiting for it. False when it could
// not be started.
bool LaunchProgram(const QString& path);

// The action of "System-Info...": starts the program found on PATH at this moment, or shows the
// one message that none is available. The message is shown at most once.
void LaunchSystemInformation(const std::function<void(const QString& prompt)>& showMessage);

} // namespace velmuran::qt
