// The window's actions.
#include "ui/input/actions.h"

#include "base/repaint.h"
#include "base/settings.h"
#include "base/shell.h"
#include "servers/refresh.h"
#include "steam/shell_actions.h"
#include "tools/tool_runner.h"
#include "ui/input/focus.h"
#include "ui/input/player_card.h"
#include "ui/input/waiting.h"
#include "ui/view/elements.h"
#include "update/update.h"

void showGamePage(WindowState& state, const SharedCopy& shared, Game game, Page page) {
    hideCard(state, shared);
    state.SelectedGame = game;
    state.ActivePage = pageFor(game, page);
    // Page and game changes are the only ones repainted here; background work repaints itself.
    invalidate();
    keepFocusShown(state, shared);
}

void performAction(WindowState& state, const SharedCopy& shared, const Action& action) {
    switch (action.Kind) {
    case ActionKind::SelectCS16:
        showGamePage(state, shared, gameCS16, pageOverview);
        break;
    case ActionKind::SelectCS2:
        showGamePage(state, shared, gameCS2, pageOverview);
        break;
    case ActionKind::ShowOverview:
        showGamePage(state, shared, state.SelectedGame, pageOverview);
        break;
    case ActionKind::ShowServers:
        showGamePage(state, shared, state.SelectedGame, pageServers);
        break;
    case ActionKind::ShowTools:
        showGamePage(state, shared, state.SelectedGame, pageTools);
        break;
    case ActionKind::OpenSite:
        openURI(siteRootURL);
        break;
    case ActionKind::UpdateClick:
        handleUpdateClick();
        break;
    case ActionKind::Launch:
        launchGame(state.SelectedGame);
        break;
    case ActionKind::Connect:
        joinServer(state, shared, action.Index);
        break;
    case ActionKind::CancelWait:
        cancelSlotWait(state, shared, action.Index);
        break;
    case ActionKind::Refresh:
        startRefresh();
        break;
    case ActionKind::RepairTAB:
        repairTAB();
        break;
    case ActionKind::CheckClient:
        checkClient();
        break;
    case ActionKind::OpenFolder:
        openCS16Folder();
        break;
    case ActionKind::OpenDownloads:
        openURI(downloadsPageURL);
        break;
    case ActionKind::None:
        break;
    }
}

void performShownAction(WindowState& state, const SharedCopy& shared, const Action& action) {
    if (isShownButton(elements(windowView(state, shared)), action)) {
        performAction(state, shared, action);
    }
}
