// Click handling: the view of the moment, its hit test, and the action it names.
#include "ui/click.h"

#include <cstdlib>

#include "base/settings.h"
#include "base/shell.h"
#include "base/state.h"
#include "servers/refresh.h"
#include "steam/shell_actions.h"
#include "tools/tool_runner.h"
#include "ui/focus.h"
#include "ui/view.h"
#include "update/update.h"

void showGamePage(Game game, Page page) {
    selectedGame = game;
    activePage = pageFor(game, page);
    // Page and game changes are the only ones repainted here; background work repaints itself.
    invalidate();
    keepFocusShown();
}

namespace {

ClickTracker windowClicks; // UI thread only

bool withinDoubleClick(const ClickTracker& t, const ClickAction& target, int x, int y,
                       int64_t timeMS, const DoubleClickLimits& limits) {
    return t.HasLast && t.LastOn == target && timeMS - t.LastMS <= limits.TimeMS &&
           2 * std::abs(x - t.LastX) <= limits.Width && 2 * std::abs(y - t.LastY) <= limits.Height;
}

} // namespace

void pressOn(ClickTracker& tracker, const ClickAction& target, int x, int y, int64_t timeMS,
             const DoubleClickLimits& limits) {
    tracker.Pressed = true;
    tracker.Repeat = target.Kind != ClickKind::None &&
                     withinDoubleClick(tracker, target, x, y, timeMS, limits);
    tracker.PressedOn = target;
    tracker.PressMS = timeMS;
    tracker.PressX = x;
    tracker.PressY = y;
}

ClickAction releaseOn(ClickTracker& tracker, const ClickAction& target) {
    bool acts = tracker.Pressed && !tracker.Repeat && target == tracker.PressedOn &&
                target.Kind != ClickKind::None;
    if (acts) {
        tracker.HasLast = true;
        tracker.LastOn = target;
        tracker.LastMS = tracker.PressMS;
        tracker.LastX = tracker.PressX;
        tracker.LastY = tracker.PressY;
    }
    tracker.Pressed = false;
    tracker.Repeat = false;
    return acts ? target : ClickAction{};
}

void cancelPress(ClickTracker& tracker) {
    tracker.Pressed = false;
    tracker.Repeat = false;
}

void handlePress(int x, int y, int64_t timeMS, const DoubleClickLimits& limits) {
    ClickAction target = hitTest(x, y, buildView());
    focusOnPress(target);
    pressOn(windowClicks, target, x, y, timeMS, limits);
}

ClickAction completeClick(int x, int y) {
    return releaseOn(windowClicks, hitTest(x, y, buildView()));
}

void cancelClick() {
    cancelPress(windowClicks);
}

void handleClick(int x, int y) {
    performClick(completeClick(x, y));
}

void performClick(const ClickAction& action) {
    switch (action.Kind) {
    case ClickKind::SelectCS16:
        showGamePage(gameCS16, pageOverview);
        break;
    case ClickKind::SelectCS2:
        showGamePage(gameCS2, pageOverview);
        break;
    case ClickKind::ShowOverview:
        showGamePage(selectedGame, pageOverview);
        break;
    case ClickKind::ShowServers:
        showGamePage(selectedGame, pageServers);
        break;
    case ClickKind::ShowTools:
        showGamePage(selectedGame, pageTools);
        break;
    case ClickKind::OpenSite:
        openURI(siteRootURL);
        break;
    case ClickKind::UpdateClick:
        handleUpdateClick();
        break;
    case ClickKind::Launch:
        launchSelectedGame();
        break;
    case ClickKind::Connect:
        connectServer(action.Index);
        break;
    case ClickKind::Refresh:
        startRefresh();
        break;
    case ClickKind::RepairTAB:
        repairTAB();
        break;
    case ClickKind::CheckClient:
        checkClient();
        break;
    case ClickKind::OpenFolder:
        openCS16Folder();
        break;
    case ClickKind::OpenDownloads:
        openURI(downloadsPageURL);
        break;
    case ClickKind::None:
        break;
    }
}
