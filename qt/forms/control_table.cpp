/*
 * Builds a window's controls and menus from tables, with Qt parents owning what is made.
 * BuildControls works in passes: it creates and places every widget, links labels to their fields,
 * fits the fonts and then chains the tab order, and each later pass finds the widgets by object
 * name. Fitting first notes how much room each caption has, then tries sizes on font metrics alone
 * and sets the fonts once. In both tables a container or parent menu must come before the rows
 * that name it.
 */
#include "control_table.hpp"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <vector>

namespace velmuran {
namespace {

QWidget* create(const ControlSpec& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    // Radio buttons with the same parent exclude each other, so moving a row to another container
    // also changes its group.
    case ControlKind::Option:
        return new QRadioButton(caption, parent);
    case ControlKind::Check:
        return new QCheckBox(caption, parent);
    case ControlKind::Text:
        return new QLineEdit(caption, parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::Paragraph: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Button:
        return new QPushButton(caption, parent);
    case ControlKind::Picture:
        // A picture starts empty; a caption in its row is ignored.
        return new QLabel(parent);
    case ControlKind::Line: {
        auto* line = new QWidget(parent);
        // A plain child QWidget does not fill its background by itself, and the strip consists of
        // nothing else.
        line->setAutoFillBackground(true);
        return line;
    }
    }
    // Every kind returns above; this is reached only by a value outside the enum.
    return nullptr;
}

// A caption and the room its control leaves for the text: the box less what the control draws
// besides the text (indicator, spacing, frame), which does not change with the font.
struct CaptionRoom {
    QString text;
    ControlFont font;
    // In pixels; a height of AnyHeight means that only the width is tested.
    QSize room;
    bool wraps = false;
};

// 1048576 px, far taller than a control, stands for "no limit" both as room and as the page that
// text is wrapped on.
constexpr int AnyHeight = 1 << 20;

// Must run after the widget has its geometry and while it still has the font used for its size
// hint: the room is worked out from both.
std::optional<CaptionRoom> captionRoom(const QWidget* widget, ControlFont font)
{
    const QSize box = widget->size();
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Picture labels end here too, as they hold no text.
        if (label->text().isEmpty())
            return std::nullopt;
        return CaptionRoom{label->text(), font, box, label->wordWrap()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The '&' of an access key is not drawn, so it is taken out before measuring. A box of 100
        // px with a margin of 4 leaves 100 - 2 * 4 = 92 px.
        return CaptionRoom{QString(button->text()).remove(u'&'), font, {box.width() - 2 * margin, AnyHeight}};
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        const QString text = static_cast<const QAbstractButton*>(widget)->text();
        // The size hint less the text's own width is what the indicator and spacing take. A hint
        // of 90 px for a 70 px text gives 20, so a box of 100 px leaves 80 for the text.
        const int chrome = widget->sizeHint().width() - metrics.horizontalAdvance(text);
        return CaptionRoom{text, font, {box.width() - chrome, AnyHeight}};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        // The same subtraction as for check boxes, but from the minimum size hint, which is the
        // one that follows the title's width.
        const int chrome = frame->minimumSizeHint().width() - metrics.horizontalAdvance(frame->title());
        return CaptionRoom{frame->title(), font, {box.width() - chrome, AnyHeight}};
    }
    return std::nullopt; // text fields, pictures and lines carry no caption
}

bool fits(const CaptionRoom& caption, const QFontMetrics& metrics)
{
    if (caption.wraps) {
        // The page has the box's width but no real height limit, so the result shows how tall the
        // wrapped text wants to be.
        const QRect page(0, 0, caption.room.width(), AnyHeight);
        return metrics.boundingRect(page, Qt::TextWordWrap, caption.text).height() <= caption.room.height();
    }
    return metrics.horizontalAdvance(caption.text) <= caption.room.width() && metrics.height() <= caption.room.height();
}

// The places are fixed, so a platform font that runs wider than the design font is made a
// little smaller instead, never the boxes larger. The sizes are tried on font metrics alone;
// the controls get their fonts once, at the end.
void fitFonts(const ControlSet& controls, std::span<const ControlSpec> table)
{
    std::vector<CaptionRoom> captions;
    // Captions are read once, as they stand now; text set on a control later is not measured.
    for (const auto& row : table) {
        if (auto caption = captionRoom(controls.get<QWidget>(QString::fromUtf8(row.name)), row.font))
            captions.push_back(std::move(*caption));
    }

    qreal size = DesignPointSize;
    // The steps of 0.25 are exact in binary, so the loop tries 8 down to 6.25 and, if all fail,
    // leaves size at exactly 6. That smallest size is used without a test, even if a caption is
    // still too wide.
    for (; size > SmallestPointSize; size -= 0.25) {
        const QFontMetrics dialog(DialogFont(size));
        const QFontMetrics emphasis(EmphasisFont(size));
        const auto fitsAtThisSize = [&](const CaptionRoom& caption) {
            return fits(caption, caption.font == ControlFont::Emphasis ? emphasis : dialog);
        };
        if (std::all_of(captions.begin(), captions.end(), fitsAtThisSize))
            break;
    }

    const QFont dialog = DialogFont(size);
    const QFont emphasis = EmphasisFont(size);
    for (const auto& row : table)
        controls.get<QWidget>(QString::fromUtf8(row.name))->setFont(row.font == ControlFont::Emphasis ? emphasis : dialog);
}

} // namespace

QRect TwipsToPixels(const QRect& twips)
{
    // Each value is rounded to the nearest pixel on its own: 1000 twips give (1000 + 7) / 15 = 67.
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()), TwipsToPixels(twips.height())};
}

QFont DialogFont(qreal pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    return font;
}

QFont EmphasisFont(qreal dialogPointSize)
{
    // Scales with the dialog size: 8 gives 9.75, and 6 gives 7.3125.
    QFont font = DialogFont(dialogPointSize * 9.75 / DesignPointSize);
    font.setBold(true);
    return font;
}

ControlSet BuildControls(QWidget* client, std::span<const ControlSpec> table)
{
    ControlSet controls;
    for (const auto& row : table) {
        QWidget* parent = row.container ? controls.get<QWidget>(QString::fromUtf8(row.container)) : client;
        QWidget* widget = create(row, parent);
        widget->setObjectName(QString::fromUtf8(row.name));
        widget->setGeometry(TwipsToPixels(row.place));
        if (row.tooltip)
            widget->setToolTip(QString::fromUtf8(row.tooltip));
        // Without a name of its own a control is read by its caption, without the '&', as it
        // stands at the time: a caption replaced at load time is read in its new wording.
        if (row.accessibleName)
            widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
        // Later rows find their container through this entry, so a frame's row must precede the
        // rows inside it.
        controls.insert(widget->objectName(), widget);
    }

    // Only now does every field exist that a label can name.
    for (const auto& row : table) {
        if (row.buddy)
            controls.get<QLabel>(QString::fromUtf8(row.name))->setBuddy(controls.get<QWidget>(QString::fromUtf8(row.buddy)));
    }

    fitFonts(controls, table);

    // Tab order follows the table's tab column, whatever order the rows were created in.
    std::vector<const ControlSpec*> byTab;
    for (const auto& row : table) {
        if (row.tabIndex >= 0)
            byTab.push_back(&row);
    }
    // Rows with equal tabIndex values have no fixed order among themselves, since std::sort is not
    // stable.
    std::sort(byTab.begin(), byTab.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const auto* row : byTab) {
        QWidget* widget = controls.get<QWidget>(QString::fromUtf8(row->name));
        // setTabOrder does nothing for a widget without a focus policy. Skipping it keeps previous
        // on the last widget that can take the focus, so the chain continues past the gap.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return controls;
}

QHash<QString, QAction*> BuildMenus(QMenuBar* bar, std::span<const MenuSpec> table)
{
    QHash<QString, QAction*> actions;
    QHash<QString, QMenu*> menus;
    for (const auto& row : table) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        // An unknown parent name gives nullptr, just like no parent, and a menu or command then
        // goes on the bar.
        QMenu* parent = row.parent ? menus.value(QString::fromUtf8(row.parent)) : nullptr;
        QAction* action = nullptr;
        switch (row.kind) {
        case MenuKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
            // The menu's own action is stored, so a whole menu can be looked up, and for instance
            // disabled, by name.
            action = menu->menuAction();
            break;
        }
        case MenuKind::Command:
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            break;
        case MenuKind::Separator:
            // Separators exist only inside menus, so their rows need a parent from an earlier row.
            action = parent->addSeparator();
            break;
        }
        action->setObjectName(name);
        actions.insert(name, action);
    }
    return actions;
}

} // namespace velmuran
