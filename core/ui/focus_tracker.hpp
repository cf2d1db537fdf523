#pragma once

#include "core/ui/design_rules.hpp"
#include "core/ui/window_design.hpp"

// Which control of a window the user is in, followed from every sign of it rather than from the
// focus events alone: a toolkit whose focus events can be missing or come in another order
// (a browser whose page has lost the system's focus sends none; some do not focus a pressed check
// box at all) would otherwise leave a field without it ever being left.
namespace velmuran {

// What a change of the control the user is in means for the window's logic: the control left and
// where to, then the control entered and where from. NoControl where there is none.
struct FocusMove {
    ControlIndex left = NoControl;
    FocusPeer leftFor = FocusPeer::Elsewhere;
    ControlIndex entered = NoControl;
    FocusPeer enteredFrom = FocusPeer::Elsewhere;

    friend bool operator==(const FocusMove&, const FocusMove&) = default;
};

class FocusTracker {
public:
    // The user is in `control` now: it took the focus, was pressed, or a key reached it. Nothing
    // happens when they were there already.
    FocusMove Enter(ControlIndex control);
    // The focus went to nothing of this window (a menu, a dialog, the page around it, another
    // program).
    FocusMove Leave();
    // The control `losing` lost the focus to `gaining` (NoControl: to nothing of this window).
    // A control the user is no longer in is not left twice.
    FocusMove Lost(ControlIndex losing, ControlIndex gaining);

    [[nodiscard]] ControlIndex Current() const { return current_; }

private:
    ControlIndex current_ = NoControl;
};

} // namespace velmuran
