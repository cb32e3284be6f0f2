// Keyboard use: the focus order per page and game, moving and keeping the focus, the key table,
// and keys on the window going through the click path.
#include "draw_lines.h"

#include "base/platform_host.h"
#include "base/shell_host.h"
#include "base/state.h"
#include "ui/announce_host.h"
#include "ui/click.h"
#include "ui/focus.h"
#include "ui/frame.h"

namespace {

using namespace lines;
using K = ClickKind;
constexpr Game cs16 = gameCS16;
constexpr Game cs2 = gameCS2;
constexpr Page ov = pageOverview;
constexpr Page sv = pageServers;
constexpr Page tl = pageTools;

std::string code(const ClickAction& a) {
    static const char* names[] = {"none", "cs16", "cs2", "overview", "servers", "tools", "web",
                                  "update", "launch", "connect", "refresh", "repair", "check",
                                  "folder", "downloads"};
    std::string name = names[static_cast<int>(a.Kind)];
    return a.Kind == K::Connect ? name + std::to_string(a.Index) : name;
}

std::string codes(const std::vector<ClickTarget>& order) {
    std::string out;
    for (const ClickTarget& t : order) out += (out.empty() ? "" : " ") + code(t.Action);
    return out;
}

const std::string sidebar16 = "cs16 cs2 overview servers tools web update";
const std::string sidebar2 = "cs16 cs2 overview servers web update";

struct OrderCase {
    Game Selected;
    Page Shown;
    std::string Order;
};

const OrderCase orderCases[] = {
    {cs16, ov, sidebar16 + " launch connect0 connect1 connect2 connect3"},
    {cs16, sv, sidebar16 + " refresh connect0 connect1 connect2 connect3 connect4 connect5 connect6"},
    {cs16, tl, sidebar16 + " repair check folder downloads"},
    {cs2, ov, sidebar2 + " launch connect7"},
    {cs2, sv, sidebar2 + " refresh connect7"},
    {cs2, tl, sidebar2 + " launch connect7"}, // no tools page for Counter-Strike 2
};

TEST(FocusOrder, readingOrderPerPageAndGame) {
    for (const OrderCase& c : orderCases) {
        View view = viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown});
        EXPECT_EQ(codes(focusOrder(view)), c.Order)
            << "game " << static_cast<int>(c.Selected) << " page " << static_cast<int>(c.Shown);
    }
}

// The order reuses the click table's rectangles: every stop is a click target with the same
// rectangle, and every click target but the header link is a stop.
TEST(FocusOrder, isTheClickTableWithoutTheHeaderLink) {
    for (const OrderCase& c : orderCases) {
        View view = viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown});
        std::vector<ClickTarget> order = focusOrder(view);
        std::vector<ClickTarget> clicks = clickTargets(view);
        EXPECT_EQ(order.size() + 1, clicks.size());
        for (const ClickTarget& t : clicks) {
            int at = focusIndex(order, t.Action);
            ASSERT_GE(at, 0) << code(t.Action);
            if (t.Area == headerLink) continue;
            EXPECT_EQ(order[static_cast<size_t>(at)].Area, t.Area) << code(t.Action);
        }
    }
}

TEST(FocusOrder, movesBothWaysAndWraps) {
    std::vector<ClickTarget> order = focusOrder(viewOf({.SelectedGame = cs2, .ActivePage = sv}));
    const ClickAction none{}, first{K::SelectCS16}, second{K::SelectCS2}, update{K::UpdateClick},
        refresh{K::Refresh}, last{K::Connect, 7};
    struct Step {
        ClickAction From;
        bool Backwards;
        ClickAction To;
        const char* What;
    };
    const Step steps[] = {
        {none, false, first, "Tab from no focus: the first target"},
        {none, true, last, "Shift+Tab from no focus: the last target"},
        {first, false, second, "Tab"},
        {second, true, first, "Shift+Tab"},
        {update, false, refresh, "Tab from the sidebar into the page"},
        {refresh, true, update, "Shift+Tab from the page into the sidebar"},
        {last, false, first, "Tab wraps to the first"},
        {first, true, last, "Shift+Tab wraps to the last"},
        {ClickAction{K::ShowTools}, false, first, "Tab from a target no longer shown"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(movedFocus(order, s.From, s.Backwards), s.To) << s.What;
    }
    EXPECT_EQ(movedFocus({}, first, false), none) << "nothing to focus";
}

TEST(FocusOrder, keptOnAPageChangeWhenStillShownElseTheFirst) {
    struct Case {
        Game Selected;
        Page Shown;
        ClickAction Focused;
        ClickAction Kept;
        const char* What;
    };
    const ClickAction first{K::SelectCS16};
    const Case cases[] = {
        {cs16, sv, {K::ShowServers}, {K::ShowServers}, "the menu button that changed the page"},
        {cs2, ov, {K::SelectCS2}, {K::SelectCS2}, "the game card that changed the game"},
        {cs16, sv, {K::Connect, 0}, {K::Connect, 0}, "a row's button on both pages"},
        {cs16, sv, {K::Connect, 3}, {K::Connect, 3}, "quick row 3 is server row 3"},
        {cs16, tl, {K::Launch}, first, "the launch button is not on the tools page"},
        {cs2, ov, {K::ShowTools}, first, "Counter-Strike 2 has no tools button"},
        {cs2, ov, {K::Connect, 1}, first, "another game's row"},
        {cs16, ov, {K::RepairTAB}, first, "a tool button off its page"},
        {cs16, ov, {}, {}, "no focus stays no focus"},
    };
    for (const Case& c : cases) {
        std::vector<ClickTarget> order = focusOrder(viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown}));
        EXPECT_EQ(keptFocus(order, c.Focused), c.Kept) << c.What;
    }
}

TEST(KeyCommand, keysAndTheirCommands) {
    using C = KeyCommand;
    struct Case {
        KeyPress Key;
        KeyCommand Command;
        const char* What;
    };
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
        {{0x1B}, C::None, "Escape"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCommand(c.Key), c.Command) << c.What;
    }
}

// Keys and presses on the window itself: the shared state of the UI thread, the shell and
// repaint recorders, the announced events.
struct WindowKeys : DrawTest {
    void SetUp() override {
        DrawTest::SetUp();
        showGamePage(cs16, ov);
        resetFocus();
        takeInvalidateCount();
        takeShellOpens();
        takeAnnounced();
    }
    void TearDown() override {
        showGamePage(cs16, ov);
        resetFocus();
        DrawTest::TearDown();
    }
    static void key(int virtualKey, bool shift = false, bool repeat = false) {
        EXPECT_TRUE(handleKey({virtualKey, shift, false, repeat}));
    }
    static std::string focused() {
        View view = buildView();
        std::vector<ClickTarget> order = focusOrder(view);
        return view.FocusIndex < 0 ? "none" : code(order[static_cast<size_t>(view.FocusIndex)].Action);
    }
};

TEST_F(WindowKeys, tabShowsTheCuesAndEnterActsThroughTheClickPath) {
    EXPECT_EQ(focused(), "none");
    EXPECT_FALSE(buildView().FocusCues) << "no mark before the keyboard is used";
    key(keyTab);
    EXPECT_EQ(focused(), "cs16");
    EXPECT_TRUE(buildView().FocusCues);
    EXPECT_EQ(takeAnnounced(), std::vector<std::string>{"focus 2"}) << "after the Steam box";
    key(keyTab, true);
    EXPECT_EQ(focused(), "connect3") << "Shift+Tab wraps to the last quick row";
    key(keyReturn);
    EXPECT_FALSE(handleKey({keyReturn, false, false, true})) << "auto-repeat of the held key";
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/localhost:27018"});
    for (int i = 0; i < 4; ++i) key(keyTab);
    EXPECT_EQ(focused(), "servers");
    key(keySpace);
    EXPECT_EQ(activePage, pageServers);
    EXPECT_EQ(focused(), "servers") << "the focus stays on the button that changed the page";
    EXPECT_GT(takeInvalidateCount(), 0);
    EXPECT_FALSE(handleKey({0x73, false, true, false})) << "Alt+F4 goes on to the system";
}

TEST_F(WindowKeys, aPressHidesTheCuesAndFocusesItsTarget) {
    key(keyTab);
    takeInvalidateCount();
    handlePress(600, 150, 1000, DoubleClickLimits{}); // empty content area
    cancelClick();
    EXPECT_FALSE(buildView().FocusCues);
    EXPECT_EQ(focused(), "cs16") << "a press beside every target leaves the focus";
    EXPECT_EQ(takeInvalidateCount(), 1) << "the mark is wiped";
    handlePress(100, 520, 3000, DoubleClickLimits{}); // KAVRIN WEB
    cancelClick();
    EXPECT_EQ(focused(), "web");
    EXPECT_EQ(takeInvalidateCount(), 0) << "an unseen focus change paints nothing";
}

TEST_F(WindowKeys, aGameChangeMovesALostFocusToTheFirstTarget) {
    showGamePage(cs16, tl);
    for (int i = 0; i < 8; ++i) key(keyTab);
    EXPECT_EQ(focused(), "repair");
    takeAnnounced();
    performShownTarget({K::SelectCS2, -1}); // a reader's default action: the focus is not on it
    EXPECT_EQ(selectedGame, gameCS2);
    EXPECT_EQ(focused(), "cs16");
    std::vector<std::string> events = takeAnnounced();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("content ", 0), 0u) << "readers re-read the new page";
    EXPECT_EQ(events[1], "focus 2");
    performShownTarget({K::RepairTAB, -1});
    EXPECT_EQ(takeShellOpens().size(), 0u);
    EXPECT_EQ(selectedGame, gameCS2) << "a target no longer shown does nothing";
}

// The mark: a ring just outside the focused target, drawn last and only with the cues on.
TEST_F(DrawTest, focusMarkIsARingOutsideTheTargetOnlyWithCues) {
    View view = viewOf({.SelectedGame = cs16, .ActivePage = sv});
    drawFrame(nullptr, view, 1180, 760);
    Lines plain = take();
    view.FocusIndex = 7; // refresh
    drawFrame(nullptr, view, 1180, 760);
    EXPECT_EQ(take(), plain) << "a focus without cues draws today's frame";
    view.FocusCues = true;
    drawFrame(nullptr, view, 1180, 760);
    Lines marked = take();
    ASSERT_EQ(marked.size(), plain.size() + 1);
    EXPECT_EQ(marked.back(), "ring 927 140 1141 187 r16 text w2");
    view.FocusIndex = 0; // the CS 1.6 card: its ring stays clear of the CS2 card below
    drawFrame(nullptr, view, 1180, 760);
    EXPECT_EQ(take().back(), "ring 28 163 282 229 r16 text w2");
    const Canvas large{nullptr, 144}; // the mark scales with the display, as the frame does
    drawFrame(&large, view, 1770, 1140);
    EXPECT_EQ(take().back(), "ring 42 245 423 344 r24 text w3");
}

} // namespace
