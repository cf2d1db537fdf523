#pragma once

#include "core/estimate/field_edit.hpp"

#include <QLineEdit>
#include <QValidator>

#include <functional>
#include <optional>
#include <string_view>

namespace velmuran::qt {

// Puts every change of a field's text before the window's logic, which refuses it or says what of
// it gets in. A line edit hands over only the text as it would be, so the logic is given the text
// before the change too, which this keeps; the cursor after the change marks where it ends.
class FieldTextValidator : public QValidator {
public:
    // The edit the logic makes of the change from `before`, or nothing when it is refused.
    using Edit = std::function<std::optional<FieldEdit>(std::u16string_view before, const ChangedText& change)>;

    FieldTextValidator(QLineEdit* field, Edit edit);

    State validate(QString& input, int& pos) const override;

private:
    Edit edit_;
    QString before_; // the field's text as it stands between changes
};

} // namespace velmuran::qt
