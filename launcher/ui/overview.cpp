// The overview page: the selected game's heading, launch panel, statistics and quick connect.
#include "base/texts.h"
#include "ui/frame.h"
#include "ui/games.h"
#include "ui/number_texts.h"
#include "ui/pages.h"
#include "ui/primitives.h"

namespace {

void drawHeading(DcHandle dc, Game game, const GameLook& look) {
    textIn(dc, textOverview, pageLabel, fontLabel, look.Accent, fmtLeft);
    drawGameIcon(dc, overviewIcon.Left, overviewIcon.Top, overviewIcon.Right,
                 overviewIcon.Bottom, game, true, look.Accent);
    textIn(dc, look.Name, overviewTitle, fontHeading, colorText, fmtLeft);
    textIn(dc, look.Description, overviewDescription, fontBody, colorMuted, fmtEllipsis);
}

void drawLaunchPanel(DcHandle dc, Game game, const GameLook& look) {
    roundBoxIn(dc, launchPanel, launchPanelCorner, colorPanel, colorBorder);
    roundBoxIn(dc, appBadge, appBadgeCorner, colorCardHi, look.Accent);
    textIn(dc, appBadgeText(game), appBadge, fontLabel, colorText, fmtCenter);
    textIn(dc, textLaunchNoteTitle, launchNoteTitle, fontBodyBold, colorText, fmtLeft);
    textIn(dc, textLaunchNote, launchNote, fontSmall, colorMuted, fmtEllipsis);
    buttonIn(dc, launchButton, look.LaunchLabel, true, look.Accent);
}

void drawStatistics(DcHandle dc, const View& view) {
    const std::array<StatCard, statCardCount> cards = statCards(view);
    for (int k = 0; k < statCardCount; ++k) {
        roundBoxIn(dc, statCard(k), panelCorner, colorPanel, colorBorder);
        textIn(dc, cards[k].Label, statCardLabel(k), fontLabel, colorMuted, fmtLeft);
        textIn(dc, cards[k].Value, statCardValue(k), fontHeading, colorText, fmtEllipsis);
        textIn(dc, cards[k].Note, statCardNote(k), fontSmall, colorMuted, fmtLeft);
    }
}

void drawInfoCard(DcHandle dc) {
    roundBoxIn(dc, overviewInfoCard, panelCorner, colorPanel, colorBorder);
    textIn(dc, textOverviewInfoTitle, overviewInfoTitle, fontBodyBold, colorText, fmtLeft);
    textIn(dc, textOverviewInfoText, overviewInfoText, fontSmall, colorMuted, fmtEllipsis);
}

} // namespace

std::array<StatCard, statCardCount> statCards(const View& view) {
    const StatusSummary& summary = view.Summary;
    return {{
        {textStatServersLabel, countPairText(summary.Online, static_cast<int64_t>(view.Rows.size())),
         textStatServersNote},
        {textStatPlayersLabel, countPairText(summary.Players, summary.Max), textStatPlayersNote},
        {textStatPingLabel, averagePingText(summary.AveragePing), textStatPingNote},
    }};
}

void drawOverview(DcHandle dc, const View& view) {
    const GameLook& look = gameLook(view.SelectedGame);
    drawHeading(dc, view.SelectedGame, look);
    drawLaunchPanel(dc, view.SelectedGame, look);
    drawStatistics(dc, view);
    textIn(dc, textQuickConnect, quickHeading, fontLabel, look.Accent, fmtLeft);
    for (int l = 0; l < look.QuickRowLimit && l < static_cast<int>(view.Rows.size()); ++l) {
        drawServerRow(dc, servers[view.Rows[l]], view.Statuses[l], quickRowTop(l), false);
    }
    if (view.SelectedGame == gameCS2) {
        drawInfoCard(dc);
    }
    drawFooterStatus(dc, view);
}
