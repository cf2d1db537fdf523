#pragma once

#include <QIcon>

namespace velmuran {

// The program's icon (a glass), for every window of the program.
QIcon AppIcon();

} // namespace velmuran
