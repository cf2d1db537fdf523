#pragma once

#include <QLineEdit>
#include <QValidator>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmuran::qt {

// Puts every change of a field's text before the window's logic as an insertion in place of what
// it replaced: the logic refuses it whole or says how much of it fits. A line edit hands over only
// the text as it would be, so the inserted run is told from the text before the change, which this
// keeps; the cursor after the change marks where the run ends.
class FieldTextValidator : public QValidator {
public:
    // What is to be inserted of `text` when `kept` characters of the field stay, or nothing.
    using Insertion = std::function<std::optional<std::u16string>(std::u16string_view text, std::size_t kept)>;

    FieldTextValidator(QLineEdit* field, Insertion insertion);

    State validate(QString& input, int& pos) const override;

private:
    Insertion insertion_;
    QString before_; // the field's text as it stands between changes
};

} // namespace velmuran::qt
