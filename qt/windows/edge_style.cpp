#include "qt/windows/edge_style.hpp"

#include "core/ui/contrast.hpp"
#include "qt/windows/system_colours.hpp"

#include <algorithm>

#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace velmuran::qt {
namespace {

QColor edgeIn(const QPalette& palette)
{
    return QtColour(DistinctEdge(CoreColour(palette.color(QPalette::Mid)), CoreColour(palette.color(QPalette::Window)),
                                 CoreColour(palette.color(QPalette::WindowText))));
}

} // namespace

EdgeStyle::EdgeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void EdgeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool edged =
        element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton || element == PE_FrameLineEdit;
    // A focused control keeps the style's focus colour on its edge: that is how it shows the focus.
    const bool focusShown = (option->state & State_HasFocus)
                            && (element == PE_FrameLineEdit || (option->state & State_KeyboardFocusChange));
    if (!edged || focusShown)
        return;
    painter->save();
    const QColor colour = edgeIn(option->palette);
    painter->setBrush(Qt::NoBrush);
    // Over the style's own outline, on the same pixels.
    const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton) {
        // A ring needs smoothing, which spreads a thin one over two pixels, neither of which then
        // stands out enough: two points wide, it covers one whole pixel at any scale.
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(colour, 2));
        painter->drawEllipse(edge.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        // Straight edges in whole device pixels, unsmoothed, so that a screen scale of 1.5 does
        // not blend them with the window.
        const int pixels = std::max(1, static_cast<int>(painter->device()->devicePixelRatioF()));
        QPen pen(colour, pixels);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setRenderHint(QPainter::Antialiasing, false);
        if (element == PE_IndicatorCheckBox)
            painter->drawRect(edge);
        else
            painter->drawRoundedRect(edge, 2, 2);
    }
    painter->restore();
}

void EdgeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    // Fusion highlights a title only while its menu is open, so after Alt or F10 nothing showed
    // which title the arrow keys had reached. The bar has the keyboard only in that mode; a title
    // under the mouse is current too, and stays as Fusion draws it.
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && title && (title->state & State_Selected) && widget && widget->hasFocus()) {
        QStyleOptionMenuItem current(*title);
        current.state |= State_Sunken;
        QProxyStyle::drawControl(element, &current, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace velmuran::qt
