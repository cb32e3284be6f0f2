// The overview page: the selected game's heading, launch panel, statistics and quick connect.
#include <shared_mutex>

#include "app/state.h"
#include "draw_rect.h"
#include "frame.h"
#include "games.h"
#include "pages.h"
#include "servers/catalogue.h"
#include "texts.h"

namespace {

void drawHeading(DcHandle dc, const GameLook& look) {
    textIn(dc, textOverview, pageLabel, fontLabel, look.Accent, fmtLeft);
    drawGameIcon(dc, overviewIcon.Left, overviewIcon.Top, overviewIcon.Right,
                 overviewIcon.Bottom, selectedGame, true, look.Accent);
    textIn(dc, look.Name, overviewTitle, fontHeading, colorText, fmtLeft);
    textIn(dc, look.Description, overviewDescription, fontBody, colorMuted, fmtEllipsis);
}

void drawLaunchPanel(DcHandle dc, const GameLook& look) {
    roundBoxIn(dc, launchPanel, launchPanelCorner, colorPanel, colorBorder);
    roundBoxIn(dc, appBadge, appBadgeCorner, colorCardHi, look.Accent);
    textIn(dc, look.AppBadge, appBadge, fontLabel, colorText, fmtCenter);
    textIn(dc, textLaunchNoteTitle, launchNoteTitle, fontBodyBold, colorText, fmtLeft);
    textIn(dc, textLaunchNote, launchNote, fontSmall, colorMuted, fmtEllipsis);
    buttonIn(dc, launchButton, look.LaunchLabel, true, look.Accent);
}

struct StatCard {
    const char* Label;
    std::string Value;
    const char* Note;
};

void drawStatistics(DcHandle dc, const StatusSummary& summary, size_t serverCount) {
    const StatCard cards[statCardCount] = {
        {textStatServersLabel, countPairText(summary.Online, static_cast<int64_t>(serverCount)),
         textStatServersNote},
        {textStatPlayersLabel, countPairText(summary.Players, summary.Max), textStatPlayersNote},
        {textStatPingLabel, averagePingText(summary.AveragePing), textStatPingNote},
    };
    for (int k = 0; k < statCardCount; ++k) {
        roundBoxIn(dc, statCard(k), panelCorner, colorPanel, colorBorder);
        textIn(dc, cards[k].Label, statCardLabel(k), fontLabel, colorMuted, fmtLeft);
        textIn(dc, cards[k].Value, statCardValue(k), fontHeading, colorText, fmtLeft);
        textIn(dc, cards[k].Note, statCardNote(k), fontSmall, colorMuted, fmtLeft);
    }
}

void drawInfoCard(DcHandle dc) {
    roundBoxIn(dc, overviewInfoCard, panelCorner, colorPanel, colorBorder);
    textIn(dc, textOverviewInfoTitle, overviewInfoTitle, fontBodyBold, colorText, fmtLeft);
    textIn(dc, textOverviewInfoText, overviewInfoText, fontSmall, colorMuted, fmtEllipsis);
}

} // namespace

void drawOverview(DcHandle dc) {
    const GameLook& look = gameLook(selectedGame);
    drawHeading(dc, look);
    drawLaunchPanel(dc, look);

    // The summary takes the read lock on its own; it must be released before the rows take
    // theirs, since a shared_mutex must not be locked twice by one thread.
    StatusSummary summary = statusSummary(selectedGame);
    std::vector<int64_t> list = serverIndices(selectedGame);
    drawStatistics(dc, summary, list.size());

    textIn(dc, textQuickConnect, quickHeading, fontLabel, look.Accent, fmtLeft);
    std::shared_lock lock(statusLock);
    for (int l = 0; l < look.QuickRowLimit && l < static_cast<int>(list.size()); ++l) {
        drawServerRow(dc, list[l], quickRowTop(l), false);
    }
    if (selectedGame == gameCS2) {
        drawInfoCard(dc);
    }
    drawFooterStatus(dc);
}
