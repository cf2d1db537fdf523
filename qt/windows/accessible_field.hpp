#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace velmuran::qt {

// What a screen reader reads of a line edit. Qt's own reports one attribute run per character,
// each ending where it starts, and a reader that builds its text from the runs drops the last
// character of every value; this one gives the whole text as one run.
class AccessibleField : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit AccessibleField(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    [[nodiscard]] QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] QLineEdit* edit() const;
};

// Qt announces the focus of a control only after the control has taken it, and a line edit
// selects its text on the way in and drops its selection on the way out: a screen reader would
// read the value before the field's name, and "no longer selected" after every field left. These
// keep the selection of a field out of what assistive technology hears while the field is taking
// the focus (the focus announcement reads the selection anyway) and once it has lost it.
void QuietenFieldSelections();
// Whether an event is passed on: false for a field's selection while it takes the focus or once
// it has lost it. A field's announced focus ends its taking it.
bool ReachesAssistiveTechnology(QAccessibleEvent* event);
// Called as the field takes the focus, before anything selects its text.
void FieldTakesFocus(QWidget* field);

// Makes an AccessibleField for every line edit and an AccessibleOption for every option button;
// for QAccessible::installFactory.
QAccessibleInterface* AccessibleControlFactory(const QString& className, QObject* object);

} // namespace velmuran::qt
