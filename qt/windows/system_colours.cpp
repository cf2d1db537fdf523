#include "qt/windows/system_colours.hpp"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace velmuran::qt {
namespace {

bool isStandard(const QPalette& palette)
{
    const QPalette standard = QApplication::style()->standardPalette();
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Dark, QPalette::Light}) {
        if (palette.color(role) != standard.color(role))
            return false;
    }
    return true;
}

} // namespace

QColor SystemColourIn(const QPalette& palette, SystemColour colour)
{
    if (isStandard(palette)) {
        const Colour standard = StandardColour(colour);
        return {standard.red, standard.green, standard.blue};
    }
    return palette.color(colour == SystemColour::Shadow3D ? QPalette::Dark : QPalette::Light);
}

SystemColourLine::SystemColourLine(SystemColour colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void SystemColourLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colour());
}

} // namespace velmuran::qt
