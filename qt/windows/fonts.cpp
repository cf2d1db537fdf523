#include "qt/windows/fonts.hpp"

#include "core/ui/design_rules.hpp"
#include "qt/windows/text.hpp"

#include <QAbstractButton>
#include <QApplication>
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

// Points of the design as drawn at `dpi`: Qt's points are at its own 96 dpi.
double drawnPoints(double points, int dpi) { return points * dpi / DesignDpi; }

QFont platformFont(ControlFont kind, double dialogPointSize, int dpi)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(drawnPoints(PointSizeOf(kind, dialogPointSize), dpi));
    font.setBold(kind == ControlFont::Emphasis);
    return font;
}

// Sizes are tried on font metrics alone; the core searches them.
double fittingPointSize(const WindowDesign& window, const WindowControls& controls, int dpi)
{
    std::vector<CaptionRoom> captions;
    for (const ControlDesign& row : window.controls) {
        if (auto caption = captionRoom(row, controls.At(row.id)))
            captions.push_back(std::move(*caption));
    }
    return FittingPointSize([&captions, dpi](double size) {
        const QFontMetrics dialog(platformFont(ControlFont::Dialog, size, dpi));
        const QFontMetrics emphasis(platformFont(ControlFont::Emphasis, size, dpi));
        return std::all_of(captions.begin(), captions.end(), [&](const CaptionRoom& caption) {
            return fits(caption, caption.font == ControlFont::Emphasis ? emphasis : dialog);
        });
    });
}

} // namespace

int DesktopTextDpi()
{
    const QFont desktop = QApplication::font();
    // A font set in pixels has no point size; at Qt's 96 dpi a point is 4/3 of a pixel.
    const double points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / DesignDpi;
    return DpiForDesktopText(points, StandardDesktopPointSize);
}

QFont DesignFont(const QString& family, ControlFont kind, int dpi)
{
    QFont font(family);
    font.setPointSizeF(drawnPoints(PointSizeOf(kind, DialogPointSize), dpi));
    font.setBold(kind == ControlFont::Emphasis);
    return font;
}

// QFontInfo reports the font really used, so a missing family shows up as the name of its
// substitute.
bool FamilyResolves(const QFont& font)
{
    return QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0;
}

void ApplyFonts(const WindowDesign& window, const WindowControls& controls, const QString& family)
{
    const int dpi = DesktopTextDpi();
    QFont dialog = DesignFont(family, ControlFont::Dialog, dpi);
    QFont emphasis = DesignFont(family, ControlFont::Emphasis, dpi);
    if (!FamilyResolves(dialog) || !FamilyResolves(emphasis)) {
        const double size = fittingPointSize(window, controls, dpi);
        dialog = platformFont(ControlFont::Dialog, size, dpi);
        emphasis = platformFont(ControlFont::Emphasis, size, dpi);
    }
    for (const ControlDesign& row : window.controls)
        controls.At(row.id)->setFont(row.font == ControlFont::Emphasis ? emphasis : dialog);
}

} // namespace velmuran::qt
