/*
 * Describes the info dialog's controls as data that the frmAbout constructor hands to
 * BuildControls. The dialog then looks several of them up by id, so cmdOK, cmdSysInfo, picIcon,
 * lblTitle, lblVersion and both Line1 rows must keep their names.
 */
#include "frm_about.hpp"

namespace velmuran {

// Client area 5730 × 3555 twips; places in twips. The two lines draw an etched separator.
const QSize frmAbout::ClientTwips{5730, 3555};

// The captions of lblTitle and lblVersion are replaced in Form_Load. Line1(1) starts at 2445 and
// is 15 high, so it ends at 2460, exactly where Line1(0) begins, and the two touch without a gap.
const std::array<ControlSpec, 10> frmAbout::Controls{{
    {"cmdOK", ControlKind::Button, nullptr, "&OK", {4245, 2625, 1260, 345}, 0},
    {"cmdSysInfo", ControlKind::Button, nullptr, "&System-Info...", {4260, 3075, 1245, 345}, 1},
    {"picIcon", ControlKind::Picture, nullptr, nullptr, {240, 240, 540, 540}, -1},
    {"lblTitle", ControlKind::Label, nullptr, "Velmuran", {1050, 240, 3885, 480}, -1, nullptr, ControlFont::Emphasis},
    {"lblVersion", ControlKind::Label, nullptr, "Version", {1050, 780, 3885, 225}, -1},
    {"lblDescription", ControlKind::Paragraph, nullptr,
     "Dieses Programm ist Freeware und darf kostenlos weitergegeben werden.", {1050, 1125, 3885, 570}, -1},
    {"Label1", ControlKind::Label, nullptr, "Autor: das Velmuran-Team", {1080, 1920, 3975, 375}, -1},
    {"Line1(1)", ControlKind::Line, nullptr, nullptr, {90, 2445, 5564, 15}, -1},
    {"Line1(0)", ControlKind::Line, nullptr, nullptr, {105, 2460, 5549, 30}, -1},
    {"lblDisclaimer", ControlKind::Paragraph, nullptr,
     "Warnung:  Das Ergebnis ist nur ein grober Schätzwert. Für Schäden, die durch die Nutzung dieses "
     "Programms enstehen, wird keine Haftung übernommen.",
     {255, 2625, 3870, 825}, -1},
}};

} // namespace velmuran
