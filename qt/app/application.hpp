#pragma once

namespace velmuran::qt {

// What the whole program shares, set once a QApplication exists: its name, version and icon,
// the desktop entry that names it, and the Fusion style.
void PrepareApplication();

} // namespace velmuran::qt
