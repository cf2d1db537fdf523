#pragma once

#include "core/ui/window_design.hpp"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace velmuran::qt {

// The same colour as the core and as Qt have it.
Colour CoreColour(const QColor& colour);
inline QColor QtColour(Colour colour) { return {colour.red, colour.green, colour.blue}; }

// What a system colour is in `palette`: the design's own in the style's standard palette, which
// the windows were drawn for; in any other, such as a dark or a high contrast desktop theme, the
// palette's dark and light shades, the one on the text's side moved as far as it must be to stand
// out from the window.
QColor SystemColourIn(const QPalette& palette, SystemColour colour);

// A line of the design: a strip in a system colour, taken from the palette in force whenever it
// is painted, so that a change of theme shows at once.
class SystemColourLine : public QWidget {
public:
    SystemColourLine(SystemColour colour, QWidget* parent);

    [[nodiscard]] QColor Colour() const { return SystemColourIn(palette(), colour_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SystemColour colour_;
};

} // namespace velmuran::qt
