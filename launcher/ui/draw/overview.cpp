// The overview page: the selected game's heading, launch panel, statistics and quick connect.
#include "base/texts.h"
#include "ui/draw/frame.h"
#include "ui/draw/pages.h"
#include "ui/draw/primitives.h"
#include "ui/view/content.h"
#include "ui/view/games.h"
#include "ui/view/number_texts.h"

namespace {

void drawHeading(DcHandle dc, Game game, Color accent) {
    textIn(dc, textOverview, pageLabel, Font::Label, accent, fmtLeft);
    drawGameIcon(dc, overviewIcon.Left, overviewIcon.Top, overviewIcon.Right,
                 overviewIcon.Bottom, game, true, accent);
    textIn(dc, gameLook(game).Name, overviewTitle, Font::Heading, colorText, fmtLeft);
    textIn(dc, gameLook(game).Description, overviewDescription, Font::Body, colorMuted, fmtEllipsis);
}

void drawLaunchPanel(DcHandle dc, Game game, Color accent, const Elements& list) {
    roundBoxIn(dc, launchPanel, launchPanelCorner, colorPanel, colorBorder);
    roundBoxIn(dc, appBadge, appBadgeCorner, colorCardHi, accent);
    textIn(dc, appBadgeText(game), appBadge, Font::Label, colorText, fmtCenter);
    textIn(dc, textLaunchNoteTitle, launchNoteTitle, Font::BodyBold, colorText, fmtLeft);
    textIn(dc, textLaunchNote, launchNote, Font::Small, colorMuted, fmtEllipsis);
    for (const Element& e : elementsOf(list, ElementKind::LaunchButton)) {
        buttonIn(dc, e.Area, e.Label, true, accent);
    }
}

void drawStatistics(DcHandle dc, const View& view, const Elements& list) {
    const auto cards = statCards(view);
    for (const Element& e : elementsOf(list, ElementKind::StatCard)) {
        const int k = e.Slot;
        const StatCard& card = cards[static_cast<size_t>(k)];
        roundBoxIn(dc, e.Area, panelCorner, colorPanel, colorBorder);
        textIn(dc, card.Label, statCardLabel(k), Font::Label, colorMuted, fmtLeft);
        textIn(dc, card.Value, statCardValue(k), Font::Heading, colorText, fmtEllipsis);
        textIn(dc, card.Note, statCardNote(k), Font::Small, colorMuted, fmtLeft);
    }
}

void drawOverviewInfoCard(DcHandle dc) {
    roundBoxIn(dc, overviewInfoCard, panelCorner, colorPanel, colorBorder);
    textIn(dc, textOverviewInfoTitle, overviewInfoTitle, Font::BodyBold, colorText, fmtLeft);
    textIn(dc, textOverviewInfoText, overviewInfoText, Font::Small, colorMuted, fmtEllipsis);
}

} // namespace

void drawOverview(DcHandle dc, const View& view, const Elements& list) {
    const Color accent = gameAccent(view.SelectedGame);
    drawHeading(dc, view.SelectedGame, accent);
    drawLaunchPanel(dc, view.SelectedGame, accent, list);
    drawStatistics(dc, view, list);
    textIn(dc, textQuickConnect, quickHeading, Font::Label, accent, fmtLeft);
    drawServerRows(dc, view, list, false);
    if (view.SelectedGame == gameCS2) {
        drawOverviewInfoCard(dc);
    }
    drawFooterStatus(dc, list);
}
