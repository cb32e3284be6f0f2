// Click handling: the view of the moment, its hit test, and the action it names.
#include "ui/click.h"

#include "base/settings.h"
#include "base/shell.h"
#include "base/state.h"
#include "servers/refresh.h"
#include "steam/shell_actions.h"
#include "tools/tool_runner.h"
#include "ui/view.h"
#include "update/update.h"

void showGamePage(Game game, Page page) {
    selectedGame = game;
    activePage = pageFor(game, page);
    // Page and game changes are the only ones repainted here; background work repaints itself.
    invalidate();
}

void handleClick(int x, int y) {
    performClick(hitTest(x, y, buildView()));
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
