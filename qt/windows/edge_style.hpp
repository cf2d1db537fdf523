#pragma once

#include <QProxyStyle>

namespace velmuran::qt {

// Fusion, with the edges of check boxes, options and fields drawn so that they stand out from the
// window by the non-text contrast the core asks for, in whatever palette the desktop gives: its
// own outline, darker than the window, all but disappears in a dark one. The menu bar's current
// title is highlighted while the keyboard is in the bar, as it is once a menu opens.
class EdgeStyle : public QProxyStyle {
public:
    EdgeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace velmuran::qt
