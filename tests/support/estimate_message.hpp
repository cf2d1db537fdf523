#pragma once

#include "core/estimate/estimate.hpp"

#include <string>
#include <string_view>

namespace velmuran::testing {

// The message the estimate answers with, for a figure as the window writes it ("0,38"), in the
// core's own words: a window's test checks that the window shows what the core wrote, and the
// core's estimate test pins the words themselves.
inline std::u16string EstimateMessage(std::u16string_view figure)
{
    std::u16string message(ResultPrefix);
    message += figure;
    message += ResultSuffix;
    return message;
}

} // namespace velmuran::testing
