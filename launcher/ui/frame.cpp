// The frame around the pages: header, sidebar and footer line, and the page rule.
#include "frame.h"

#include "app/state.h"
#include "draw_rect.h"
#include "games.h"
#include "pages.h"
#include "servers/catalogue.h"
#include "settings.h"
#include "texts.h"

namespace {

std::string updateLabel(const UpdateSnapshot& update) {
    std::string version = std::string("v") + appVersion;
    switch (update.State) {
    case updateChecking:
        return textUpdateChecking;
    case updateUpToDate:
        return version + textUpdateUpToDate;
    case updateAvailable:
        return textUpdateAvailable + update.Manifest.LatestVersion; // unchanged, not trimmed
    case updateFailed:
        return version + textUpdateFailed;
    default:
        return version + textUpdateIdle;
    }
}

// The update state's own colour; the button is always drawn inactive, so it does not show.
Color updateAccent(int state) {
    if (state == updateUpToDate) {
        return colorGreen;
    }
    if (state == updateAvailable) {
        return colorOrange;
    }
    return colorBlueDark;
}

void drawPage(DcHandle dc) {
    if (activePage == pageServers) {
        drawServers(dc);
    } else if (activePage == pageTools && selectedGame == gameCS16) {
        drawTools(dc);
    } else {
        // The tools page exists only for Counter-Strike 1.6; no click leads here with CS2.
        if (activePage == pageTools) {
            activePage = pageOverview;
        }
        drawOverview(dc);
    }
}

void drawGameCards(DcHandle dc) {
    const Rect cards[] = {cardCS16, cardCS2};
    for (int game : {gameCS16, gameCS2}) {
        const Rect& r = cards[game];
        const GameLook& look = gameLook(game);
        gameCard(dc, r.Left, r.Top, r.Right, r.Bottom, look.Name, look.CardSubtitle, game,
                 selectedGame == game, look.Accent);
    }
}

void drawMenu(DcHandle dc) {
    Color accent = gameLook(selectedGame).Accent;
    textIn(dc, textMenuLabel, sidebarMenuLabel, fontLabel, colorMuted, fmtLeft);
    buttonIn(dc, menuOverview, textOverview, activePage == pageOverview, accent);
    auto count = static_cast<int64_t>(serverIndices(selectedGame).size());
    buttonIn(dc, menuServers, serversMenuLabel(count), activePage == pageServers, accent);
    if (selectedGame == gameCS16) {
        buttonIn(dc, menuTools, textMenuTools, activePage == pageTools, accent);
    }
    buttonIn(dc, menuWeb, textMenuWeb, false, accent);
}

void drawGameStatus(DcHandle dc) {
    textIn(dc, textStatusLabel, sidebarStatusLabel, fontLabel, colorMuted, fmtLeft);
    DetectedPaths paths = getDetectedPaths();
    bool cs16 = selectedGame == gameCS16;
    bool found = !(cs16 ? paths.CS16 : paths.CS2).empty();
    const GameLook& look = cs16 ? lookCS16 : lookCS2;
    dotAt(dc, sidebarStatusDot, mapBoolColor(found));
    textIn(dc, found ? look.Installed : look.NotFound, sidebarStatusText, fontSmall, colorText,
           fmtLeft);
}

} // namespace

void drawFrame(DcHandle dc, int width, int height) {
    fillRect(dc, 0, 0, width, height, colorBg);
    drawHeader(dc);
    drawSidebar(dc);
    drawPage(dc);
}

void drawHeader(DcHandle dc) {
    fillRectIn(dc, headerBand, colorHeader);
    fillRectIn(dc, headerRule, colorOrange);
    crosshair(dc, logoCentre.X, logoCentre.Y);
    textIn(dc, textBrandTitle, headerTitle, fontTitle, colorText, fmtLeft);
    textIn(dc, textBrandSubtitle, headerSubtitle, fontLabel, colorOrange, fmtLeft);
    roundBoxIn(dc, steamBox, steamBoxCorner, colorCard, colorBorder);
    bool steamFound = !getDetectedPaths().Steam.empty();
    dotAt(dc, steamDot, mapBoolColor(steamFound));
    textIn(dc, steamFound ? textSteamReady : textSteamMissing, steamText, fontLabel, colorText,
           fmtEllipsis);
}

void drawSidebar(DcHandle dc) {
    roundBoxIn(dc, sidebarPanel, sidebarCorner, colorPanel, colorBorder);
    textIn(dc, textGamesLabel, sidebarGamesLabel, fontLabel, colorOrange, fmtLeft);
    drawGameCards(dc);
    drawMenu(dc);
    drawGameStatus(dc);
    textIn(dc, textSidebarNote, sidebarNote, fontSmall, colorMuted, fmtLeft);
    UpdateSnapshot update = getUpdateState();
    buttonIn(dc, sidebarUpdate, updateLabel(update), false, updateAccent(update.State));
}

void drawFooterStatus(DcHandle dc) {
    bool running = refreshRunning.load(); // once: notice text and colour must agree
    textIn(dc, running ? textRefreshRunning : textRefreshIdle, footerNotice, fontSmall,
           running ? colorOrange : colorGreen, fmtLeft);
    textIn(dc, textCredit, footerCredit, fontSmall, colorMuted, fmtRight);
}

std::string updateButton() {
    return updateLabel(getUpdateState());
}

Color mapBoolColor(bool flag) {
    return flag ? colorGreen : colorOrange;
}
