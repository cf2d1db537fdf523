#pragma once

#include <QValidator>

#include <functional>

namespace velmuran::qt {

// Puts text that reaches a field otherwise than by typing (paste, drop, input method) before the
// window's logic: an insertion it refuses is refused whole.
class FieldTextValidator : public QValidator {
public:
    using Accepts = std::function<bool(const QString& text)>;

    FieldTextValidator(Accepts accepts, QObject* parent) : QValidator(parent), accepts_(std::move(accepts)) {}

    State validate(QString& input, int& /*pos*/) const override { return accepts_(input) ? Acceptable : Invalid; }

private:
    Accepts accepts_;
};

} // namespace velmuran::qt
