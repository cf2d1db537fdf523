#pragma once

#include <QAccessibleWidget>

class QRadioButton;

namespace velmuran::qt {

// What a screen reader reads of an option button. Qt's own says the option is labelled by the
// frame it stands in, and a reader then names the group on every option it reaches, after the
// frame it has named already; this one has no such label, so the frame is named once.
class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(QRadioButton* option);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    // QAccessibleActionInterface
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    [[nodiscard]] QRadioButton* option() const;
};

} // namespace velmuran::qt
