/*
 * Shows modal messages and asks the event loop to quit.
 */
#include "services.hpp"

#include "app_info.hpp"

#include <QCoreApplication>
#include <QMessageBox>

namespace velmuran {

void ShowMessage(QWidget* parent, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(AppTitle), prompt, QMessageBox::Ok, parent);
    // Left to itself, Qt may take a prompt that looks like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void EndProgram()
{
    QCoreApplication::quit();
}

} // namespace velmuran
