// Click handling: the hit test as one table of points, the click targets against what the
// pages draw, and what handleClick changes.
#include "draw_lines.h"

#include "base/platform_host.h"
#include "base/state.h"
#include "ui/click.h"
#include "ui/click_table.h"
#include "ui/frame.h"

namespace {

using namespace lines;
using K = ClickKind;
constexpr Game cs16 = gameCS16;
constexpr Game cs2 = gameCS2;
constexpr Page ov = pageOverview;
constexpr Page sv = pageServers;
constexpr Page tl = pageTools;

// One point and the action it must give. The game and the page are part of the case because the
// same point can mean different things: (1000, 471) is quick row 0 on the overview and a gap on
// the servers page.
struct HitCase {
    Game Selected;
    Page Shown;
    int X;
    int Y;
    ClickKind Kind;
    int64_t Index; // catalogue position for Connect, else -1
    const char* What;
};

// Edges are inclusive, so the cases come in pairs one pixel apart: the CS16 card still reacts at x
// 279 and no longer at 280. Quick rows repeat every 56 pixels (471, 527, 583, 639) and server rows
// every 62 (243, 305, and so on to 243 + 6 * 62 = 615). The points at 695 and 677 are where one
// row more would start, and must give nothing. CS2's only row gives index 7, its place in the
// catalogue, not its place on the page.
const HitCase hitCases[] = {
    // game cards: inclusive corners, one pixel outside, the gap between them
    {cs16, ov, 31, 166, K::SelectCS16, -1, "CS16 card top-left corner"},
    {cs16, ov, 279, 166, K::SelectCS16, -1, "CS16 card right edge"},
    {cs16, ov, 279, 226, K::SelectCS16, -1, "CS16 card bottom-right corner"},
    {cs16, ov, 280, 166, K::None, -1, "right of CS16 card"},
    {cs16, ov, 31, 165, K::None, -1, "above CS16 card"},
    {cs16, ov, 30, 200, K::None, -1, "left of CS16 card"},
    {cs16, ov, 100, 227, K::None, -1, "gap between cards, first row"},
    {cs16, ov, 100, 235, K::None, -1, "gap between cards, last row"},
    {cs2, ov, 31, 236, K::SelectCS2, -1, "CS2 card corner"},
    {cs16, sv, 279, 296, K::SelectCS2, -1, "CS2 card from servers page"},
    {cs16, tl, 100, 250, K::SelectCS2, -1, "CS2 card from tools page"},
    {cs16, ov, 100, 297, K::None, -1, "below CS2 card"},
    // menu
    {cs16, sv, 31, 344, K::ShowOverview, -1, "overview button corner"},
    {cs16, ov, 279, 387, K::ShowOverview, -1, "overview button far corner"},
    {cs16, ov, 100, 388, K::None, -1, "between overview and servers buttons"},
    {cs16, ov, 100, 396, K::None, -1, "just above servers button"},
    {cs16, ov, 100, 397, K::ShowServers, -1, "servers button"},
    {cs2, ov, 279, 440, K::ShowServers, -1, "servers button with CS2"},
    {cs16, ov, 31, 450, K::ShowTools, -1, "tools button corner"},
    {cs16, ov, 279, 493, K::ShowTools, -1, "tools button far corner"},
    {cs16, ov, 100, 470, K::ShowTools, -1, "tools button"},
    {cs2, ov, 100, 470, K::None, -1, "tools button not drawn for CS2"},
    {cs16, ov, 100, 494, K::None, -1, "below tools button"},
    {cs16, ov, 31, 503, K::OpenSite, -1, "web button"},
    {cs2, sv, 279, 546, K::OpenSite, -1, "web button far corner"},
    {cs16, ov, 100, 547, K::None, -1, "below web button"},
    // header link; the logo and the sub-title's tail do not react
    {cs16, ov, 200, 30, K::OpenSite, -1, "header title"},
    {cs16, ov, 88, 8, K::OpenSite, -1, "header link corner"},
    {cs16, ov, 330, 82, K::OpenSite, -1, "header link far corner"},
    {cs16, ov, 87, 50, K::None, -1, "left of header link"},
    {cs16, ov, 58, 50, K::None, -1, "crosshair logo"},
    {cs16, ov, 331, 60, K::None, -1, "sub-title right of x 330"},
    {cs16, ov, 200, 83, K::None, -1, "below header link"},
    {cs16, ov, 1000, 50, K::None, -1, "Steam status box"},
    // update button
    {cs16, ov, 31, 687, K::UpdateClick, -1, "update button corner"},
    {cs2, tl, 279, 721, K::UpdateClick, -1, "update button far corner"},
    {cs16, ov, 100, 686, K::None, -1, "above update button"},
    {cs16, ov, 100, 722, K::None, -1, "below update button"},
    {cs16, ov, 100, 611, K::None, -1, "game status line"},
    {cs16, ov, 500, 710, K::None, -1, "footer"},
    // launch button, overview only
    {cs16, ov, 866, 247, K::Launch, -1, "launch corner"},
    {cs2, ov, 1118, 300, K::Launch, -1, "launch far corner"},
    {cs16, ov, 865, 270, K::None, -1, "left of launch"},
    {cs16, ov, 900, 301, K::None, -1, "below launch"},
    {cs16, sv, 900, 270, K::None, -1, "launch spot on servers page"},
    {cs16, ov, 400, 370, K::None, -1, "statistics card"},
    // quick-connect rows: CS16 four rows, CS2 one
    {cs16, ov, 968, 471, K::Connect, 0, "quick row 0 corner"},
    {cs16, ov, 1122, 509, K::Connect, 0, "quick row 0 far corner"},
    {cs16, ov, 1000, 510, K::None, -1, "between quick rows 0 and 1, first"},
    {cs16, ov, 1000, 526, K::None, -1, "between quick rows 0 and 1, last"},
    {cs16, ov, 1000, 527, K::Connect, 1, "quick row 1 top"},
    {cs16, ov, 1000, 565, K::Connect, 1, "quick row 1 bottom"},
    {cs16, ov, 1000, 583, K::Connect, 2, "quick row 2 top"},
    {cs16, ov, 1000, 621, K::Connect, 2, "quick row 2 bottom"},
    {cs16, ov, 1000, 639, K::Connect, 3, "quick row 3 top"},
    {cs16, ov, 1000, 677, K::Connect, 3, "quick row 3 bottom"},
    {cs16, ov, 1000, 695, K::None, -1, "quick row 4 beyond the limit"},
    {cs16, ov, 967, 480, K::None, -1, "left of connect button"},
    {cs16, ov, 1123, 480, K::None, -1, "right of connect button"},
    {cs16, ov, 500, 480, K::None, -1, "quick row body"},
    {cs2, ov, 1000, 471, K::Connect, 7, "CS2 quick row top"},
    {cs2, ov, 1000, 509, K::Connect, 7, "CS2 quick row bottom"},
    {cs2, ov, 1000, 527, K::None, -1, "CS2 quick row 1 beyond the limit"},
    {cs2, ov, 1000, 560, K::None, -1, "CS2 information card"},
    // refresh button, servers page only
    {cs16, sv, 930, 143, K::Refresh, -1, "refresh corner"},
    {cs16, sv, 1138, 184, K::Refresh, -1, "refresh far corner"},
    {cs2, sv, 1000, 160, K::Refresh, -1, "refresh with CS2"},
    {cs16, sv, 1139, 150, K::None, -1, "right of refresh"},
    {cs16, sv, 1000, 142, K::None, -1, "above refresh"},
    {cs16, sv, 1000, 185, K::None, -1, "below refresh"},
    {cs16, ov, 1000, 160, K::None, -1, "refresh spot on overview"},
    {cs16, sv, 400, 215, K::None, -1, "column headings"},
    // server rows: every row of the game
    {cs16, sv, 968, 243, K::Connect, 0, "server row 0 corner"},
    {cs16, sv, 1122, 281, K::Connect, 0, "server row 0 far corner"},
    {cs16, sv, 1000, 282, K::None, -1, "between server rows 0 and 1"},
    {cs16, sv, 1000, 304, K::None, -1, "just above server row 1 button"},
    {cs16, sv, 1000, 305, K::Connect, 1, "server row 1"},
    {cs16, sv, 1000, 400, K::Connect, 2, "server row 2"},
    {cs16, sv, 1000, 429, K::Connect, 3, "server row 3"},
    {cs16, sv, 1000, 471, K::None, -1, "quick row 0 spot on servers page"},
    {cs16, sv, 1000, 500, K::Connect, 4, "server row 4"},
    {cs16, sv, 1000, 553, K::Connect, 5, "server row 5"},
    {cs16, sv, 1000, 615, K::Connect, 6, "server row 6 top"},
    {cs16, sv, 1000, 653, K::Connect, 6, "server row 6 bottom"},
    {cs16, sv, 1000, 654, K::None, -1, "below the last server row"},
    {cs16, sv, 1000, 677, K::None, -1, "server row 7 does not exist"},
    {cs16, sv, 500, 260, K::None, -1, "server row body"},
    {cs2, sv, 1000, 243, K::Connect, 7, "CS2 server row top"},
    {cs2, sv, 1000, 281, K::Connect, 7, "CS2 server row bottom"},
    {cs2, sv, 1000, 305, K::None, -1, "CS2 has no second row"},
    {cs2, sv, 1000, 370, K::None, -1, "CS2 information card"},
    // tool buttons: tools page with CS16 only
    {cs16, tl, 858, 261, K::RepairTAB, -1, "repair corner"},
    {cs16, tl, 1118, 305, K::RepairTAB, -1, "repair far corner"},
    {cs16, tl, 900, 306, K::None, -1, "between repair and check"},
    {cs16, tl, 900, 360, K::None, -1, "just above check"},
    {cs16, tl, 900, 380, K::CheckClient, -1, "check"},
    {cs16, tl, 857, 380, K::None, -1, "left of check"},
    {cs16, tl, 1119, 380, K::None, -1, "right of check"},
    {cs16, tl, 858, 461, K::OpenFolder, -1, "folder corner"},
    {cs16, tl, 1118, 505, K::OpenFolder, -1, "folder far corner"},
    {cs16, tl, 900, 561, K::OpenDownloads, -1, "downloads top"},
    {cs16, tl, 1118, 605, K::OpenDownloads, -1, "downloads far corner"},
    {cs16, tl, 900, 606, K::None, -1, "below downloads"},
    {cs16, tl, 500, 380, K::None, -1, "tool card body"},
    {cs16, ov, 900, 380, K::None, -1, "check spot on overview"},
    {cs16, sv, 900, 380, K::None, -1, "check spot on servers page"},
    {cs2, tl, 900, 380, K::None, -1, "tool buttons need CS16"},
    {cs16, tl, 1000, 540, K::None, -1, "quick row 1 spot on tools page"},
    // outside the window
    {cs16, ov, -1, -1, K::None, -1, "negative both"},
    {cs16, ov, -100, 200, K::None, -1, "negative x at card height"},
    {cs16, ov, 100, -5, K::None, -1, "negative y"},
    {cs16, sv, -32768, -32768, K::None, -1, "most negative 16-bit point"},
    {cs16, ov, 1181, 761, K::None, -1, "beyond the client area"},
};

TEST(HitTest, everyEdgeOfTheClickTable) {
    for (const HitCase& c : hitCases) {
        // The view gets only a game and a page and no server statuses, so the Connect cases also
        // show that a row can be clicked before its server has answered.
        ClickAction got = hitTest(c.X, c.Y, viewOf({.SelectedGame = c.Selected, .ActivePage = c.Shown}));
        // Kind and index are compared together, so a hit on the right sort of button in the wrong
        // row fails too.
        EXPECT_EQ(got, (ClickAction{c.Kind, c.Index}))
            << c.What << " at (" << c.X << ", " << c.Y << ") game " << static_cast<int>(c.Selected)
            << " page " << static_cast<int>(c.Shown) << ": got kind " << static_cast<int>(got.Kind)
            << " index " << got.Index;
    }
}

// What is clickable is what is drawn: every target but the header link (which spans texts)
// is a button or card the frame draws with exactly its rectangle, in every view.
using ClickTargetsTest = DrawTest;

// Guards against a target moved without its drawing, or the reverse. It checks one direction only:
// a drawn box without a target passes, which is right for plain cards such as the statistics.
TEST_F(ClickTargetsTest, everyTargetIsADrawnBoxOfItsRectangle) {
    for (Game game : {cs16, cs2}) {
        for (Page page : {ov, sv, tl}) {
            SCOPED_TRACE(testing::Message() << "game " << static_cast<int>(game) << " page "
                                            << static_cast<int>(page));
            View view = viewOf({.SelectedGame = game, .ActivePage = page});
            // The frame is drawn without a real device context; the fixture hands back what was
            // drawn as text lines, and those are searched below.
            drawFrame(nullptr, view, 1180, 760);
            Lines drawn = take();
            for (const ClickTarget& t : clickTargets(view)) {
                if (t.Area == headerLink) continue;
                std::string box = "box " + rect(t.Area.Left, t.Area.Top, t.Area.Right, t.Area.Bottom);
                // Only the start of a line has to match, because a box line may go on after its
                // rectangle with details that do not matter here.
                bool found = std::any_of(drawn.begin(), drawn.end(),
                                         [&](const std::string& l) { return l.rfind(box, 0) == 0; });
                EXPECT_TRUE(found) << box << " for kind " << static_cast<int>(t.Action.Kind);
            }
        }
    }
}

// The state before a click, the point, and the state after it. Invalidates is the number of
// repaints the click asks for, so a click that changes nothing must show 0.
struct ClickCase {
    Game Selected;
    Page Shown;
    int X;
    int Y;
    Game GameAfter;
    Page PageAfter;
    int Invalidates;
    const char* What;
};

// Picking a game leads to the overview from whichever page was open, and it repaints even when
// that game was already selected. The two cases at (100, 470) differ only in the game: with CS2
// the tools button is not there, so page and repaint count stay untouched.
const ClickCase clickCases[] = {
    {cs16, sv, 100, 250, cs2, ov, 1, "CS2 card on the servers page: CS2 and the overview"},
    {cs2, sv, 100, 200, cs16, ov, 1, "CS16 card on the servers page"},
    {cs16, ov, 100, 200, cs16, ov, 1, "selecting the selected game still repaints"},
    {cs16, tl, 100, 200, cs16, ov, 1, "selecting a game leaves the tools page"},
    {cs16, ov, 100, 420, cs16, sv, 1, "servers button"},
    {cs16, ov, 100, 470, cs16, tl, 1, "tools button"},
    {cs2, ov, 100, 470, cs2, ov, 0, "tools button with CS2 does nothing"},
    {cs2, sv, 100, 360, cs2, ov, 1, "overview button"},
    {cs16, ov, 600, 150, cs16, ov, 0, "empty content area"},
    {cs16, ov, 58, 50, cs16, ov, 0, "crosshair logo"},
};

// A whole click: a press and a release at the point, each a second after the last one (no
// double click).
void clickAt(int x, int y) {
    // Static, so time runs on from one call to the next. Three cases in a row click the CS16 card
    // at the same point (100, 200); with a clock that started anew, the later ones would count as
    // second clicks of a double click and be ignored.
    static int64_t clock = 1000000;
    clock += 1000;
    // The press has to come first: it records the target that the release is compared with, and a
    // release alone does nothing.
    handlePress(x, y, clock, DoubleClickLimits{});
    handleClick(x, y);
}

TEST(HandleClick, changesGameAndPageAndRepaintsOnlyThen) {
    // Reading the count also resets it. This call drops repaints left over from earlier tests, and
    // the one in the loop then gives the repaints of its own case alone.
    takeInvalidateCount();
    for (const ClickCase& c : clickCases) {
        // The state is set directly and not through showGamePage, which would ask for a repaint
        // and spoil the count.
        selectedGame = c.Selected;
        activePage = c.Shown;
        clickAt(c.X, c.Y);
        EXPECT_EQ(selectedGame, c.GameAfter) << c.What;
        EXPECT_EQ(activePage, c.PageAfter) << c.What;
        EXPECT_EQ(takeInvalidateCount(), c.Invalidates) << c.What;
    }
    // Game and page are globals shared by the tests of this program, so the last case must not
    // leak into the next test.
    selectedGame = gameCS16;
    activePage = pageOverview;
}

// The push-button rules: the press and the release must land on the same element, and a
// second click on it within the double-click time and area does nothing.
TEST(ClickTracker, actsOncePerClickOnTheSameTarget) {
    const ClickAction web{K::OpenSite, -1};
    const ClickAction servers{K::ShowServers, -1};
    const ClickAction row3{K::Connect, 3};
    const ClickAction row4{K::Connect, 4};
    const ClickAction none{};
    // Half a second, and an area of 4 by 4 pixels. In the steps below a shift of one pixel still
    // belongs to the same double click, while a shift of 4 does not.
    const DoubleClickLimits limits{500, 4, 4};
    // The targets under the press and the release are given directly, with no hit test in between.
    // X and Y serve only the double-click area, and Acts is what the release must return.
    struct Step {
        ClickAction Press;
        int X, Y;
        int64_t TimeMS;
        ClickAction Release;
        ClickAction Acts;
        const char* What;
    };
    // The steps share one tracker, so their order and times matter. The press at 1300 comes 300 ms
    // after the one at 1000 and is swallowed; the press at 1600 is again only 300 ms later, yet it
    // acts, so a swallowed click does not start a new wait. Row 4 acts 100 ms after row 3, two
    // pixels lower, because the target differs, and again at 6700, 600 ms after its last press.
    const Step steps[] = {
        {web, 100, 520, 1000, web, web, "a click acts"},
        {web, 101, 521, 1300, web, none, "the second click of a double click does nothing"},
        {web, 100, 520, 1600, web, web, "a third click past the time acts again"},
        {web, 100, 520, 2500, servers, none, "a press dragged off onto another target"},
        {none, 500, 150, 3500, web, none, "a press dragged onto a target"},
        {web, 100, 520, 3600, none, none, "a press released off every target"},
        {web, 100, 520, 4600, web, web, "a click acts"},
        {web, 104, 520, 4700, web, web, "a second click outside the area acts"},
        {row3, 1000, 480, 6000, row3, row3, "connect row 3"},
        {row4, 1000, 482, 6100, row4, row4, "another target at once acts: rows differ"},
        {row4, 1000, 482, 6700, row4, row4, "the same target after the time acts"},
    };
    ClickTracker tracker;
    for (const Step& s : steps) {
        pressOn(tracker, s.Press, s.X, s.Y, s.TimeMS, limits);
        EXPECT_EQ(releaseOn(tracker, s.Release), s.Acts) << s.What;
    }
    // The last step released on its target, and that used up its press; a second release finds
    // nothing to act on.
    EXPECT_EQ(releaseOn(tracker, web), none) << "a release without a press";
    // At 9000 the last press is 2300 ms old, so the double-click rule cannot be the reason for the
    // empty result; only the cancelled press can.
    pressOn(tracker, web, 100, 520, 9000, limits);
    cancelPress(tracker);
    EXPECT_EQ(releaseOn(tracker, web), none) << "a press whose capture was lost";
}

// Whatever asks for it, Counter-Strike 2 never gets the tools page.
TEST(ShowGamePage, keepsThePageRule) {
    takeInvalidateCount();
    // The request is not refused but redirected: the game changes and the overview opens in place
    // of the tools page.
    showGamePage(gameCS2, pageTools);
    EXPECT_EQ(activePage, pageOverview);
    showGamePage(gameCS16, pageTools);
    EXPECT_EQ(activePage, pageTools);
    // One repaint for each of the two calls, the redirected one included.
    EXPECT_EQ(takeInvalidateCount(), 2);
    // Puts the starting state back for later tests. The repaint it asks for stays in the count,
    // which is why the tests that count repaints empty it first.
    showGamePage(gameCS16, pageOverview);
}

} // namespace
