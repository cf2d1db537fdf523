/*
 * Builds the main window's description as tables of controls and menu entries, which Window ties
 * together with title, frame and size. Small builder functions fill most control rows, drawing
 * texts and limits from the drink table and the field rules, so a change there reaches the window
 * as well. The definitions depend on their order: VolumeNames comes before Controls, and both
 * tables come before Window.
 */
#include "core/ui/form1_design.hpp"

#include "core/app_info.hpp"

#include <algorithm>
#include <iterator>
#include <string>

namespace velmuran::form1 {
namespace {

constexpr ControlDesign frame(std::string_view name, std::u16string_view caption, TwipsRect place, int tab)
{
    // The empty container name means the frame lies in the window itself, not in another frame.
    return {name, ControlKind::Frame, {}, caption, place, tab};
}

// A drink's check box takes its caption and tooltip from the drink table the estimate uses.
constexpr ControlDesign drink(int row, TwipsRect place, int tab)
{
    const DrinkRow& drink = DrinkRows[static_cast<std::size_t>(row)];
    return {Check1[row], ControlKind::Check, "Frame2", drink.caption, place, tab, drink.tooltip};
}

// A numeric field takes its start text, length limit and tooltip from its rule.
constexpr ControlDesign field(std::string_view name, FieldKind kind, std::string_view container, TwipsRect place,
                            int tab, std::u16string_view accessibleName, ControlFont font = ControlFont::Dialog)
{
    const FieldRule& rule = RuleFor(kind);
    ControlDesign design{name, ControlKind::Text, container, rule.startText, place, tab, rule.tooltip, font, accessibleName};
    design.maxLength = rule.maxLength;
    return design;
}

// A drink's amount field is read out with the drink's name: "Bier, Menge in ml".
const std::array<std::u16string, DrinkCount> VolumeNames = [] {
    // The rows keep only views of these strings, so the array has to be built before the table and
    // live as long; a temporary string in a row would leave a dangling view.
    std::array<std::u16string, DrinkCount> names;
    for (std::size_t i = 0; i < DrinkCount; ++i)
        names[i] = std::u16string(DrinkRows[i].caption) + u", Menge in ml";
    return names;
}();

// Each text serves as a label's caption and as its field's accessible name, so the two cannot
// drift apart.
constexpr std::u16string_view OwnStrengthCaption = u"Volumenprozent";
constexpr std::u16string_view OwnVolumeCaption = u"Getränkemenge in ml";

constexpr ControlDesign label(std::string_view name, std::u16string_view caption, TwipsRect place, int tab,
                            std::string_view buddy)
{
    ControlDesign design{name, ControlKind::Label, "Frame4", caption, place, tab};
    design.buddy = buddy;
    return design;
}

// Places are relative to the container: an option at left 240 in a frame at 4200 stands 4440 from
// the window's left. The two options need neighbouring tab numbers, here 1 and 2, to form one
// group. The numbers run from 0 to 20 without gap or repeat, so inserting a control means
// renumbering those after it. The array size has to match the rows, as a larger one would add
// empty rows.
const std::array<ControlDesign, 21> Controls{{
    frame("Frame1", u"Geschlecht", {4200, 1680, 1815, 1095}, 0),
    {Option1[0], ControlKind::Option, "Frame1", u"männlich", {240, 360, 1095, 255}, 1},
    {Option1[1], ControlKind::Option, "Frame1", u"weiblich", {240, 720, 1095, 255}, 2},
    frame("Frame2", u"Getränkeauswahl und Menge in ml", {240, 240, 3735, 2535}, 3),
    drink(0, {240, 480, 975, 255}, 4),
    drink(1, {240, 840, 1095, 255}, 5),
    drink(2, {240, 1200, 1095, 255}, 6),
    drink(3, {240, 1560, 1095, 255}, 7),
    drink(4, {240, 1920, 1335, 255}, 8),
    frame("Frame3", u"Ihr Gewicht in Kg", {6120, 1680, 1815, 1095}, 9),
    field(Text1, FieldKind::Weight, "Frame3", {240, 480, 1335, 375}, 10, u"Gewicht in Kg", ControlFont::Emphasis),
    field(Text2[0], FieldKind::PresetVolume, "Frame2", {2040, 480, 1335, 285}, 11, VolumeNames[0]),
    field(Text2[1], FieldKind::PresetVolume, "Frame2", {2040, 840, 1335, 285}, 12, VolumeNames[1]),
    field(Text2[2], FieldKind::PresetVolume, "Frame2", {2040, 1200, 1335, 285}, 13, VolumeNames[2]),
    field(Text2[3], FieldKind::PresetVolume, "Frame2", {2040, 1560, 1335, 285}, 14, VolumeNames[3]),
    field(Text2[4], FieldKind::PresetVolume, "Frame2", {2040, 1920, 1335, 285}, 15, VolumeNames[4]),
    frame("Frame4", u"Eigene Auswahl", {4200, 240, 3735, 1335}, 16),
    label("Label1", OwnStrengthCaption, {240, 480, 1215, 255}, 17, Text3),
    label("Label2", OwnVolumeCaption, {1800, 480, 1695, 255}, 18, Text4),
    field(Text3, FieldKind::OwnStrength, "Frame4", {240, 840, 1215, 285}, 19, OwnStrengthCaption),
    field(Text4, FieldKind::OwnVolume, "Frame4", {1800, 840, 1575, 285}, 20, OwnVolumeCaption),
}};

// An entry with an empty parent stands on the menu bar, so Alt+B reaches Berechnen without opening
// a menu. Info marks no letter, so no access key reaches it.
constexpr std::array<MenuDesign, 7> Menus{{
    {mn_datei, MenuKind::Menu, {}, u"&Datei"},
    {mn_ende, MenuKind::Command, mn_datei, u"&Ende"},
    {mn_berechnen, MenuKind::Command, {}, u"&Berechnen"},
    {mn_hilfe, MenuKind::Menu, {}, u"&Hilfe"},
    {mn_hilfe_prog, MenuKind::Command, mn_hilfe, u"Hilfe zum &Programm"},
    {mn_leer, MenuKind::Separator, mn_hilfe, u"-"},
    {mn_info, MenuKind::Command, mn_hilfe, u"Info"},
}};

} // namespace

// The frames reach 7935 to the right (6120 + 1815) and 2775 down (1680 + 1095), inside the 8205 by
// 3090 given here.
const WindowDesign Window{"Form1", AppTitle, WindowFrame::Sizable, {8205, 3090}, Controls, Menus};

std::optional<FieldKind> FieldKindOf(std::string_view control)
{
    if (control == Text1)
        return FieldKind::Weight;
    // The amount fields share one rule, whichever drink they belong to.
    if (std::find(std::begin(Text2), std::end(Text2), control) != std::end(Text2))
        return FieldKind::PresetVolume;
    if (control == Text3)
        return FieldKind::OwnStrength;
    if (control == Text4)
        return FieldKind::OwnVolume;
    return std::nullopt;
}

} // namespace velmuran::form1
