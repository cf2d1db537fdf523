#pragma once

#include <QStringView>

class QWindow;

namespace velmuran::qt {

// How the program gives the keyboard back to a modal window when a window it blocks got it.
enum class KeyboardRecall {
    Activate, // ask the window system to activate the modal window
    MapAgain, // hide and show it again: a compositor gives a new window the keyboard
};

// Native Wayland maps the modal window again; elsewhere it is activated.
KeyboardRecall KeyboardRecallOn(QStringView platformName);

// Gives `modal` the keyboard back as `how` says; a modal dialog stays open and modal throughout.
void RecallKeyboard(QWindow* modal, KeyboardRecall how);

// Keeps the keyboard on a modal window. Under Wayland nothing marks a dialog modal to the
// compositor, so a click on the window it blocks gives that window the keyboard, and Qt drops
// every key there: Return and Esc would no longer reach the dialog. Needs the QGuiApplication.
void KeepKeyboardOnModalWindows();

} // namespace velmuran::qt
