#pragma once

#include <string>
#include <string_view>

namespace velmuran {

// Formats with a fixed pattern: "0" or "0." followed by zeros, i.e. at least one integer digit
// and exactly as many decimals as the pattern has zeros after the period, rounded, no grouping,
// a leading minus for negatives and the given decimal separator. A value that rounds to zero is
// never shown with a minus sign. Throws std::invalid_argument for any other pattern.
std::u16string FormatNumber(double value, std::u16string_view pattern, std::u16string_view decimalSeparator);

// Formats without a pattern: the shortest plain decimal (never an exponent) that reads back as
// the same value, with a period.
std::u16string FormatNumber(double value);

} // namespace velmuran
