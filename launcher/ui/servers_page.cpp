// The servers page and the server row that both content pages draw.
#include <shared_mutex>

#include "app/state.h"
#include "draw_rect.h"
#include "frame.h"
#include "games.h"
#include "pages.h"
#include "servers/catalogue.h"
#include "texts.h"

namespace {

Color statusColor(const ServerStatus& st) {
    if (!st.Queried) {
        return colorOrange;
    }
    return st.Online ? colorGreen : colorRed;
}

void drawColumns(DcHandle dc, const ServerStatus& st, int top) {
    std::string map = textRowChecking;
    std::string players = textNone;
    std::string ping = textNone;
    if (st.Online) {
        map = st.Map;
        players = countPairText(st.Players, st.Max);
        ping = pingText(st.PingMS);
    } else if (st.Queried) {
        map = textRowOffline;
    }
    textIn(dc, map, rowMap(top), fontBody, colorText, fmtEllipsis);
    textIn(dc, players, rowPlayers(top), fontBodyBold, colorText, fmtLeft);
    textIn(dc, ping, rowPing(top), fontBody, colorMuted, fmtLeft);
}

std::string compactLine(const ServerStatus& st) {
    if (st.Online) {
        return compactOnlineText(st.Map, st.Players, st.Max, st.PingMS);
    }
    return st.Queried ? textRowOfflineLine : textRowCheckingLine;
}

void drawInfoCard(DcHandle dc) {
    roundBoxIn(dc, serversInfoCard, panelCorner, colorPanel, colorBorder);
    textIn(dc, textServersInfoTitle, serversInfoTitle, fontBodyBold, colorText, fmtLeft);
    textIn(dc, textServersInfoText, serversInfoText, fontSmall, colorMuted, fmtEllipsis);
}

void drawHeadings(DcHandle dc) {
    const GameLook& look = gameLook(selectedGame);
    textIn(dc, textServersLabel, serversLabel, fontLabel, look.Accent, fmtLeft);
    textIn(dc, look.ServersTitle, serversTitle, fontHeading, colorText, fmtLeft);
    buttonIn(dc, refreshButton, textRefreshButton, false, look.Accent);
    textIn(dc, textColumnServer, columnServer, fontLabel, colorMuted, fmtLeft);
    textIn(dc, textColumnMap, columnMap, fontLabel, colorMuted, fmtLeft);
    textIn(dc, textColumnPlayers, columnPlayers, fontLabel, colorMuted, fmtLeft);
    textIn(dc, textColumnPing, columnPing, fontLabel, colorMuted, fmtLeft);
}

} // namespace

void drawServerRow(DcHandle dc, int64_t index, int top, bool detailed) {
    const Server& s = servers[index];
    const ServerStatus& st = statuses[index];
    roundBoxIn(dc, rowBox(top), rowCorner, colorPanel, colorBorder);
    dotAt(dc, rowDot(top), statusColor(st));
    textIn(dc, s.Name, rowName(top), fontBodyBold, colorText, fmtEllipsis);
    textIn(dc, addressText(s.Host, s.Port), rowAddress(top), fontSmall, colorMuted, fmtLeft);
    if (detailed) {
        drawColumns(dc, st, top);
    } else {
        textIn(dc, compactLine(st), rowStatusLine(top), fontSmall, colorMuted, fmtEllipsis);
    }
    // The server's own game colours its button, whichever game the page shows.
    buttonIn(dc, connectButton(top), textConnect, true, gameLook(s.Game).Accent);
}

void drawServers(DcHandle dc) {
    drawHeadings(dc);
    std::vector<int64_t> list = serverIndices(selectedGame);
    // Held until after the footer: every row of one paint shows the same refresh.
    std::shared_lock lock(statusLock);
    for (size_t k = 0; k < list.size(); ++k) {
        drawServerRow(dc, list[k], serverRowTop(static_cast<int>(k)), true);
    }
    if (selectedGame == gameCS2) {
        drawInfoCard(dc);
    }
    drawFooterStatus(dc);
}
