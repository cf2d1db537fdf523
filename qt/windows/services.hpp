#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velmuran::qt {

// A modal box with the prompt, only an OK button, no icon, titled with the application title.
void ShowMessage(QWidget* parent, const QString& prompt);

// Ends the program: the event loop returns and no further handler runs.
void EndProgram();

// The services windows call out to. Tests replace them, so that a message can be read without
// a nested event loop and ending the program does not end the test.
struct HostServices {
    std::function<void(QWidget* parent, const QString& prompt)> showMessage = ShowMessage;
    std::function<void()> endProgram = EndProgram;
};

} // namespace velmuran::qt
