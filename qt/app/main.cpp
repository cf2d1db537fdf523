#include "application.hpp"
#include "form1_window.hpp"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmuran::PrepareApplication();

    velmuran::Form1Window form;
    form.show();
    return QApplication::exec();
}
