#pragma once

#include "core/ui/window_design.hpp"

#include <string_view>

// The info dialog: name, version, notices, and the button that starts the system information
// program.
namespace velmuran::frm_about {

inline constexpr std::string_view cmdOK = "cmdOK";
inline constexpr std::string_view cmdSysInfo = "cmdSysInfo";
inline constexpr std::string_view picIcon = "picIcon";
inline constexpr std::string_view lblTitle = "lblTitle";
inline constexpr std::string_view lblVersion = "lblVersion";

// Joined to the application title for the dialog's caption.
inline constexpr std::u16string_view CaptionSuffix = u"-Info";
// Followed by a blank and the version: "Version 1.0.4".
inline constexpr std::u16string_view VersionWord = u"Version";

extern const WindowDesign Window;

} // namespace velmuran::frm_about
