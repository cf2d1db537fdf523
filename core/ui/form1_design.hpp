#pragma once

#include "core/estimate/estimate.hpp"
#include "core/estimate/field_rules.hpp"
#include "core/ui/window_design.hpp"

#include <array>
#include <optional>
#include <string_view>

// The main window: drinks and amounts, own drink, weight, gender, and the menu.
namespace velmuran::form1 {

// The names the logic refers to; the table below is the only place that places them.
inline constexpr std::string_view Option1[] = {"Option1(0)", "Option1(1)"};
inline constexpr std::string_view Check1[DrinkCount] = {"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)", "Check1(4)"};
inline constexpr std::string_view Text1 = "Text1";
inline constexpr std::string_view Text2[DrinkCount] = {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)"};
inline constexpr std::string_view Text3 = "Text3";
inline constexpr std::string_view Text4 = "Text4";

inline constexpr std::string_view mn_datei = "mn_datei";
inline constexpr std::string_view mn_ende = "mn_ende";
inline constexpr std::string_view mn_berechnen = "mn_berechnen";
inline constexpr std::string_view mn_hilfe = "mn_hilfe";
inline constexpr std::string_view mn_hilfe_prog = "mn_hilfe_prog";
inline constexpr std::string_view mn_leer = "mn_leer";
inline constexpr std::string_view mn_info = "mn_info";

// The description of the window, tab order in the last column of each control's row.
extern const WindowDesign Window;

// Which kind of numeric field a control is, or nothing for every other control.
std::optional<FieldKind> FieldKindOf(std::string_view control);

} // namespace velmuran::form1
