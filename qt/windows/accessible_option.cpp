/*
 * Presents a radio button to screen readers with a name, a checked state and press and toggle
 * actions, adjusting what the Qt base class reports rather than replacing it.
 */
#include "qt/windows/accessible_option.hpp"

#include <QGroupBox>
#include <QRadioButton>

namespace velmuran::qt {

AccessibleOption::AccessibleOption(QRadioButton* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

QRadioButton* AccessibleOption::option() const { return static_cast<QRadioButton*>(widget()); }

QString AccessibleOption::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // An accessible name that is already set wins; otherwise the caption serves, without its
    // access key marker, so "&Small" is read as "Small".
    if (t == QAccessible::Name && text.isEmpty())
        text = option()->text().remove(u'&');
    return text;
}

QAccessible::State AccessibleOption::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = option()->isChecked();
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleOption::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    QAccessibleInterface* frame = qobject_cast<QGroupBox*>(option()->parentWidget())
                                      ? QAccessible::queryAccessibleInterface(option()->parentWidget())
                                      : nullptr;
    // Only the label relation to the surrounding group box goes; other relations and labels stay.
    // Comparing pointers works because Qt keeps one interface per object.
    related.removeIf([frame](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
        return relation.first == frame && relation.second == QAccessible::Label;
    });
    return related;
}

QStringList AccessibleOption::actionNames() const
{
    return QAccessibleWidget::actionNames() << pressAction() << toggleAction();
}

void AccessibleOption::doAction(const QString& actionName)
{
    // Both actions act as a mouse click would, so the button's signals and its group's exclusive
    // choice follow.
    if (actionName == pressAction() || actionName == toggleAction())
        option()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace velmuran::qt
