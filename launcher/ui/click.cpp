// Click handling: WM_LBUTTONUP → the action of the first element that holds the point.
#include "click.h"

#include "app/state.h"
#include "hit_test.h"
#include "servers/refresh.h"
#include "settings.h"
#include "steam/shell.h"
#include "tools/tool_runner.h"
#include "update/update.h"

namespace {

// Page and game changes are the only ones repainted here; background work repaints itself.
void show(int game, int page) {
    selectedGame = game;
    activePage = page;
    invalidate();
}

} // namespace

void handleClick(int x, int y) {
    ClickAction action = hitTest(x, y, selectedGame, activePage);
    switch (action.Kind) {
    case ClickKind::SelectCS16:
        show(gameCS16, pageOverview);
        break;
    case ClickKind::SelectCS2:
        show(gameCS2, pageOverview);
        break;
    case ClickKind::ShowOverview:
        show(selectedGame, pageOverview);
        break;
    case ClickKind::ShowServers:
        show(selectedGame, pageServers);
        break;
    case ClickKind::ShowTools:
        show(selectedGame, pageTools);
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
