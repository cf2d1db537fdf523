/*
 * Exposes a line edit's text, selection, caret and geometry to screen readers, and lets them edit
 * it. Text and its length are taken as displayed, and ranges exclude their end. Setting the value,
 * inserting, deleting and replacing all meet in replaceText, so there is one path into the field.
 * The second half filters accessibility events: FieldTakesFocus marks a field, selection changes
 * are held back while the mark stands, and the field's focus event clears it.
 */
#include "qt/windows/accessible_field.hpp"

#include "qt/windows/accessible_option.hpp"

#include <QFontMetrics>
#include <QVariant>
#include <QLineEdit>
#include <QRadioButton>

namespace velmuran::qt {

AccessibleField::AccessibleField(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* AccessibleField::edit() const { return static_cast<QLineEdit*>(widget()); }

// The cast to the exact base matters: each base sits at its own address in the object, and once
// the pointer is a void* the caller cannot adjust it.
void* AccessibleField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleField::text(QAccessible::Text t) const
{
    // The displayed text, not the stored one, so a password field gives out its mask characters.
    if (t == QAccessible::Value)
        return edit()->displayText();
    return QAccessibleWidget::text(t);
}

void AccessibleField::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    replaceText(0, characterCount(), text);
}

QAccessible::State AccessibleField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    // Any echo mode but Normal counts as a password, including the one that shows nothing at all.
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return state;
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so index 0 is the only valid one. With "45" selected
    // in "12345" the offsets are 3 and 5; with none both stay 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
}

int AccessibleField::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void AccessibleField::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const { return edit()->cursorPosition(); }

void AccessibleField::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString AccessibleField::text(int startOffset, int endOffset) const
{
    // A reversed range must stop here: from 3 to 2 would give mid a length of -1, which means
    // everything up to the end.
    if (startOffset > endOffset)
        return {};
    return edit()->displayText().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const { return static_cast<int>(edit()->displayText().size()); }

// Where a character stands, measured from the caret's place: the line edit tells no other place
// of its text.
QRect AccessibleField::characterRect(int offset) const
{
    const QString shown = edit()->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(edit()->font());
    const int cursor = edit()->cursorPosition();
    const QRect line = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Steps back from the caret to the start of the text, then forward to the character. With
    // digits 8 pixels wide, the caret at x 40 and position 2, the text starts at 24 and character
    // 3 at 48.
    const int left = line.center().x() - metrics.horizontalAdvance(shown.left(cursor))
                     + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, line.top(), metrics.horizontalAdvance(shown.at(offset)), line.height());
    return {edit()->mapToGlobal(local.topLeft()), local.size()};
}

int AccessibleField::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is brought into view first and the start last, so the start is what surely shows in
    // a narrow field. The caret stays at the start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

// No character differs from the others in how it is drawn: one run over the whole text.
QString AccessibleField::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // An offset equal to the length is valid, being the caret's place after the last character:
    // for "123", offset 3 gives the run 0 to 3, and 4 gives -1 for both ends.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

// What a reader edits goes the way typed text goes, through the field's validator.
void AccessibleField::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleField::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text)
{
    // insert replaces whatever is selected, so selecting the range first makes it a replacement.
    // An empty range only moves the caret, which makes it an insertion.
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insert(text);
}

namespace {

constexpr const char* TakingFocus = "velmuranTakingFocus";

void forward(QAccessibleEvent* event)
{
    // The handler is taken out while the event is sent on; otherwise updateAccessibility would
    // call it again, without end.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

void screenSelections(QAccessibleEvent* event)
{
    if (ReachesAssistiveTechnology(event))
        forward(event);
}

} // namespace

bool ReachesAssistiveTechnology(QAccessibleEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(event->object());
    if (!field)
        return true;
    if (event->type() == QAccessible::TextSelectionChanged)
        return field->hasFocus() && !field->property(TakingFocus).toBool();
    // The mark goes before the focus event is passed on, so later selection changes in the focused
    // field are heard.
    if (event->type() == QAccessible::Focus)
        field->setProperty(TakingFocus, QVariant());
    return true;
}

void QuietenFieldSelections() { QAccessible::installUpdateHandler(screenSelections); }

void FieldTakesFocus(QWidget* field)
{
    if (qobject_cast<QLineEdit*>(field))
        field->setProperty(TakingFocus, true);
}

QAccessibleInterface* AccessibleControlFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt asks again with each base class name in turn, so classes derived from QLineEdit arrive
    // here too. A null result leaves the object to Qt's other factories.
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleField(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QRadioButton"))
        return new AccessibleOption(static_cast<QRadioButton*>(object));
    return nullptr;
}

} // namespace velmuran::qt
