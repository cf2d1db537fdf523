#pragma once

namespace velmuran::qt {

// What the whole program shares, set once a QApplication exists: its name, version and icon,
// the desktop entry that names it, the Fusion style, and the keyboard kept on a modal window.
void PrepareApplication();

} // namespace velmuran::qt
