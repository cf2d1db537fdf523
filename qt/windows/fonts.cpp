#include "qt/windows/fonts.hpp"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmuran::qt {
namespace {

constexpr qreal SmallestPointSize = 6;

// A caption and the room its control leaves for the text: the box less what the control draws
// besides the text (indicator, spacing, frame), which does not change with the font.
struct CaptionRoom {
    QString text;
    ControlFont font;
    QSize room;
    bool wraps = false;
};

constexpr int AnyHeight = 1 << 20;

std::optional<CaptionRoom> captionRoom(const QWidget* widget, ControlFont font)
{
    const QSize box = widget->size();
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return CaptionRoom{label->text(), font, box, label->wordWrap()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return CaptionRoom{QString(button->text()).remove(u'&'), font, {box.width() - 2 * margin, AnyHeight}};
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const QString text = static_cast<const QAbstractButton*>(widget)->text();
        const int chrome = widget->sizeHint().width() - metrics.horizontalAdvance(text);
        return CaptionRoom{text, font, {box.width() - chrome, AnyHeight}};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        const int chrome = frame->minimumSizeHint().width() - metrics.horizontalAdvance(frame->title());
        return CaptionRoom{frame->title(), font, {box.width() - chrome, AnyHeight}};
    }
    return std::nullopt; // text fields, pictures and lines carry no caption
}

bool fits(const CaptionRoom& caption, const QFontMetrics& metrics)
{
    if (caption.wraps) {
        const QRect page(0, 0, caption.room.width(), AnyHeight);
        return metrics.boundingRect(page, Qt::TextWordWrap, caption.text).height() <= caption.room.height();
    }
    return metrics.horizontalAdvance(caption.text) <= caption.room.width() && metrics.height() <= caption.room.height();
}

QFont platformFont(ControlFont kind, qreal dialogPointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const bool emphasis = kind == ControlFont::Emphasis;
    font.setPointSizeF(emphasis ? dialogPointSize * EmphasisPointSize / DialogPointSize : dialogPointSize);
    font.setBold(emphasis);
    return font;
}

// The places are fixed, so a platform font that runs wider than the design font is made a
// little smaller instead, never the boxes larger. Sizes are tried on font metrics alone.
qreal fittingPointSize(const WindowDesign& window, const WindowControls& controls)
{
    std::vector<CaptionRoom> captions;
    for (const ControlDesign& row : window.controls) {
        if (auto caption = captionRoom(controls.Get(row.name), row.font))
            captions.push_back(std::move(*caption));
    }
    qreal size = DialogPointSize;
    for (; size > SmallestPointSize; size -= 0.25) {
        const QFontMetrics dialog(platformFont(ControlFont::Dialog, size));
        const QFontMetrics emphasis(platformFont(ControlFont::Emphasis, size));
        const auto fitsAtThisSize = [&](const CaptionRoom& caption) {
            return fits(caption, caption.font == ControlFont::Emphasis ? emphasis : dialog);
        };
        if (std::all_of(captions.begin(), captions.end(), fitsAtThisSize))
            break;
    }
    return size;
}

} // namespace

QFont DesignFont(const QString& family, ControlFont kind)
{
    QFont font(family);
    const bool emphasis = kind == ControlFont::Emphasis;
    font.setPointSizeF(emphasis ? EmphasisPointSize : DialogPointSize);
    font.setBold(emphasis);
    return font;
}

bool FamilyResolves(const QFont& font)
{
    return QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
}

void ApplyFonts(const WindowDesign& window, const WindowControls& controls, const QString& family)
{
    QFont dialog = DesignFont(family, ControlFont::Dialog);
    QFont emphasis = DesignFont(family, ControlFont::Emphasis);
    if (!FamilyResolves(dialog) || !FamilyResolves(emphasis)) {
        const qreal size = fittingPointSize(window, controls);
        dialog = platformFont(ControlFont::Dialog, size);
        emphasis = platformFont(ControlFont::Emphasis, size);
    }
    for (const ControlDesign& row : window.controls)
        controls.Get(row.name)->setFont(row.font == ControlFont::Emphasis ? emphasis : dialog);
}

} // namespace velmuran::qt
