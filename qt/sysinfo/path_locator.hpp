#pragma once

#include "core/sysinfo/sys_info.hpp"

#include <QString>

namespace velmuran::qt {

// The system information program on Linux: the first graphical one on PATH, from a short list of
// the common ones in order of preference. Looked up afresh at each Locate, so that a program
// installed meanwhile is found.
class PathLocator final : public SysInfoLocator {
public:
    [[nodiscard]] std::optional<std::u16string> Locate() override;
};

// Starts the program itself, never through a shell, without waiting for it. False when it could
// not be started.
bool LaunchProgram(const QString& path);

} // namespace velmuran::qt
