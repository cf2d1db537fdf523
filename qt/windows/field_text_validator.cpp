#include "qt/windows/field_text_validator.hpp"

#include "core/estimate/field_rules.hpp"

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
    const auto view = [](const QString& text) {
        return std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
    };
    const auto change = ChangeBetween(view(before_), view(input), static_cast<std::size_t>(std::max(pos, 0)));
    const auto head = static_cast<qsizetype>(change.head);
    const auto tail = static_cast<qsizetype>(change.tail);
    const QStringView inserted = QStringView(input).mid(head, input.size() - tail - head);

    const auto accepted = insertion_(std::u16string_view(inserted.utf16(), static_cast<std::size_t>(inserted.size())),
                                     change.head + change.tail);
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
