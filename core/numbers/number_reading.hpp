#pragma once

#include <string_view>

namespace velmuran {

// Reads the number at the front of a field's text, the way the entry fields are meant to be
// read: blanks, tabs and line feeds are ignored wherever they stand; an optional sign, decimal
// digits with at most one period, and an optional exponent (E or D, optional sign, digits) are
// taken; reading stops at the first character that does not fit. A text with no number in front
// reads as 0. "&H" and "&O" introduce hexadecimal and octal integers. The period is the decimal
// point whatever the locale. Magnitudes beyond double range read as infinity, never as NaN.
double ReadNumber(std::u16string_view text);

} // namespace velmuran
