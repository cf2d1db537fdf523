/*
 * Sets the fonts of a window's controls, either in the wanted family at its design size or, when
 * that family is not installed, in the system font at a size that suits the captions. For the
 * second case it first records each caption with the room its control leaves, then lets
 * FittingPointSize try sizes against those records. Widgets are only read during the search; fonts
 * are set once at the end.
 */
#include "qt/windows/fonts.hpp"

#include "core/ui/design_rules.hpp"
#include "qt/windows/text.hpp"

#include <QAbstractButton>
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

// A caption and the room its control leaves for the text: the box less what the control draws
// besides the text (indicator, spacing, frame), which does not change with the font.
struct CaptionRoom {
    QString text;
    ControlFont font;
    QSize room;
    bool wraps = false;
};

// Stands for a height that does not limit the text, both for captions whose height is not counted
// and for the page that wrapped text is laid out on.
constexpr int AnyHeight = 1 << 20;

// What the style draws beside the text, in the widget's current font.
int chromeWidth(CaptionChrome chrome, const QWidget* widget, int advance)
{
    switch (chrome) {
    case CaptionChrome::None:
        break;
    case CaptionChrome::ButtonEdges:
        return 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    case CaptionChrome::Indicator:
        // Hint and advance both come from the widget's current font, so the text's share cancels
        // out. A hint of 90 with a text 62 wide leaves 28 for the indicator and its spacing.
        return widget->sizeHint().width() - advance;
    case CaptionChrome::FrameCorner:
        return widget->minimumSizeHint().width() - advance;
    }
    return 0;
}

// The caption as it stands now, its access key marker taken out: the logic may have set
// another than the description's.
QString currentCaption(const QWidget* widget)
{
    // Stays empty for a widget that is no button, label or group box, and captionRoom then leaves
    // it out.
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        text = frame->title();
    return QtText(ShownCaption(text.toStdU16String()));
}

std::optional<CaptionRoom> captionRoom(const ControlDesign& row, const QWidget* widget)
{
    const CaptionRoomRule rule = CaptionRoomOf(row.kind);
    const QString text = currentCaption(widget);
    if (!rule.fitted || text.isEmpty())
        return std::nullopt;
    const QSize box = widget->size();
    const int advance = widget->fontMetrics().horizontalAdvance(text);
    // The width is what remains beside the chrome: a box 100 wide with 28 of chrome gives the text
    // 72.
    return CaptionRoom{
        text,
        row.font,
        {box.width() - chromeWidth(rule.chrome, widget, advance), rule.heightCounts ? box.height() : AnyHeight},
        rule.wraps};
}

bool fits(const CaptionRoom& caption, const QFontMetrics& metrics)
{
    if (caption.wraps) {
        // The width is fixed and the height left open, so the wrapped text shows how tall it
        // becomes, and that is compared with the room.
        const QRect page(0, 0, caption.room.width(), AnyHeight);
        return metrics.boundingRect(page, Qt::TextWordWrap, caption.text).height() <= caption.room.height();
    }
    return metrics.horizontalAdvance(caption.text) <= caption.room.width() && metrics.height() <= caption.room.height();
}

QFont platformFont(ControlFont kind, double dialogPointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(PointSizeOf(kind, dialogPointSize));
    font.setBold(kind == ControlFont::Emphasis);
    return font;
}

// Sizes are tried on font metrics alone; the core searches them.
double fittingPointSize(const WindowDesign& window, const WindowControls& controls)
{
    std::vector<CaptionRoom> captions;
    for (const ControlDesign& row : window.controls) {
        if (auto caption = captionRoom(row, controls.At(row.id)))
            captions.push_back(std::move(*caption));
    }
    // A size passes only if every caption fits, each measured in its own font, so the tightest
    // caption decides. Without captions, any size passes.
    return FittingPointSize([&captions](double size) {
        const QFontMetrics dialog(platformFont(ControlFont::Dialog, size));
        const QFontMetrics emphasis(platformFont(ControlFont::Emphasis, size));
        return std::all_of(captions.begin(), captions.end(), [&](const CaptionRoom& caption) {
            return fits(caption, caption.font == ControlFont::Emphasis ? emphasis : dialog);
        });
    });
}

} // namespace

QFont DesignFont(const QString& family, ControlFont kind)
{
    QFont font(family);
    font.setPointSizeF(PointSizeOf(kind, DialogPointSize));
    font.setBold(kind == ControlFont::Emphasis);
    return font;
}

// QFontInfo reports the font really used, so a missing family shows up as the name of its
// substitute.
bool FamilyResolves(const QFont& font)
{
    return QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
}

// The controls need their final sizes and captions before this runs, since the fallback measures
// them as they stand. Each row's id must have its widget in controls.
void ApplyFonts(const WindowDesign& window, const WindowControls& controls, const QString& family)
{
    QFont dialog = DesignFont(family, ControlFont::Dialog);
    QFont emphasis = DesignFont(family, ControlFont::Emphasis);
    // If either font is not found, both are replaced, so the window does not mix two families.
    if (!FamilyResolves(dialog) || !FamilyResolves(emphasis)) {
        const double size = fittingPointSize(window, controls);
        dialog = platformFont(ControlFont::Dialog, size);
        emphasis = platformFont(ControlFont::Emphasis, size);
    }
    for (const ControlDesign& row : window.controls)
        controls.At(row.id)->setFont(row.font == ControlFont::Emphasis ? emphasis : dialog);
}

} // namespace velmuran::qt
