/*
 * Builds the info dialog's ten rows and the window record that refers to them. Only the two
 * buttons get a tab index, 0 and 1; lines and texts pass -1 and stay out of the tab order. All
 * places are in twips within a client area of 5730 by 3555: the disclaimer, for instance, ends at
 * 2625 + 825 = 3450.
 */
#include "core/ui/frm_about_design.hpp"

#include "core/app_info.hpp"

#include <array>

namespace velmuran::frm_about {
namespace {

constexpr ControlDesign button(std::string_view name, std::u16string_view caption, TwipsRect place, int tab,
                             bool isDefaultAndCancel)
{
    ControlDesign design{name, ControlKind::Button, {}, caption, place, tab};
    // One flag sets both, so Enter and Esc press the same button; only the OK row passes true.
    design.isDefault = isDefaultAndCancel;
    design.isCancel = isDefaultAndCancel;
    return design;
}

// A line is a filled strip, so its height is its thickness: 15 twips are one pixel at 96 dpi.
constexpr ControlDesign line(std::string_view name, TwipsRect place, Colour colour)
{
    ControlDesign design{name, ControlKind::Line, {}, {}, place, -1};
    design.colour = colour;
    return design;
}

// The kind is a parameter because picture, labels and wrapped paragraphs differ in nothing else;
// only the title asks for another font.
constexpr ControlDesign text(std::string_view name, ControlKind kind, std::u16string_view caption, TwipsRect place,
                           ControlFont font = ControlFont::Dialog)
{
    return {name, kind, {}, caption, place, -1, {}, font};
}

// Grey above white: an etched line between the notices and the disclaimer.
constexpr std::array<ControlDesign, 10> Controls{{
    button(cmdOK, u"&OK", {4245, 2625, 1260, 345}, 0, true),
    button(cmdSysInfo, u"&System-Info...", {4260, 3075, 1245, 345}, 1, false),
    text(picIcon, ControlKind::Picture, {}, {240, 240, 540, 540}),
    text(lblTitle, ControlKind::Label, AppTitle, {1050, 240, 3885, 480}, ControlFont::Emphasis),
    text(lblVersion, ControlKind::Label, VersionWord, {1050, 780, 3885, 225}),
    text("lblDescription", ControlKind::Paragraph,
         u"Dieses Programm ist Freeware und darf kostenlos weitergegeben werden.", {1050, 1125, 3885, 570}),
    text("Label1", ControlKind::Label, u"Autor: das Velmuran-Team", {1080, 1920, 3975, 375}),
    line("Line1(1)", {90, 2445, 5564, 15}, {128, 128, 128}),
    line("Line1(0)", {105, 2460, 5549, 30}, {255, 255, 255}),
    text("lblDisclaimer", ControlKind::Paragraph,
         u"Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung dieses "
         u"Programms enstehen, wird keine Haftung übernommen.",
         {255, 2625, 3870, 825}),
}};

} // namespace

// The caption is set when the dialog loads.
const WindowDesign Window{"frmAbout", u"", WindowFrame::Dialog, {5730, 3555}, Controls, {}};

} // namespace velmuran::frm_about
