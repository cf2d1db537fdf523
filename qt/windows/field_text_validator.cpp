#include "qt/windows/field_text_validator.hpp"

#include <algorithm>

namespace velmuran::qt {

FieldTextValidator::FieldTextValidator(QLineEdit* field, Insertion insertion)
    : QValidator(field)
    , insertion_(std::move(insertion))
    , before_(field->text())
{
    // Emitted only for a change that was let through, and for text set by the program.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State FieldTextValidator::validate(QString& input, int& pos) const
{
    // What stays of the text before: the run after the cursor at its end, and as much of its
    // start as the text still begins with. Between them stands what was inserted.
    const qsizetype length = input.size();
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, length);
    qsizetype tail = 0;
    while (tail < std::min(length - cursor, before_.size()) && input[length - 1 - tail] == before_[before_.size() - 1 - tail])
        ++tail;
    qsizetype head = 0;
    while (head < std::min(length, before_.size()) - tail && input[head] == before_[head])
        ++head;
    const QStringView inserted = QStringView(input).mid(head, length - tail - head);

    const auto accepted = insertion_(std::u16string_view(inserted.utf16(), static_cast<std::size_t>(inserted.size())),
                                     static_cast<std::size_t>(head + tail));
    if (!accepted)
        return Invalid;
    QString corrected = input.left(head);
    corrected.append(QStringView(*accepted)).append(input.right(tail));
    if (corrected == input)
        return Acceptable;
    // Nothing of the insertion fits: as if it had been refused, the field keeps all it had.
    if (corrected == before_)
        return Invalid;
    input = corrected;
    pos = static_cast<int>(head + static_cast<qsizetype>(accepted->size()));
    return Acceptable;
}

} // namespace velmuran::qt
