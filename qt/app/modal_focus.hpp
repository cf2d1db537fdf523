#pragma once

namespace velmuran::qt {

// Keeps the keyboard on a modal window. Under Wayland nothing marks a dialog modal to the
// compositor, so a click on the window it blocks gives that window the keyboard, and Qt drops
// every key there: Return and Esc would no longer reach the dialog. The activation goes back to
// the modal window instead. Needs the QGuiApplication.
void KeepKeyboardOnModalWindows();

} // namespace velmuran::qt
