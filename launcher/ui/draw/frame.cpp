// The frame around the pages: header, sidebar, footer line and the focus mark.
#include "ui/draw/frame.h"

#include "base/texts.h"
#include "ui/draw/pages.h"
#include "ui/draw/primitives.h"
#include "ui/view/games.h"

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

void drawPage(DcHandle dc, const View& view, const Elements& list) {
    switch (view.ActivePage) {
    case pageServers:
        drawServers(dc, view, list);
        break;
    case pageTools:
        drawTools(dc, list);
        break;
    case pageOverview:
        drawOverview(dc, view, list);
        break;
    }
}

void drawSteamStatus(DcHandle dc, const Element& e) {
    roundBoxIn(dc, e.Area, steamBoxCorner, colorCard, colorBorder);
    dotAt(dc, steamDot, foundColor(e.Active));
    textIn(dc, e.Label, steamText, Font::Label, colorText, fmtEllipsis);
}

void drawGameCard(DcHandle dc, const Element& e) {
    const Game game = static_cast<Game>(e.Slot);
    const Rect& r = e.Area;
    gameCard(dc, r.Left, r.Top, r.Right, r.Bottom, e.Label, gameLook(game).CardSubtitle, game,
             e.Active, gameAccent(game));
}

void drawMenu(DcHandle dc, const View& view, const Elements& list) {
    textIn(dc, textMenuLabel, sidebarMenuLabel, Font::Label, colorMuted, fmtLeft);
    for (const Element& e : elementsOf(list, ElementKind::MenuButton)) {
        buttonIn(dc, e.Area, e.Label, e.Active, gameAccent(view.SelectedGame));
    }
}

void drawGameStatus(DcHandle dc, const Elements& list) {
    textIn(dc, textStatusLabel, sidebarStatusLabel, Font::Label, colorMuted, fmtLeft);
    for (const Element& e : elementsOf(list, ElementKind::GameStatus)) {
        dotAt(dc, sidebarStatusDot, foundColor(e.Active));
        textIn(dc, e.Label, e.Area, Font::Small, colorText, fmtLeft);
    }
}

} // namespace

void drawFrame(DcHandle dc, const View& view, int width, int height) {
    const Elements list = elements(view);
    fillRect(dc, 0, 0, width, height, colorBg);
    drawHeader(dc, list);
    drawSidebar(dc, view, list);
    drawPage(dc, view, list);
    drawPlayerCard(dc, view, list);
    drawFocusMark(dc, view, list);
}

void drawHeader(DcHandle dc, const Elements& list) {
    fillRectIn(dc, headerBand, colorHeader);
    fillRectIn(dc, headerRule, colorOrange);
    crosshair(dc, logoCentre.X, logoCentre.Y);
    textIn(dc, textBrandTitle, headerTitle, Font::Title, colorText, fmtLeft);
    textIn(dc, textBrandSubtitle, headerSubtitle, Font::Label, colorOrange, fmtLeft);
    for (const Element& e : elementsOf(list, ElementKind::SteamStatus)) drawSteamStatus(dc, e);
}

void drawSidebar(DcHandle dc, const View& view, const Elements& list) {
    roundBoxIn(dc, sidebarPanel, sidebarCorner, colorPanel, colorBorder);
    textIn(dc, textGamesLabel, sidebarGamesLabel, Font::Label, colorOrange, fmtLeft);
    for (const Element& e : elementsOf(list, ElementKind::GameCard)) drawGameCard(dc, e);
    drawMenu(dc, view, list);
    drawGameStatus(dc, list);
    textIn(dc, textSidebarNote, sidebarNote, Font::Small, colorMuted, fmtLeft);
    // The label may carry the manifest's version: cut with an ellipsis rather than silently.
    for (const Element& e : elementsOf(list, ElementKind::UpdateButton)) {
        buttonIn(dc, e.Area, e.Label, false, updateAccent(view.Update), fmtCenterEllipsis);
    }
}

void drawFooterStatus(DcHandle dc, const Elements& list) {
    for (const Element& e : elementsOf(list, ElementKind::FooterStatus)) {
        textIn(dc, e.Label, e.Area, Font::Small, e.Active ? colorOrange : colorGreen, fmtLeft);
    }
    textIn(dc, textCredit, footerCredit, Font::Small, colorMuted, fmtRight);
}

// Drawn last, over the target's own panel: the text colour stands out on every fill around a
// target in both games' themes.
void drawFocusMark(DcHandle dc, const View& view, const Elements& list) {
    if (!view.FocusCues) return;
    for (const Element& e : list) {
        if (!e.Focused) continue;
        const Rect r = focusRing(e.Area);
        ring(dc, r.Left, r.Top, r.Right, r.Bottom, focusRingCorner, focusRingWidth, colorText);
    }
}

Color foundColor(bool found) {
    return found ? colorGreen : colorOrange;
}
