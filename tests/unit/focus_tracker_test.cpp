#include "core/ui/focus_tracker.hpp"
#include "core/ui/form1.hpp"
#include "core/ui/form1_design.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmuran {
namespace {

using F = form1::Control;
using P = FocusPeer;

constexpr ControlIndex I(F control) { return IndexOf(control); }

// What one engine reports while the user does something, as the page sees it.
struct Signal {
    enum Kind { Focus, Blur, Press, Key } kind;
    F control;
    std::optional<F> related; // focus and blur: the other control of the window, if any
};

// Feeds the signals to a tracker the way the page does and gives the moves that reach the logic.
std::vector<FocusMove> Follow(FocusTracker& tracker, const std::vector<Signal>& signals)
{
    std::vector<FocusMove> moves;
    for (const Signal& s : signals) {
        FocusMove move;
        switch (s.kind) {
        case Signal::Focus:
        case Signal::Press:
        case Signal::Key:
            move = tracker.Enter(I(s.control));
            break;
        case Signal::Blur:
            move = tracker.Lost(I(s.control), s.related ? I(*s.related) : NoControl);
            break;
        }
        if (move != FocusMove{})
            moves.push_back(move);
    }
    return moves;
}

const FocusMove Nothing{};

TEST(FocusTracker, OneMoveToAnotherControlWhateverOrderTheEngineReportsItIn)
{
    // The user in Text4 presses Text3: every engine's way of telling must leave Text4 for this
    // window once, and enter Text3 from it once.
    const FocusMove leave{I(F::Text4), P::ThisWindow, I(F::Text3), P::ThisWindow};
    struct Case {
        const char* engine;
        std::vector<Signal> signals;
    };
    const std::vector<Case> cases{
        {"press, blur with its target, focus",
         {{Signal::Press, F::Text3, {}}, {Signal::Blur, F::Text4, F::Text3}, {Signal::Focus, F::Text3, F::Text4}}},
        {"blur and focus without a press", {{Signal::Blur, F::Text4, F::Text3}, {Signal::Focus, F::Text3, F::Text4}}},
        {"press, blur towards nothing, focus",
         {{Signal::Press, F::Text3, {}}, {Signal::Blur, F::Text4, {}}, {Signal::Focus, F::Text3, {}}}},
        {"a press and no focus events at all", {{Signal::Press, F::Text3, {}}}},
        {"a key reaching a control that took the focus unreported", {{Signal::Key, F::Text3, {}}}},
    };
    for (const Case& c : cases) {
        FocusTracker tracker;
        tracker.Enter(I(F::Text4));
        EXPECT_EQ(Follow(tracker, c.signals), std::vector<FocusMove>{leave}) << c.engine;
        EXPECT_EQ(tracker.Current(), I(F::Text3)) << c.engine;
    }
}

TEST(FocusTracker, APressedCheckBoxThatTakesNoFocusIsStillAMoveWithinTheWindow)
{
    FocusTracker tracker;
    tracker.Enter(I(F::Text2_0));
    const auto moves = Follow(tracker, {{Signal::Press, F::Check1_1, {}}, {Signal::Blur, F::Text2_0, {}}});
    EXPECT_EQ(moves, (std::vector<FocusMove>{{I(F::Text2_0), P::ThisWindow, I(F::Check1_1), P::ThisWindow}}));
}

TEST(FocusTracker, LeavingForNothingOfTheWindowAndComingBack)
{
    FocusTracker tracker;
    tracker.Enter(I(F::Text4));
    // Tab past the last control: the focus goes to the page around the window.
    EXPECT_EQ(tracker.Lost(I(F::Text4), NoControl), (FocusMove{I(F::Text4), P::Elsewhere, NoControl, P::Elsewhere}));
    EXPECT_EQ(tracker.Current(), NoControl);
    // A blur the engine sends late, for a control already left, changes nothing.
    EXPECT_EQ(tracker.Lost(I(F::Text4), NoControl), Nothing);
    EXPECT_EQ(tracker.Leave(), Nothing);
    // Back in by a press that the engine reports with no focus event: entered from elsewhere.
    EXPECT_EQ(tracker.Enter(I(F::Text4)), (FocusMove{NoControl, P::Elsewhere, I(F::Text4), P::Elsewhere}));
    // Then another field: now Text4 is left within the window.
    EXPECT_EQ(tracker.Enter(I(F::Text3)), (FocusMove{I(F::Text4), P::ThisWindow, I(F::Text3), P::ThisWindow}));
    EXPECT_EQ(tracker.Enter(NoControl), (FocusMove{I(F::Text3), P::Elsewhere, NoControl, P::Elsewhere}));
}

// The moves drive the window's logic: an emptied field is refilled when it is left for another
// control, whichever engine reported it, and kept when the user went elsewhere.
class RecordingView : public Form1View {
public:
    std::u16string texts[form1::Window.controls.size()];
    [[nodiscard]] std::u16string Text(F field) const override { return texts[I(field)]; }
    void SetText(F field, std::u16string_view text) override { texts[I(field)] = text; }
    void SelectAll(F) override {}
    [[nodiscard]] CheckState CheckStateOf(F) const override { return CheckState::Unchecked; }
    [[nodiscard]] std::u16string DecimalSeparator() const override { return u","; }
    void ShowMessage(std::u16string_view) override {}
    void ShowInfo() override {}
    void EndProgram() override {}
};

void Apply(Form1& logic, const FocusMove& move)
{
    if (move.left != NoControl)
        logic.LostFocus(IdAt<F>(move.left), move.leftFor);
    if (move.entered != NoControl)
        logic.GotFocus(IdAt<F>(move.entered), move.enteredFrom);
}

TEST(FocusTracker, RefillFollowsTheMoveNotTheEventsThatReportIt)
{
    RecordingView view;
    Form1 logic(view);
    FocusTracker tracker;
    Apply(logic, tracker.Enter(I(F::Text4)));
    view.texts[I(F::Text4)] = u"";
    Apply(logic, tracker.Lost(I(F::Text4), NoControl)); // Tab out of the window
    EXPECT_EQ(view.texts[I(F::Text4)], u"");
    Apply(logic, tracker.Enter(I(F::Text4)));    // pressed again, no focus event
    Apply(logic, tracker.Enter(I(F::Check1_0))); // a check box that takes no focus
    EXPECT_EQ(view.texts[I(F::Text4)], u"0");
}

} // namespace
} // namespace velmuran
