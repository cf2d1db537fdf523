/*
 * Sets the shared application properties before the window is built, then runs the event loop.
 */
#include "qt/app/application.hpp"
#include "qt/windows/form1_window.hpp"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmuran::qt::PrepareApplication();

    velmuran::qt::Form1Window form;
    form.show();
    return QApplication::exec();
}
