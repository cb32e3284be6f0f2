// The servers page and the server row that both content pages draw.
#include "base/texts.h"
#include "ui/frame.h"
#include "ui/games.h"
#include "ui/number_texts.h"
#include "ui/pages.h"
#include "ui/primitives.h"

namespace {

// Draws the servers page from a View and supplies the server row in two forms, detailed with
// columns or compact with one status line. drawServers paints the headings, then the rows from top
// to bottom, then a card for Counter-Strike 2 only, then the footer. Within a row the dot and the
// texts read the same ServerStatus. The dot tests Queried first and the texts test Online first,
// so the two agree as long as an Online status also has Queried set.
Color statusColor(const ServerStatus& st) {
    if (!st.Queried) {
        return colorOrange;
    }
    return st.Online ? colorGreen : colorRed;
}

void drawColumns(DcHandle dc, const ServerStatus& st, int top) {
    const RowColumns columns = rowColumns(st);
    // Outside data: a value that does not fit ends in an ellipsis, never silently cut.
    textIn(dc, columns.Map, rowMap(top), fontBody, colorText, fmtEllipsis);
    textIn(dc, columns.Players, rowPlayers(top), fontBodyBold, colorText, fmtEllipsis);
    textIn(dc, columns.Ping, rowPing(top), fontBody, colorMuted, fmtEllipsis);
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

void drawHeadings(DcHandle dc, const GameLook& look) {
    textIn(dc, textServersLabel, serversLabel, fontLabel, look.Accent, fmtLeft);
    textIn(dc, look.ServersTitle, serversTitle, fontHeading, colorText, fmtLeft);
    buttonIn(dc, refreshButton, textRefreshButton, false, look.Accent);
    textIn(dc, textColumnServer, columnServer, fontLabel, colorMuted, fmtLeft);
    textIn(dc, textColumnMap, columnMap, fontLabel, colorMuted, fmtLeft);
    textIn(dc, textColumnPlayers, columnPlayers, fontLabel, colorMuted, fmtLeft);
    textIn(dc, textColumnPing, columnPing, fontLabel, colorMuted, fmtLeft);
}

} // namespace

// While a server is not online, the map column carries the state word and the other two hold
// textNone, so old numbers left in the status are not shown.
RowColumns rowColumns(const ServerStatus& st) {
    if (st.Online) {
        return {st.Map, countPairText(st.Players, st.Max), pingText(st.PingMS)};
    }
    return {st.Queried ? textRowOffline : textRowChecking, textNone, textNone};
}

void drawServerRow(DcHandle dc, const Server& s, const ServerStatus& st, int top, bool detailed) {
    // The box is painted first because the dot, texts and button land on top of it.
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

void drawServers(DcHandle dc, const View& view) {
    drawHeadings(dc, gameLook(view.SelectedGame));
    for (size_t k = 0; k < view.Rows.size(); ++k) {
        // Rows and Statuses run in parallel, while servers is indexed by catalogue position. With
        // Rows {3, 5}, k = 1 draws servers[5] with Statuses[1] at the second row's top, so
        // Statuses needs an entry for each row.
        drawServerRow(dc, servers[view.Rows[k]], view.Statuses[k],
                      serverRowTop(static_cast<int>(k)), true);
    }
    if (view.SelectedGame == gameCS2) {
        drawInfoCard(dc);
    }
    drawFooterStatus(dc, view);
}
