/*
 * Holds the main window's geometry, captions and menu structure as plain data, without creating a
 * widget. Rows refer to each other by id: a control names its container, a label its field, a menu
 * entry its menu. An id changed in one row must therefore change in the rows that name it.
 */
#include "form1.hpp"

namespace velmuran {

// Client area 8205 × 3090 twips; places in twips relative to the container. The text fields
// take their start text, length limit and tooltip from the field rules.
const QSize Form1::ClientTwips{8205, 3090};

// Containers stand before the rows placed in them, but Label1 and Label2 name Text3 and Text4,
// which only follow later. Places add up through the container: Text2(0) at 2040, 480 inside
// Frame2 at 240, 240 lies at 2280, 720 in the window. Check1(n) and Text2(n) share the height 480
// + 360 × n, so n = 3 puts "Likör" and its amount both at 1560. The number after each rectangle
// runs from 0 to 20 in row order.
const std::array<ControlSpec, 21> Form1::Controls{{
    {"Frame1", ControlKind::Frame, nullptr, "Geschlecht", {4200, 1680, 1815, 1095}, 0},
    {"Option1(0)", ControlKind::Option, "Frame1", "männlich", {240, 360, 1095, 255}, 1},
    {"Option1(1)", ControlKind::Option, "Frame1", "weiblich", {240, 720, 1095, 255}, 2},
    {"Frame2", ControlKind::Frame, nullptr, "Getränkeauswahl und Menge in ml", {240, 240, 3735, 2535}, 3},
    {"Check1(0)", ControlKind::Check, "Frame2", "Bier", {240, 480, 975, 255}, 4, "5,3 Prozent"},
    {"Check1(1)", ControlKind::Check, "Frame2", "Wein", {240, 840, 1095, 255}, 5, "12 Prozent"},
    {"Check1(2)", ControlKind::Check, "Frame2", "Sekt", {240, 1200, 1095, 255}, 6, "11 Prozent"},
    {"Check1(3)", ControlKind::Check, "Frame2", "Likör", {240, 1560, 1095, 255}, 7, "25 Prozent"},
    {"Check1(4)", ControlKind::Check, "Frame2", "Schnaps", {240, 1920, 1335, 255}, 8, "32 Prozent"},
    {"Frame3", ControlKind::Frame, nullptr, "Ihr Gewicht in Kg", {6120, 1680, 1815, 1095}, 9},
    {"Text1", ControlKind::Text, "Frame3", nullptr, {240, 480, 1335, 375}, 10, nullptr, ControlFont::Emphasis, "Gewicht in Kg"},
    {"Text2(0)", ControlKind::Text, "Frame2", nullptr, {2040, 480, 1335, 285}, 11, nullptr, ControlFont::Dialog, "Bier, Menge in ml"},
    {"Text2(1)", ControlKind::Text, "Frame2", nullptr, {2040, 840, 1335, 285}, 12, nullptr, ControlFont::Dialog, "Wein, Menge in ml"},
    {"Text2(2)", ControlKind::Text, "Frame2", nullptr, {2040, 1200, 1335, 285}, 13, nullptr, ControlFont::Dialog, "Sekt, Menge in ml"},
    {"Text2(3)", ControlKind::Text, "Frame2", nullptr, {2040, 1560, 1335, 285}, 14, nullptr, ControlFont::Dialog, "Likör, Menge in ml"},
    {"Text2(4)", ControlKind::Text, "Frame2", nullptr, {2040, 1920, 1335, 285}, 15, nullptr, ControlFont::Dialog, "Schnaps, Menge in ml"},
    {"Frame4", ControlKind::Frame, nullptr, "Eigene Auswahl", {4200, 240, 3735, 1335}, 16},
    {"Label1", ControlKind::Label, "Frame4", "Volumenprozent", {240, 480, 1215, 255}, 17, nullptr, ControlFont::Dialog, nullptr, "Text3"},
    {"Label2", ControlKind::Label, "Frame4", "Getränkemenge in ml", {1800, 480, 1695, 255}, 18, nullptr, ControlFont::Dialog, nullptr, "Text4"},
    {"Text3", ControlKind::Text, "Frame4", nullptr, {240, 840, 1215, 285}, 19, nullptr, ControlFont::Dialog, "Volumenprozent"},
    {"Text4", ControlKind::Text, "Frame4", nullptr, {1800, 840, 1575, 285}, 20, nullptr, ControlFont::Dialog, "Getränkemenge in ml"},
}};

// A null third column puts an entry at the top level, so mn_berechnen is a command directly beside
// the two menus. Both menus come before their own entries. The & marks the access key; D, B and H
// differ, which keeps the top level unambiguous.
const std::array<MenuSpec, 7> Form1::Menus{{
    {"mn_datei", MenuKind::Menu, nullptr, "&Datei"},
    {"mn_ende", MenuKind::Command, "mn_datei", "&Ende"},
    {"mn_berechnen", MenuKind::Command, nullptr, "&Berechnen"},
    {"mn_hilfe", MenuKind::Menu, nullptr, "&Hilfe"},
    {"mn_hilfe_prog", MenuKind::Command, "mn_hilfe", "Hilfe zum &Programm"},
    {"mn_leer", MenuKind::Separator, "mn_hilfe", "-"},
    {"mn_info", MenuKind::Command, "mn_hilfe", "Info"},
}};

} // namespace velmuran
