#pragma once

#include "core/app_info.hpp"
#include "core/ui/window_design.hpp"

#include <array>
#include <cstddef>
#include <string_view>

// The info dialog: name, version, notices, and the button that starts the system information
// program.
namespace velmuran::frm_about {

// Each value is its row in Controls below.
enum class Control : ControlIndex {
    cmdOK,
    cmdSysInfo,
    picIcon,
    lblTitle,
    lblVersion,
    lblDescription,
    Label1,
    Line1_1,
    Line1_0,
    lblDisclaimer,
};

// Joined to the application title for the dialog's caption.
inline constexpr std::u16string_view CaptionSuffix = u"-Info";
// Followed by a blank and the version: "Version 1.0.4".
inline constexpr std::u16string_view VersionWord = u"Version";

namespace detail {

constexpr ControlIndex at(Control control) { return IndexOf(control); }

constexpr ControlDesign button(Control id, std::string_view name, std::u16string_view caption, TwipsRect place, int tab,
                               bool isDefaultAndCancel)
{
    ControlDesign design{at(id), name, ControlKind::Button, NoControl, caption, place, tab};
    design.isDefault = isDefaultAndCancel;
    design.isCancel = isDefaultAndCancel;
    return design;
}

constexpr ControlDesign line(Control id, std::string_view name, TwipsRect place, SystemColour colour)
{
    ControlDesign design{at(id), name, ControlKind::Line, NoControl, {}, place, -1};
    design.colour = colour;
    return design;
}

constexpr ControlDesign text(Control id, std::string_view name, ControlKind kind, std::u16string_view caption,
                             TwipsRect place, ControlFont font = ControlFont::Dialog)
{
    return {at(id), name, kind, NoControl, caption, place, -1, {}, font};
}

} // namespace detail

// Shadow above highlight, grey above white in the standard theme: an etched line between the
// notices and the disclaimer.
inline constexpr std::array<ControlDesign, 10> Controls{{
    detail::button(Control::cmdOK, "cmdOK", u"&OK", {4245, 2625, 1260, 345}, 0, true),
    detail::button(Control::cmdSysInfo, "cmdSysInfo", u"&System-Info...", {4260, 3075, 1245, 345}, 1, false),
    detail::text(Control::picIcon, "picIcon", ControlKind::Picture, {}, {240, 240, 540, 540}),
    detail::text(Control::lblTitle, "lblTitle", ControlKind::Label, AppTitle, {1050, 240, 3885, 480},
                 ControlFont::Emphasis),
    detail::text(Control::lblVersion, "lblVersion", ControlKind::Label, VersionWord, {1050, 780, 3885, 225}),
    detail::text(Control::lblDescription, "lblDescription", ControlKind::Paragraph,
                 u"Dieses Programm ist Freeware und darf kostenlos weitergegeben werden.", {1050, 1125, 3885, 570}),
    detail::text(Control::Label1, "Label1", ControlKind::Label, u"Autor: das Velmuran-Team", {1080, 1920, 3975, 375}),
    detail::line(Control::Line1_1, "Line1(1)", {90, 2445, 5564, 15}, SystemColour::Shadow3D),
    detail::line(Control::Line1_0, "Line1(0)", {105, 2460, 5549, 30}, SystemColour::Highlight3D),
    detail::text(Control::lblDisclaimer, "lblDisclaimer", ControlKind::Paragraph,
                 u"Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung dieses "
                 u"Programms enstehen, wird keine Haftung übernommen.",
                 {255, 2625, 3870, 825}),
}};

constexpr const ControlDesign& RowOf(Control control) { return Controls[static_cast<std::size_t>(IndexOf(control))]; }

// What the dialog's logic relies on, checked when this is compiled.
static_assert(IsSoundControlTable(Controls), "every control at its own row, each reference of the right kind");
static_assert(AllOfKind(Controls, std::array{Control::cmdOK, Control::cmdSysInfo}, ControlKind::Button));
static_assert(AllOfKind(Controls, std::array{Control::lblTitle, Control::lblVersion}, ControlKind::Label));

// The caption is set when the dialog loads.
inline constexpr WindowDesign Window{"frmAbout", u"", WindowFrame::Dialog, {5730, 3555}, Controls, {}};
static_assert(IsSoundLayout(Controls, Window.client),
              "every control whole inside its frame or the window, tab indexes without a gap");

} // namespace velmuran::frm_about
