#pragma once

#include "core/ui/form1_design.hpp"

#include <array>

// The main window's tab stops as the user meets them from the start focus, with male chosen:
// written out by hand rather than worked out from the table, so that every front end's tests hold
// the order it shows to the one the window was designed with.
namespace velmuran::testing {

inline constexpr std::array TabStops{
    form1::Control::Option1_0, form1::Control::Check1_0, form1::Control::Check1_1, form1::Control::Check1_2,
    form1::Control::Check1_3,  form1::Control::Check1_4, form1::Control::Text1,    form1::Control::Text2_0,
    form1::Control::Text2_1,   form1::Control::Text2_2,  form1::Control::Text2_3,  form1::Control::Text2_4,
    form1::Control::Text3,     form1::Control::Text4,
};

} // namespace velmuran::testing
