/*
 * Chooses the Qt platform before the QApplication constructor reads it, sets up what the program
 * shares, then runs the main window's event loop.
 */
#include "qt/app/application.hpp"
#include "qt/app/session_platform.hpp"
#include "qt/windows/form1_window.hpp"

#include <QApplication>

int main(int argc, char* argv[])
{
    const bool platformChosen = velmuran::qt::ChooseSessionPlatform();
    QApplication app(argc, argv);
    if (platformChosen)
        velmuran::qt::ForgetSessionPlatform();
    velmuran::qt::PrepareApplication();

    velmuran::qt::Form1Window form;
    form.show();
    return QApplication::exec();
}
