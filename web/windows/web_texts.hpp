#pragma once

#include <string_view>

// The few texts only the web page has, all of them here; every other text comes from the core,
// and the message box's OK from its widget, as the desktop's from the toolkit.
namespace velmuran::web::texts {

// After "&Ende": the window is gone, this line says so and offers to start it again.
inline constexpr std::u16string_view Ended = u"Das Programm wurde beendet.";
inline constexpr std::u16string_view StartAgain = u"Wieder starten";
// Shown by a browser that runs no scripts (written into the page when it is built).
inline constexpr std::u16string_view NoScript =
    u"Dieses Programm läuft mit JavaScript und WebAssembly im Browser; beides ist hier ausgeschaltet.";
// Shown by the page's bootstrap when the program cannot start: WebAssembly switched off or
// refused, or a file of the program not loaded. The button loads the page again.
inline constexpr std::u16string_view StartupFailed =
    u"Das Programm konnte nicht starten: Dieser Browser führt hier kein WebAssembly aus, oder eine "
    u"Datei des Programms ließ sich nicht laden.";
inline constexpr std::u16string_view TryAgain = u"Erneut versuchen";
// Under the window, on the page only; the program's windows keep their own texts.
inline constexpr std::u16string_view RoughEstimate =
    u"Die Zahl ist eine grobe Schätzung. Sie sagt nichts darüber, ob Sie fahrtüchtig sind.";

} // namespace velmuran::web::texts
