#include "qt/windows/field_text_validator.hpp"

#include <algorithm>

namespace velmuran::qt {
namespace {

std::u16string_view view(const QString& text)
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

} // namespace

FieldTextValidator::FieldTextValidator(QLineEdit* field, Edit edit)
    : QValidator(field), edit_(std::move(edit)), before_(field->text())
{
    // Emitted only for a change that was let through, and for text set by the program.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State FieldTextValidator::validate(QString& input, int& pos) const
{
    const auto edit = edit_(view(before_), ChangedText{view(input), static_cast<std::size_t>(std::max(pos, 0))});
    if (!edit)
        return Invalid;
    const std::u16string corrected = Applied(view(before_), *edit);
    if (corrected == view(input))
        return Acceptable;
    // Cut to what fits: the line edit takes the corrected text in place of its own.
    input = QString::fromUtf16(corrected.data(), static_cast<qsizetype>(corrected.size()));
    pos = static_cast<int>(edit->caret);
    return Acceptable;
}

} // namespace velmuran::qt
