/*
 * Keeps the one control the user is in and turns a change of it into a single move that names what
 * was left and what was entered. Repeated reports give an empty move.
 */
#include "core/ui/focus_tracker.hpp"

namespace velmuran {

FocusMove FocusTracker::Enter(ControlIndex control)
{
    if (control == NoControl)
        return Leave();
    if (control == current_)
        return {};
    // With no current control the user comes from outside, which CountsAsFocusMove does not count.
    const FocusPeer peer = current_ != NoControl ? FocusPeer::ThisWindow : FocusPeer::Elsewhere;
    const FocusMove move{current_, peer, control, peer};
    current_ = control;
    return move;
}

FocusMove FocusTracker::Leave()
{
    if (current_ == NoControl)
        return {};
    const FocusMove move{current_, FocusPeer::Elsewhere, NoControl, FocusPeer::Elsewhere};
    current_ = NoControl;
    return move;
}

FocusMove FocusTracker::Lost(ControlIndex losing, ControlIndex gaining)
{
    // The user was already followed elsewhere (a press on another control came first).
    if (losing != current_)
        return {};
    return gaining == NoControl ? Leave() : Enter(gaining);
}

} // namespace velmuran
