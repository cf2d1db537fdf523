/*
 * Turns tables of control and menu rows into live Qt widgets and actions, which belong to their Qt
 * parents. BuildControls makes each widget, places it in pixels and records it by object name; the
 * later passes for fonts and tab order look the widgets up again by that name. A container or
 * parent menu must therefore stand in an earlier row than whatever goes inside it. Fonts are
 * fitted after placement, because captions are measured against the final boxes.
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
#include <vector>

namespace velmuran {
namespace {

QWidget* create(const ControlSpec& spec, QWidget* parent)
{
    const QString caption = QString::fromUtf8(spec.caption ? spec.caption : "");
    switch (spec.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    // Radio buttons under one parent exclude each other, so the row's container also decides the
    // group.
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
        return new QLabel(parent);
    case ControlKind::Line: {
        auto* line = new QWidget(parent);
        // A plain child QWidget paints no background of its own; without this the strip would not
        // show.
        line->setAutoFillBackground(true);
        return line;
    }
    }
    return nullptr;
}

// Measures the widget in the font it has at the moment, so fitFonts must set the font before
// asking.
bool captionFits(const QWidget* widget)
{
    const QSize box = widget->size();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap())
            return label->heightForWidth(box.width()) <= box.height();
        return label->sizeHint().width() <= box.width() && label->sizeHint().height() <= box.height();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // The '&' marks the access key and is not drawn, so it does not count. A 60 px text with a
        // margin of 4 needs 60 + 2 * 4 = 68 px.
        return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 2 * margin <= box.width();
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))
        return widget->sizeHint().width() <= box.width();
    if (qobject_cast<const QGroupBox*>(widget))
        return widget->minimumSizeHint().width() <= box.width();
    return true; // text fields and pictures carry no caption
}

// The places are fixed, so a platform font that runs wider than the design font is made a
// little smaller instead, never the boxes larger.
void fitFonts(const ControlSet& controls, std::span<const ControlSpec> table)
{
    // If no size passes, the controls simply keep the last one tried.
    for (qreal size = DesignPointSize; size >= SmallestPointSize; size -= 0.25) {
        const QFont dialog = DialogFont(size);
        const QFont emphasis = EmphasisFont(size);
        bool allFit = true;
        for (const auto& spec : table) {
            QWidget* widget = controls.get<QWidget>(QString::fromUtf8(spec.name));
            widget->setFont(spec.font == ControlFont::Emphasis ? emphasis : dialog);
            // After the first misfit the measuring is skipped, but fonts are still set, so all
            // rows share one size when the loop ends.
            allFit = allFit && captionFits(widget);
        }
        if (allFit)
            return;
    }
}

} // namespace

QRect TwipsToPixels(const QRect& twips)
{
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
    // Keeps the ratio of 9.75 to DesignPointSize at any dialog size, so both fonts shrink
    // together.
    QFont font = DialogFont(dialogPointSize * 9.75 / DesignPointSize);
    font.setBold(true);
    return font;
}

ControlSet BuildControls(QWidget* client, std::span<const ControlSpec> table)
{
    ControlSet controls;
    for (const auto& spec : table) {
        QWidget* parent = spec.container ? controls.get<QWidget>(QString::fromUtf8(spec.container)) : client;
        QWidget* widget = create(spec, parent);
        widget->setObjectName(QString::fromUtf8(spec.name));
        widget->setGeometry(TwipsToPixels(spec.place));
        if (spec.tooltip)
            widget->setToolTip(QString::fromUtf8(spec.tooltip));
        // Without a name of its own, a control is announced by its caption as it stands now:
        // "&Start" becomes "Start".
        const QString accessible = spec.accessibleName ? QString::fromUtf8(spec.accessibleName)
                                                       : QString::fromUtf8(spec.caption ? spec.caption : "").remove(u'&');
        if (!accessible.isEmpty())
            widget->setAccessibleName(accessible);
        controls.insert(widget->objectName(), widget);
    }

    fitFonts(controls, table);

    // Tab order follows the table's tab column, whatever order the rows were created in.
    std::vector<const ControlSpec*> byTab;
    for (const auto& spec : table) {
        if (spec.tabIndex >= 0)
            byTab.push_back(&spec);
    }
    // std::sort is not stable, so rows that share a tabIndex come out in no fixed order.
    std::sort(byTab.begin(), byTab.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const auto* spec : byTab) {
        QWidget* widget = controls.get<QWidget>(QString::fromUtf8(spec->name));
        // Qt ignores setTabOrder for a widget that takes no focus, so such a widget must not
        // become previous, or the chain would break there.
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
    for (const auto& spec : table) {
        const QString name = QString::fromUtf8(spec.name);
        const QString caption = QString::fromUtf8(spec.caption);
        // A name that no earlier row has added gives nullptr, and a menu or command then lands on
        // the bar itself.
        QMenu* parent = spec.parent ? menus.value(QString::fromUtf8(spec.parent)) : nullptr;
        QAction* action = nullptr;
        switch (spec.kind) {
        case MenuKind::Menu: {
            QMenu* menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
            // Menus go into the result through their action, so callers find them there just like
            // commands.
            action = menu->menuAction();
            break;
        }
        case MenuKind::Command:
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            break;
        case MenuKind::Separator:
            action = parent->addSeparator();
            break;
        }
        action->setObjectName(name);
        actions.insert(name, action);
    }
    return actions;
}

} // namespace velmuran
