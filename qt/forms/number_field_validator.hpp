#pragma once

#include <QValidator>

namespace velmuran {

// Holds a numeric field to the characters that can be typed into it, whichever way text
// arrives (paste, drop, input method): an insertion carrying anything else is refused whole.
class NumberFieldValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace velmuran
