#include "qt/windows/system_colours.hpp"

#include "core/ui/contrast.hpp"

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
    const auto of = [&palette](QPalette::ColorRole role) {
        const QColor c = palette.color(role);
        return Colour{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue())};
    };
    const Etching etching =
        DistinctEtching({of(QPalette::Dark), of(QPalette::Light)}, of(QPalette::Window), of(QPalette::WindowText));
    const Colour drawn = colour == SystemColour::Shadow3D ? etching.shadow : etching.highlight;
    return {drawn.red, drawn.green, drawn.blue};
}

SystemColourLine::SystemColourLine(SystemColour colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void SystemColourLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colour());
}

} // namespace velmuran::qt
