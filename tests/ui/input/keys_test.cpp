// The keyboard and the window's focus: the key table, keys on the window going through the
// action path, presses that take the focus, and what readers hear of it.
#include <gtest/gtest.h>

#include "../../support/shared_copies.h"
#include "../../support/views.h"
#include "base/platform_host.h"
#include "base/shell_host.h"
#include "ui/a11y/announce_host.h"
#include "../../support/steps.h"
#include "ui/input/focus.h"
#include "ui/input/keys.h"
#include "ui/input/pointer.h"
#include "ui/input/window_view.h"
#include "ui/view/elements.h"

namespace {

using K = ActionKind;

// Turns an action into a short name the tests can compare. The names are looked up by the numeric
// value of the kind, so the array must keep the order of ActionKind: a kind added in the middle
// needs its name at the same position, or the later names shift.
std::string code(const Action& a) {
    static const char* names[] = {"none", "cs16", "cs2", "overview", "servers", "tools", "web",
                                  "update", "launch", "connect", "refresh", "repair", "check",
                                  "folder", "downloads"};
    std::string name = names[static_cast<int>(a.Kind)];
    // Only Connect carries its index, since several rows share that kind: row 3 gives "connect3".
    return a.Kind == K::Connect ? name + std::to_string(a.Index) : name;
}

TEST(KeyCommand, keysAndTheirCommands) {
    using C = KeyCommand;
    struct Case {
        KeyPress Key;
        KeyCommand Command;
        const char* What;
    };
    // The key's fields are given by position: key code, Shift, Alt, auto-repeat. So {keyTab,
    // false, false, true} is a held Tab, and flags left out count as false.
    const Case cases[] = {
        {{keyTab}, C::Next, "Tab"},
        {{keyTab, true}, C::Previous, "Shift+Tab"},
        {{keyTab, false, false, true}, C::Next, "a held Tab keeps moving"},
        {{keyReturn}, C::Activate, "Enter"},
        {{keySpace}, C::Activate, "Space"},
        {{keyReturn, true}, C::Activate, "Shift+Enter"},
        {{keyReturn, false, false, true}, C::None, "a held Enter acts once"},
        {{keySpace, false, false, true}, C::None, "a held Space acts once"},
        {{keyF5}, C::Refresh, "F5"},
        {{keyF5, false, false, true}, C::None, "a held F5 refreshes once"},
        {{0x73, false, true}, C::None, "Alt+F4 is the system's"},
        {{keyTab, false, true}, C::None, "Alt+Tab is the system's"},
        {{keyReturn, false, true}, C::None, "Alt+Enter"},
        {{0x41}, C::None, "a letter"},
        {{0x1B}, C::Dismiss, "Escape puts the player card away"},
        {{0x1B, false, false, true}, C::Dismiss, "a held Escape too"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCommand(c.Key), c.Command) << c.What;
    }
}

// Keys and presses on a window's own state, with the shell and repaint recorders and the
// announced events.
struct WindowKeys : ::testing::Test {
    WindowState State;
    SharedCopy Shared = startCopy();
    void SetUp() override {
        State.HasKeyboardFocus = true;
        endStep(State, Shared); // the list on screen
        takeInvalidateCount();
        takeShellOpens();
        takeAnnounced();
    }
    void key(int virtualKey, bool shift = false, bool repeat = false) {
        EXPECT_TRUE(keyStep(State, Shared, {virtualKey, shift, false, repeat}));
    }
    // The focus as the view shows it: the one focused element of the list, or none.
    std::string focused() {
        std::string found = "none";
        for (const Element& e : elements(windowView(State, Shared))) {
            if (e.Focused) found = found == "none" ? code(e.Does) : "two";
        }
        return found;
    }
};

TEST_F(WindowKeys, tabShowsTheCuesAndEnterActsThroughTheClickPath) {
    EXPECT_EQ(focused(), "none");
    EXPECT_FALSE(windowView(State, Shared).FocusCues) << "no mark before the keyboard is used";
    key(keyTab);
    EXPECT_EQ(focused(), "cs16");
    EXPECT_TRUE(windowView(State, Shared).FocusCues);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{"focus 4"}) << "after the brand, the Steam box and HRY";
    key(keyTab, true);
    EXPECT_EQ(focused(), "connect3") << "Shift+Tab wraps to the last quick row";
    key(keyReturn);
    EXPECT_FALSE(keyStep(State, Shared, {keyReturn, false, false, true})) << "auto-repeat of the held key";
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/localhost:27018"});
    for (int i = 0; i < 4; ++i) key(keyTab);
    EXPECT_EQ(focused(), "servers");
    key(keySpace);
    EXPECT_EQ(State.ActivePage, pageServers);
    EXPECT_EQ(focused(), "servers") << "the focus stays on the button that changed the page";
    EXPECT_GT(takeInvalidateCount(), 0);
    EXPECT_FALSE(keyStep(State, Shared, {0x73, false, true, false})) << "Alt+F4 goes on to the system";
}

TEST_F(WindowKeys, aPressHidesTheCuesAndFocusesItsTarget) {
    key(keyTab);
    takeInvalidateCount();
    pressStep(State, Shared, {{600, 150}, {600, 150}, 1000}, DoubleClickLimits{}); // the page label: no target
    cancelClick(State);
    EXPECT_FALSE(windowView(State, Shared).FocusCues);
    EXPECT_EQ(focused(), "cs16") << "a press beside every target leaves the focus";
    EXPECT_EQ(takeInvalidateCount(), 1) << "the mark is wiped";
    pressStep(State, Shared, {{100, 520}, {100, 520}, 3000}, DoubleClickLimits{}); // KAVRIN WEB
    cancelClick(State);
    EXPECT_EQ(focused(), "web");
    EXPECT_EQ(takeInvalidateCount(), 0) << "an unseen focus change paints nothing";
}

// With the cues shown a focus move repaints: the ring moves (without them it paints nothing,
// above).
TEST_F(WindowKeys, aFocusMoveWithTheCuesShownRepaints) {
    key(keyTab);
    takeInvalidateCount();
    key(keyTab);
    EXPECT_EQ(focused(), "cs2");
    EXPECT_EQ(takeInvalidateCount(), 1) << "the ring moves";
}

TEST_F(WindowKeys, aGameChangeMovesALostFocusToTheFirstTarget) {
    pageStep(State, Shared, cs16, tl);
    for (int i = 0; i < 8; ++i) key(keyTab);
    EXPECT_EQ(focused(), "repair");
    takeAnnounced();
    shownActionStep(State, Shared, {K::SelectCS2, -1}); // a reader's default action: the focus is not on it
    EXPECT_EQ(State.SelectedGame, gameCS2);
    EXPECT_EQ(focused(), "cs16");
    std::vector<std::string> events = takeAnnounced();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "reorder") << "readers re-read the new page";
    EXPECT_EQ(events.back(), "focus 4");
    shownActionStep(State, Shared, {K::RepairTAB, -1});
    EXPECT_EQ(takeShellOpens().size(), 0u);
    EXPECT_EQ(State.SelectedGame, gameCS2) << "a target no longer shown does nothing";
}

// Readers hear of a focus only while the window has the keyboard focus; coming back, they hear
// where it is.
TEST_F(WindowKeys, readersHearTheFocusOnlyWhileTheWindowHasIt) {
    keyboardFocusStep(State, Shared, false);
    key(keyTab);
    EXPECT_EQ(focused(), "cs16") << "the focus itself moves";
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{}) << "nothing is said";
    keyboardFocusStep(State, Shared, true);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{"focus 4"});
    keyboardFocusStep(State, Shared, true);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{}) << "said once";
    sharedStep(State, Shared);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{}) << "a background result leaves the focus unsaid";
}

// The system's own cues: "always show" keeps the mark after a press; the UI state messages
// show and hide it as they do every control's.
TEST_F(WindowKeys, theSystemsKeyboardCuesHold) {
    key(keyTab);
    setCuesAlways(State, true);
    endTestStep(State, Shared);
    pressStep(State, Shared, {{600, 150}, {600, 150}, 1000}, DoubleClickLimits{});
    cancelClick(State);
    EXPECT_TRUE(windowView(State, Shared).FocusCues) << "always shown, whatever the mouse does";
    setCuesAlways(State, false);
    endTestStep(State, Shared);
    EXPECT_FALSE(windowView(State, Shared).FocusCues) << "the press hid the keyboard's cues";
    takeInvalidateCount();
    applyUiState(State, UiStateChange::Show);
    endTestStep(State, Shared);
    EXPECT_TRUE(windowView(State, Shared).FocusCues);
    EXPECT_EQ(takeInvalidateCount(), 1);
    applyUiState(State, UiStateChange::Show);
    endTestStep(State, Shared);
    EXPECT_EQ(takeInvalidateCount(), 0) << "no change, no repaint";
    applyUiState(State, UiStateChange::Hide);
    endTestStep(State, Shared);
    EXPECT_FALSE(windowView(State, Shared).FocusCues);
}

} // namespace
