// The window's fit on a monitor, the player's placement kept through a game's display mode, and
// the monitor a DPI change takes the window to.
#include <gtest/gtest.h>

#include "ui/view/placement.h"

namespace {

constexpr FrameSize frame96{6, 25}; // Wine's caption and borders at 96 DPI

MonitorArea screenOf(int width, int height, int dpi = 96) {
    return {{0, 0, width, height}, {0, 0, width, height}, dpi};
}

DisplayLayout layoutOf(int width, int height) {
    return {{0, 0, width, height}, width, height};
}

const Rect before{100, 60, 1286, 845}; // 1180 × 760 and its frame at (100, 60)

// What the window procedure does on a display change: fit from the placement, the fit's own
// move reported while it is under way, and the fit noted.
WindowFit refit(WindowPlacement& p, const MonitorArea& monitor, const DisplayLayout& now, Point window) {
    const WindowFit fit = fitOnMonitor(monitor, frame96, fitOrigin(p, window));
    p.Fitting = true;
    windowMoved(p, fit.Window, now, MoveCause::Moved);
    p.Fitting = false;
    windowFitted(p, fit, now, dpiScale(monitor.Dpi));
    return fit;
}

// The window placed at (100, 60) on a 1400 × 900 display, as the player or Windows left it.
WindowPlacement placedAtStart() {
    WindowPlacement p;
    windowMoved(p, before, layoutOf(1400, 900), MoveCause::Given);
    return p;
}

TEST(FitOnMonitor, theLayoutsOwnSizeWhereItFitsElseSmallerAndInside) {
    const WindowFit roomy = fitOnMonitor(screenOf(1400, 900), frame96, {100, 60});
    EXPECT_EQ(roomy.Window, before);
    EXPECT_EQ(roomy.Scale, dpiScale(96));

    const WindowFit small = fitOnMonitor(screenOf(800, 600), frame96, {100, 60});
    EXPECT_EQ(small.Scale, (Scale{511, 760})) << "the width decides: 793 + 6 columns";
    EXPECT_EQ(small.Window, (Rect{1, 60, 800, 596})) << "moved, not resized, inside the screen";

    const WindowFit hanging = fitOnMonitor(screenOf(1400, 900), frame96, {300, 150});
    EXPECT_EQ(hanging.Window, (Rect{214, 115, 1400, 900})) << "a window over the edge is moved inside";

    const WindowFit offLeft = fitOnMonitor(screenOf(1400, 900), frame96, {-400, -50});
    EXPECT_EQ(offLeft.Window, (Rect{0, 0, 1186, 785}));
}

TEST(FitOnMonitor, aWorkAreaAwayFromTheOriginIsRespected) {
    // A second monitor right of a 1920 wide one, its taskbar on the left.
    const MonitorArea right{{1920, 0, 3200, 1024}, {1980, 0, 3200, 1024}, 96};
    const WindowFit fit = fitOnMonitor(right, frame96, {1900, 100});
    EXPECT_EQ(fit.Window.Left, 1980);
    EXPECT_EQ(fit.Window.Right - fit.Window.Left, 1186);
}

TEST(WindowPlacement, aGamesDisplayModeAndBackReturnsTheWindowToItsPlace) {
    WindowPlacement p = placedAtStart();
    const WindowFit during = refit(p, screenOf(800, 600), layoutOf(800, 600), {100, 60});
    EXPECT_EQ(during.Window, (Rect{1, 60, 800, 596}));
    // Windows may move a window the new screen no longer holds: that is not the player's doing.
    windowMoved(p, {0, 0, 799, 536}, layoutOf(800, 600), MoveCause::Moved);
    const WindowFit after = refit(p, screenOf(1400, 900), layoutOf(1400, 900), {0, 0});
    EXPECT_EQ(after.Window, before);
    EXPECT_EQ(after.Scale, dpiScale(96));
}

TEST(WindowPlacement, aMinimisedWindowRestoredDuringTheModeFitsAndReturnsAfter) {
    WindowPlacement p = placedAtStart();
    // Minimised, the fit goes to the restored rectangle; restoring moves the window there.
    const WindowFit during = refit(p, screenOf(1024, 768), layoutOf(1024, 768), {100, 60});
    windowMoved(p, during.Window, layoutOf(1024, 768), MoveCause::Moved);
    EXPECT_EQ(fitOrigin(p, {}).X, 100) << "restoring to our own fit keeps the placement";
    const WindowFit after = refit(p, screenOf(1400, 900), layoutOf(1400, 900), {during.Window.Left, during.Window.Top});
    EXPECT_EQ(after.Window, before);
}

TEST(WindowPlacement, theWindowRestoredAfterTheModeEndedGoesBackToo) {
    WindowPlacement p = placedAtStart();
    refit(p, screenOf(1024, 768), layoutOf(1024, 768), {100, 60});
    const WindowFit after = refit(p, screenOf(1400, 900), layoutOf(1400, 900), {100, 60});
    windowMoved(p, after.Window, layoutOf(1400, 900), MoveCause::Moved); // restored
    EXPECT_EQ(after.Window, before);
    EXPECT_EQ(fitOrigin(p, {}).X, 100);
}

TEST(WindowPlacement, thePlayersOwnMovesArePlacements) {
    WindowPlacement p = placedAtStart();
    windowMoved(p, {200, 40, 1386, 825}, layoutOf(1400, 900), MoveCause::Moved); // another program
    EXPECT_EQ(fitOrigin(p, {}).X, 200);
    // Dragged while the game's mode lasts: the player's choice, whatever the screen.
    refit(p, screenOf(800, 600), layoutOf(800, 600), {200, 40});
    windowMoved(p, {0, 10, 799, 546}, layoutOf(800, 600), MoveCause::PlayerMoved);
    const WindowFit after = refit(p, screenOf(1400, 900), layoutOf(1400, 900), {0, 10});
    EXPECT_EQ(after.Window, (Rect{0, 10, 1186, 795}));
    EXPECT_EQ(after.Scale, dpiScale(96));
    // After the placement is whole again, moves on this display count once more.
    windowMoved(p, {100, 100, 1286, 885}, layoutOf(1400, 900), MoveCause::Moved);
    EXPECT_EQ(fitOrigin(p, {}).X, 100);
}

TEST(WindowPlacement, aMoveBackToTheLastFitAfterThePlayersOwnIsTheirs) {
    WindowPlacement p = placedAtStart();
    refit(p, screenOf(1400, 900), layoutOf(1400, 900), {100, 60}); // a new work area: same place
    windowMoved(p, {0, 0, 1186, 785}, layoutOf(1400, 900), MoveCause::PlayerMoved);
    windowMoved(p, before, layoutOf(1400, 900), MoveCause::Moved);
    EXPECT_EQ(fitOrigin(p, {}).X, 100) << "the fit's rectangle is ours only until the window leaves it";
}

TEST(WindowPlacement, restoredToTheRectangleOurFitSetItKeepsThePlacement) {
    // Left over the screen's right edge; a new work area pulls it inside while it is minimised.
    WindowPlacement p;
    windowMoved(p, {300, 150, 1486, 935}, layoutOf(1400, 900), MoveCause::Given);
    const WindowFit fit = refit(p, screenOf(1400, 900), layoutOf(1400, 900), {300, 150});
    EXPECT_EQ(fit.Window, (Rect{214, 115, 1400, 900}));
    windowMoved(p, fit.Window, layoutOf(1400, 900), MoveCause::Moved); // restored there
    EXPECT_EQ(fitOrigin(p, {}).X, 300) << "the restore went where our fit put it: not the player's";
}

TEST(WindowPlacement, beforeItsFirstPlaceTheFitStartsWhereTheWindowIs) {
    WindowPlacement p;
    EXPECT_EQ(fitOrigin(p, {42, 7}).X, 42);
    EXPECT_EQ(fitOrigin(p, {42, 7}).Y, 7);
    windowMoved(p, {42, 7, 1228, 792}, layoutOf(800, 600), MoveCause::Given);
    EXPECT_TRUE(p.Known);
}

TEST(Workspace, theWorkAreasCornerIsTheOrigin) {
    // The taskbar at the top (40 pixels) and on the left (60) of a monitor at (1920, 0).
    const MonitorArea monitor{{1920, 0, 3840, 1080}, {1980, 40, 3840, 1080}, 96};
    const Rect screen{2100, 200, 3286, 985};
    EXPECT_EQ(toWorkspace(screen, monitor), (Rect{2040, 160, 3226, 945}));
    EXPECT_EQ(fromWorkspace(toWorkspace(screen, monitor), monitor), screen);
    EXPECT_EQ(toWorkspace(screen, screenOf(3840, 1080)), screen) << "no taskbar: the same";
}

TEST(MonitorGoingTo, theMonitorOfTheNewDpiTheWindowReaches) {
    const std::vector<MonitorArea> monitors = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96},
        {{1920, 0, 3840, 1200}, {1920, 0, 3840, 1160}, 144},
        {{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}, 144},
    };
    struct Case {
        int Dpi;
        Rect Window;
        Point Cursor;
        int Expected;
        const char* What;
    };
    const Case cases[] = {
        {144, {1500, 100, 2686, 885}, {1950, 110}, 1, "dragged right: the 144-DPI monitor it overlaps"},
        {144, {-300, 100, 886, 885}, {-10, 110}, 2, "dragged left: the other 144-DPI monitor"},
        {144, {1500, 100, 2686, 885}, {-100, 500}, 1, "the one it overlaps, wherever the cursor is"},
        {144, {200, 100, 1386, 885}, {2000, 500}, 1, "overlapping none at 144: the one under the cursor"},
        {144, {200, 100, 1386, 885}, {500, 500}, 2, "nor under the cursor: the nearest"},
        {96, {1500, 100, 2686, 885}, {2500, 500}, 0, "back to 96: the only monitor at 96"},
        {192, {1500, 100, 2686, 885}, {2500, 500}, -1, "no monitor at that DPI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monitorGoingTo(monitors, c.Dpi, c.Window, c.Cursor), c.Expected) << c.What;
    }
}

} // namespace
