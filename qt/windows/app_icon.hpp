#pragma once

#include <QIcon>

namespace velmuran::qt {

// The program's icon (a glass), for every window of the program.
QIcon AppIcon();

} // namespace velmuran::qt
