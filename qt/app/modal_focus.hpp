#pragma once

namespace velmuran::qt {

// Keeps the keyboard on a modal window. Under Wayland nothing marks a dialog modal to the
// compositor, so a click on the window it blocks gives that window the keyboard, and Qt drops
// every key there: Return and Esc would no longer reach the dialog. The program asks for the
// modal window to be activated instead; the compositor decides whether it is (sway does with
// focus_on_window_activation smart or focus, not with its default, urgent). Needs the QGuiApplication.
void KeepKeyboardOnModalWindows();

} // namespace velmuran::qt
