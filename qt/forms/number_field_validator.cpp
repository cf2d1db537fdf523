/*
 * Turns the verdict of IsAcceptedFieldText on the whole text into Acceptable or Invalid, never
 * Intermediate.
 */
#include "number_field_validator.hpp"

#include "field_rules.hpp"

namespace velmuran {

QValidator::State NumberFieldValidator::validate(QString& input, int& /*pos*/) const
{
    return IsAcceptedFieldText(input.toStdU16String()) ? Acceptable : Invalid;
}

} // namespace velmuran
