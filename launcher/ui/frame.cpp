// The frame around the pages: header, sidebar and footer line.
#include "ui/frame.h"

#include "base/settings.h"
#include "base/texts.h"
#include "ui/focus.h"
#include "ui/games.h"
#include "ui/number_texts.h"
#include "ui/pages.h"
#include "ui/primitives.h"
#include "update/version.h"

namespace {

// The update state's own colour; the button is always drawn inactive, so it does not show.
Color updateAccent(UpdateState state) {
    if (state == updateUpToDate) {
        return colorGreen;
    }
    if (state == updateAvailable) {
        return colorOrange;
    }
    return colorBlueDark;
}

void drawPage(DcHandle dc, const View& view) {
    switch (view.ActivePage) {
    case pageServers:
        drawServers(dc, view);
        break;
    case pageTools:
        drawTools(dc, view);
        break;
    case pageOverview:
        drawOverview(dc, view);
        break;
    }
}

void drawGameCards(DcHandle dc, const View& view) {
    for (Game game : {gameCS16, gameCS2}) {
        const Rect& r = game == gameCS2 ? cardCS2 : cardCS16;
        const GameLook& look = gameLook(game);
        gameCard(dc, r.Left, r.Top, r.Right, r.Bottom, look.Name, look.CardSubtitle, game,
                 view.SelectedGame == game, look.Accent);
    }
}

void drawMenu(DcHandle dc, const View& view) {
    Color accent = gameLook(view.SelectedGame).Accent;
    textIn(dc, textMenuLabel, sidebarMenuLabel, fontLabel, colorMuted, fmtLeft);
    buttonIn(dc, menuOverview, textOverview, view.ActivePage == pageOverview, accent);
    auto count = static_cast<int64_t>(view.Rows.size());
    buttonIn(dc, menuServers, serversMenuLabel(count), view.ActivePage == pageServers, accent);
    if (view.SelectedGame == gameCS16) {
        buttonIn(dc, menuTools, textMenuTools, view.ActivePage == pageTools, accent);
    }
    buttonIn(dc, menuWeb, textMenuWeb, false, accent);
}

void drawGameStatus(DcHandle dc, const View& view) {
    textIn(dc, textStatusLabel, sidebarStatusLabel, fontLabel, colorMuted, fmtLeft);
    bool cs16 = view.SelectedGame == gameCS16;
    bool found = !(cs16 ? view.Paths.CS16 : view.Paths.CS2).empty();
    const GameLook& look = gameLook(view.SelectedGame);
    dotAt(dc, sidebarStatusDot, foundColor(found));
    textIn(dc, found ? look.Installed : look.NotFound, sidebarStatusText, fontSmall, colorText,
           fmtLeft);
}

// Drawn last, over the target's own panel: the text colour stands out on every fill around a
// target in both games' themes.
void drawFocusMark(DcHandle dc, const View& view) {
    std::vector<ClickTarget> order = focusOrder(view);
    if (!view.FocusCues || view.FocusIndex < 0 || static_cast<size_t>(view.FocusIndex) >= order.size()) {
        return;
    }
    const Rect r = focusRing(order[static_cast<size_t>(view.FocusIndex)].Area);
    ring(dc, r.Left, r.Top, r.Right, r.Bottom, focusRingCorner, focusRingWidth, colorText);
}

} // namespace

void drawFrame(DcHandle dc, const View& view, int width, int height) {
    fillRect(dc, 0, 0, width, height, colorBg);
    drawHeader(dc, view);
    drawSidebar(dc, view);
    drawPage(dc, view);
    drawFocusMark(dc, view);
}

void drawHeader(DcHandle dc, const View& view) {
    fillRectIn(dc, headerBand, colorHeader);
    fillRectIn(dc, headerRule, colorOrange);
    crosshair(dc, logoCentre.X, logoCentre.Y);
    textIn(dc, textBrandTitle, headerTitle, fontTitle, colorText, fmtLeft);
    textIn(dc, textBrandSubtitle, headerSubtitle, fontLabel, colorOrange, fmtLeft);
    roundBoxIn(dc, steamBox, steamBoxCorner, colorCard, colorBorder);
    bool steamFound = !view.Paths.Steam.empty();
    dotAt(dc, steamDot, foundColor(steamFound));
    textIn(dc, steamFound ? textSteamReady : textSteamMissing, steamText, fontLabel, colorText,
           fmtEllipsis);
}

void drawSidebar(DcHandle dc, const View& view) {
    roundBoxIn(dc, sidebarPanel, sidebarCorner, colorPanel, colorBorder);
    textIn(dc, textGamesLabel, sidebarGamesLabel, fontLabel, colorOrange, fmtLeft);
    drawGameCards(dc, view);
    drawMenu(dc, view);
    drawGameStatus(dc, view);
    textIn(dc, textSidebarNote, sidebarNote, fontSmall, colorMuted, fmtLeft);
    // The label may carry the manifest's version: cut with an ellipsis rather than silently.
    buttonIn(dc, sidebarUpdate, updateButton(view), false, updateAccent(view.Update),
             fmtCenterEllipsis);
}

void drawFooterStatus(DcHandle dc, const View& view) {
    textIn(dc, view.Refreshing ? textRefreshRunning : textRefreshIdle, footerNotice, fontSmall,
           view.Refreshing ? colorOrange : colorGreen, fmtLeft);
    textIn(dc, textCredit, footerCredit, fontSmall, colorMuted, fmtRight);
}

std::string updateButton(const View& view) {
    std::string version = std::string("v") + appVersion;
    switch (view.Update) {
    case updateChecking:
        return textUpdateChecking;
    case updateUpToDate:
        return version + textUpdateUpToDate;
    case updateAvailable:
        return textUpdateAvailable + std::string(shownVersion(view.LatestVersion));
    case updateFailed:
        return version + textUpdateFailed;
    case updateIdle:
        break;
    }
    return version + textUpdateIdle;
}

Color foundColor(bool found) {
    return found ? colorGreen : colorOrange;
}
