#include "qt/windows/services.hpp"

#include "core/app_info.hpp"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace velmuran::qt {

void ShowMessage(QWidget* parent, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(AppTitle), prompt, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Some styles decorate dialog buttons with icons; this box has none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void EndProgram() { QCoreApplication::quit(); }

} // namespace velmuran::qt
