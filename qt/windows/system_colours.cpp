/*
 * Resolves a design's system colour against a palette, either as the fixed design colour or as an
 * etching shade computed from the palette. The line widget asks again on each paint and caches
 * nothing.
 */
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
    // Only the roles the etching is computed from count: a palette that differs just in its
    // highlight colour still passes as standard.
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Dark, QPalette::Light}) {
        if (palette.color(role) != standard.color(role))
            return false;
    }
    return true;
}

} // namespace

Colour CoreColour(const QColor& colour)
{
    // Converting first gives 8-bit channels whatever the colour's spec; alpha is dropped.
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

QColor SystemColourIn(const QPalette& palette, SystemColour colour)
{
    if (isStandard(palette))
        return QtColour(StandardColour(colour));
    const auto of = [&palette](QPalette::ColorRole role) { return CoreColour(palette.color(role)); };
    const Etching etching =
        DistinctEtching({of(QPalette::Dark), of(QPalette::Light)}, of(QPalette::Window), of(QPalette::WindowText));
    // Any colour other than Shadow3D gets the highlight shade.
    return QtColour(colour == SystemColour::Shadow3D ? etching.shadow : etching.highlight);
}

SystemColourLine::SystemColourLine(SystemColour colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void SystemColourLine::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colour());
}

} // namespace velmuran::qt
