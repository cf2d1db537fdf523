/*
 * Describes the main window entirely as compile-time tables: one row per control, one per menu
 * entry, and a window record that refers to both. The enum values double as row numbers, so enum
 * order and table order have to change together. Small builders fill the rows, taking drink
 * captions and numeric limits from the estimate's own tables rather than repeating them here. The
 * assertions at the end then stop the build when rows, references or places no longer fit
 * together.
 */
#pragma once

#include "core/app_info.hpp"
#include "core/estimate/estimate.hpp"
#include "core/estimate/field_rules.hpp"
#include "core/ui/window_design.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

// The main window: drinks and amounts, own drink, weight, gender, and the menu.
namespace velmuran::form1 {

// The controls in tab order; each value is its row in Controls below.
enum class Control : ControlIndex {
    // Values count up from 0, so a name inserted here shifts every later one, and its row must go
    // in at the same place in the table. Each frame precedes the controls inside it, because a
    // container has to have a lower row number than its contents.
    Frame1,
    Option1_0,
    Option1_1,
    Frame2,
    Check1_0,
    Check1_1,
    Check1_2,
    Check1_3,
    Check1_4,
    Frame3,
    Text1,
    Text2_0,
    Text2_1,
    Text2_2,
    Text2_3,
    Text2_4,
    Frame4,
    Label1,
    Label2,
    Text3,
    Text4,
};

// Values are row numbers in Menus, with each menu ahead of its items: mn_hilfe is 3 and its
// entries are 4 to 6.
enum class Menu : MenuIndex {
    mn_datei,
    mn_ende,
    mn_berechnen,
    mn_hilfe,
    mn_hilfe_prog,
    mn_leer,
    mn_info,
};

// The control arrays, element i at index i.
inline constexpr std::array Option1{Control::Option1_0, Control::Option1_1};
// The index is also the drink's row in DrinkRows, so reordering this list would put captions on
// the wrong boxes.
inline constexpr std::array Check1{Control::Check1_0, Control::Check1_1, Control::Check1_2, Control::Check1_3,
                                   Control::Check1_4};
// Element i holds the amount for the drink at Check1[i]; volume() relies on that pairing.
inline constexpr std::array Text2{Control::Text2_0, Control::Text2_1, Control::Text2_2, Control::Text2_3,
                                  Control::Text2_4};
// A drink added to the estimate stops the build here until it has both a check box and an amount
// field.
static_assert(Check1.size() == DrinkCount && Text2.size() == DrinkCount);

// The eight numeric fields.
inline constexpr std::array Fields{Control::Text1,   Control::Text2_0, Control::Text2_1, Control::Text2_2,
                                   Control::Text2_3, Control::Text2_4, Control::Text3,   Control::Text4};

namespace detail {

constexpr ControlIndex at(Control control) { return IndexOf(control); }

constexpr ControlDesign frame(Control id, std::string_view name, std::u16string_view caption, TwipsRect place, int tab)
{
    // Frames sit directly in the client area, since the layout check rejects a frame inside
    // another frame.
    return {at(id), name, ControlKind::Frame, NoControl, caption, place, tab};
}

constexpr ControlDesign option(Control id, std::string_view name, std::u16string_view caption, TwipsRect place, int tab)
{
    // Places count from the frame's corner: the first option at {240, 360} in a frame at {4200,
    // 1680} lands at 4440, 2040 in the window.
    return {at(id), name, ControlKind::Option, at(Control::Frame1), caption, place, tab};
}

// A drink's check box takes its caption and tooltip from the drink table the estimate uses.
constexpr ControlDesign drink(std::size_t row, std::string_view name, TwipsRect place, int tab)
{
    const DrinkRow& drink = DrinkRows[row];
    return {at(Check1[row]), name, ControlKind::Check, at(Control::Frame2), drink.caption, place, tab, drink.tooltip};
}

// A numeric field takes its start text, length limit and tooltip from its rule.
constexpr ControlDesign field(Control id, std::string_view name, FieldKind kind, Control container, TwipsRect place,
                              int tab)
{
    const FieldRule& rule = RuleFor(kind);
    // For a text field the caption slot holds the start text. The members set below come later in
    // the row and keep their defaults until then.
    ControlDesign design{at(id), name, ControlKind::Text, at(container), rule.startText, place, tab, rule.tooltip};
    design.field = kind;
    design.maxLength = rule.maxLength;
    return design;
}

// A drink's amount field is read out with the drink's name: "Bier, Menge in ml".
constexpr ControlDesign volume(std::size_t row, std::string_view name, const TwipsRect& place, int tab)
{
    ControlDesign design = field(Text2[row], name, FieldKind::PresetVolume, Control::Frame2, place, tab);
    // The name is a reference to the check box's row, so it follows the drink's caption when that
    // changes.
    design.namedAfter = at(Check1[row]);
    design.nameSuffix = u", Menge in ml";
    return design;
}

// A label takes a tab index of its own but never the focus; the buddy must be a text field or the
// table check fails.
constexpr ControlDesign label(Control id, std::string_view name, std::u16string_view caption, TwipsRect place, int tab,
                              Control buddy)
{
    ControlDesign design{at(id), name, ControlKind::Label, at(Control::Frame4), caption, place, tab};
    design.buddy = at(buddy);
    return design;
}

constexpr ControlDesign weight()
{
    ControlDesign design =
        field(Control::Text1, "Text1", FieldKind::Weight, Control::Frame3, {240, 480, 1335, 375}, 10);
    // This field has no label beside it, only the frame's caption, so it carries its own
    // accessible name.
    design.font = ControlFont::Emphasis;
    design.accessibleName = u"Gewicht in Kg";
    return design;
}

} // namespace detail

// The size is written out: a surplus row does not compile, and a forgotten one leaves an empty
// last row with id 0, which the table check rejects. Tab indexes equal row numbers here, 0 to 20,
// so a new control means renumbering the rows after it.
inline constexpr std::array<ControlDesign, 21> Controls{{
    detail::frame(Control::Frame1, "Frame1", u"Geschlecht", {4200, 1680, 1815, 1095}, 0),
    detail::option(Control::Option1_0, "Option1(0)", u"männlich", {240, 360, 1095, 255}, 1),
    detail::option(Control::Option1_1, "Option1(1)", u"weiblich", {240, 720, 1095, 255}, 2),
    detail::frame(Control::Frame2, "Frame2", u"Getränkeauswahl und Menge in ml", {240, 240, 3735, 2535}, 3),
    detail::drink(0, "Check1(0)", {240, 480, 975, 255}, 4),
    detail::drink(1, "Check1(1)", {240, 840, 1095, 255}, 5),
    detail::drink(2, "Check1(2)", {240, 1200, 1095, 255}, 6),
    detail::drink(3, "Check1(3)", {240, 1560, 1095, 255}, 7),
    detail::drink(4, "Check1(4)", {240, 1920, 1335, 255}, 8),
    detail::frame(Control::Frame3, "Frame3", u"Ihr Gewicht in Kg", {6120, 1680, 1815, 1095}, 9),
    detail::weight(),
    detail::volume(0, "Text2(0)", {2040, 480, 1335, 285}, 11),
    detail::volume(1, "Text2(1)", {2040, 840, 1335, 285}, 12),
    detail::volume(2, "Text2(2)", {2040, 1200, 1335, 285}, 13),
    detail::volume(3, "Text2(3)", {2040, 1560, 1335, 285}, 14),
    detail::volume(4, "Text2(4)", {2040, 1920, 1335, 285}, 15),
    detail::frame(Control::Frame4, "Frame4", u"Eigene Auswahl", {4200, 240, 3735, 1335}, 16),
    detail::label(Control::Label1, "Label1", u"Volumenprozent", {240, 480, 1215, 255}, 17, Control::Text3),
    detail::label(Control::Label2, "Label2", u"Getränkemenge in ml", {1800, 480, 1695, 255}, 18, Control::Text4),
    detail::field(Control::Text3, "Text3", FieldKind::OwnStrength, Control::Frame4, {240, 840, 1215, 285}, 19),
    detail::field(Control::Text4, "Text4", FieldKind::OwnVolume, Control::Frame4, {1800, 840, 1575, 285}, 20),
}};

// The parent column builds the tree: NoMenu puts an entry on the bar itself, which is how
// mn_berechnen is a command without a menu above it.
inline constexpr std::array<MenuDesign, 7> Menus{{
    {IndexOf(Menu::mn_datei), "mn_datei", MenuKind::Menu, NoMenu, u"&Datei"},
    {IndexOf(Menu::mn_ende), "mn_ende", MenuKind::Command, IndexOf(Menu::mn_datei), u"&Ende"},
    {IndexOf(Menu::mn_berechnen), "mn_berechnen", MenuKind::Command, NoMenu, u"&Berechnen"},
    {IndexOf(Menu::mn_hilfe), "mn_hilfe", MenuKind::Menu, NoMenu, u"&Hilfe"},
    {IndexOf(Menu::mn_hilfe_prog), "mn_hilfe_prog", MenuKind::Command, IndexOf(Menu::mn_hilfe), u"Hilfe zum &Programm"},
    {IndexOf(Menu::mn_leer), "mn_leer", MenuKind::Separator, IndexOf(Menu::mn_hilfe), u"-"},
    {IndexOf(Menu::mn_info), "mn_info", MenuKind::Command, IndexOf(Menu::mn_hilfe), u"Info"},
}};

// There is no range check at run time, so pass only named enum values.
constexpr const ControlDesign& RowOf(Control control) { return Controls[static_cast<std::size_t>(IndexOf(control))]; }

// What the window's logic relies on, checked when this is compiled.
static_assert(IsSoundControlTable(Controls), "every control at its own row, each reference of the right kind");
// The parent must also be of kind Menu, so a command or separator cannot hold entries.
static_assert(IsSoundMenuTable(Menus), "every menu entry at its own row, under a menu before it");
static_assert(AllOfKind(Controls, Option1, ControlKind::Option));
static_assert(AllOfKind(Controls, Check1, ControlKind::Check));
static_assert(AllOfKind(Controls, Fields, ControlKind::Text));
// Being a text control is not enough: without a field kind there would be no rule to look up for
// the entry.
static_assert(std::all_of(Fields.begin(), Fields.end(), [](Control field) { return RowOf(field).field.has_value(); }));
// These three have to stay commands; turning one into a menu or separator fails the build.
static_assert(Menus[IndexOf(Menu::mn_berechnen)].kind == MenuKind::Command
              && Menus[IndexOf(Menu::mn_ende)].kind == MenuKind::Command
              && Menus[IndexOf(Menu::mn_info)].kind == MenuKind::Command);

// The record holds spans, not copies, and both tables have static storage, so they outlast any
// user of it. The client area of 8205 by 3090 twips is 547 by 206 pixels at 96 dpi.
inline constexpr WindowDesign Window{"Form1", AppTitle, WindowFrame::Sizable, {8205, 3090}, Controls, Menus};
// For example, Frame3 ends at 6120 + 1815 = 7935, within the width of 8205; moving it right by
// more than 270 twips would stop the build.
static_assert(IsSoundLayout(Controls, Window.client),
              "every control whole inside its frame or the window, tab indexes without a gap");

} // namespace velmuran::form1
