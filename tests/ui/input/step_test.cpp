// How many element lists each window message builds: one for a message that changed what the
// window shows (or may have: a hand-over, a background result), none for one that changed
// nothing, and none for a question about the painted list (the cursor's hit test, a reader's
// questions). Each message runs as the window procedure runs it: its handler, then finishStep
// over the shared tables.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../support/list_builds.h"
#include "../../support/statuses.h"
#include "servers/status_table.h"
#include "ui/a11y/reader.h"
#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/keys.h"
#include "ui/input/player_card.h"
#include "ui/input/pointer.h"
#include "ui/input/step.h"

namespace {

struct Message {
    const char* What;
    std::function<void(WindowState&)> Handle;
    int64_t Builds;
};

void press(WindowState& state, int x, int y, uint32_t timeMS) {
    handlePress(state, {{x, y}, {x, y}, timeMS}, DoubleClickLimits{500, 4, 4});
    finishStep(state, {});
}

void release(WindowState& state, int x, int y) {
    finishStep(state, performAction(state, completeClick(state, x, y)));
}

void key(WindowState& state, int virtualKey) {
    finishStep(state, handleKey(state, {virtualKey}).Does);
}

void move(WindowState& state, int x, int y) {
    pointerMoved(state, x, y);
    finishStep(state, {});
}

// What a reader asks of every child, and where the pointer is: read from the painted list.
void readerQuestions(WindowState& state) {
    const ReaderChildren& children = state.Frame.Children;
    for (int id = 0; id <= static_cast<int>(children.size()); ++id) {
        readerRole(children, id);
        readerState(children, id, state.HasKeyboardFocus);
        defaultActionName(children, id);
        defaultAction(children, id);
    }
    childAt(state.Frame.List, children, 1000, 490);
    reportedFocus(children, state.HasKeyboardFocus);
}

// A refresh stored its results and posted msgRefreshDone.
void refreshResult(WindowState& state, const std::string& map) {
    std::vector<ServerStatus> table = copyStatuses();
    table[3] = online(map, 3, 16, 8);
    std::vector<uint64_t> stamps;
    for (size_t k = 0; k < table.size(); ++k) stamps.push_back(newStatusStamp());
    storeStatuses(table, stamps);
    finishStep(state, {}, true);
}

TEST(WindowStep, eachMessageBuildsTheListOnceOrNotAtAll) {
    const Message messages[] = {
        {"WM_CREATE: the first list", [](WindowState& s) { finishStep(s, {}); }, 1},
        {"WM_SETFOCUS", [](WindowState& s) { setKeyboardFocus(s, true); finishStep(s, {}); }, 1},
        {"a mouse move that changes nothing", [](WindowState& s) { move(s, 600, 150); }, 0},
        {"WM_SETCURSOR: the painted list's hit test",
         [](WindowState& s) { hitTest(600, 150, s.Frame.List); }, 0},
        {"a press on the servers button: the focus follows it", [](WindowState& s) { press(s, 100, 420, 1000); }, 1},
        {"its release: the servers page", [](WindowState& s) { release(s, 100, 420); }, 1},
        {"a press beside every target changes nothing", [](WindowState& s) { press(s, 600, 150, 3000); }, 0},
        {"and its release neither", [](WindowState& s) { release(s, 600, 150); }, 0},
        {"Tab: the focus and the cues move", [](WindowState& s) { key(s, keyTab); }, 1},
        {"a letter, left to the system", [](WindowState& s) { key(s, 0x41); }, 0},
        {"a reader's questions", readerQuestions, 0},
        {"a reader's accSelect of the CS2 card",
         [](WindowState& s) { finishStep(s, focusTarget(s, {ActionKind::SelectCS2, -1})); }, 1},
        {"a reader's default action (msgAccessibleAction)",
         [](WindowState& s) { finishStep(s, performShownAction(s, {ActionKind::ShowOverview, -1})); }, 1},
        {"a refresh result with a new map", [](WindowState& s) { refreshResult(s, "de_aztec"); }, 1},
        {"a refresh result equal to the last", [](WindowState& s) { refreshResult(s, "de_aztec"); }, 1},
        {"a mouse move after it", [](WindowState& s) { move(s, 610, 155); }, 0},
        {"Enter on the CS2 card: the click path", [](WindowState& s) { key(s, keyReturn); }, 1},
    };
    WindowState state;
    takeListBuilds();
    for (const Message& m : messages) {
        m.Handle(state);
        EXPECT_EQ(takeListBuilds(), m.Builds) << m.What;
    }
    EXPECT_EQ(state.SelectedGame, gameCS2) << "the messages did what they say";
}

} // namespace
