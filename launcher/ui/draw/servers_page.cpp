// The servers page and the server rows that both content pages draw.
#include "base/texts.h"
#include "ui/draw/frame.h"
#include "ui/draw/pages.h"
#include "ui/draw/primitives.h"
#include "ui/view/content.h"
#include "ui/view/games.h"
#include "ui/view/number_texts.h"

namespace {

Color statusColor(ServerState state) {
    switch (state) {
    case serverOnline:
        return colorGreen;
    case serverOffline:
        return colorRed;
    case serverNotQueried:
        break;
    }
    return colorOrange;
}

void drawColumns(DcHandle dc, const ServerStatus& st, int top) {
    const RowColumns columns = rowColumns(st);
    // Outside data: a value that does not fit ends in an ellipsis, never silently cut.
    textIn(dc, columns.Map, rowMap(top), Font::Body, colorText, fmtEllipsis);
    textIn(dc, columns.Players, rowPlayers(top), Font::BodyBold, colorText, fmtEllipsis);
    textIn(dc, columns.Ping, rowPing(top), Font::Body, colorMuted, fmtEllipsis);
}

void drawRow(DcHandle dc, const Server& s, const ServerStatus& st, int top, bool detailed) {
    roundBoxIn(dc, rowBox(top), rowCorner, colorPanel, colorBorder);
    dotAt(dc, rowDot(top), statusColor(st.State));
    textIn(dc, s.Name, rowName(top), Font::BodyBold, colorText, fmtEllipsis);
    textIn(dc, addressText(s.Host, s.Port), rowAddress(top), Font::Small, colorMuted, fmtLeft);
    if (detailed) {
        drawColumns(dc, st, top);
    } else {
        textIn(dc, compactLine(st), rowStatusLine(top), Font::Small, colorMuted, fmtEllipsis);
    }
}

void drawServersInfoCard(DcHandle dc) {
    roundBoxIn(dc, serversInfoCard, panelCorner, colorPanel, colorBorder);
    textIn(dc, textServersInfoTitle, serversInfoTitle, Font::BodyBold, colorText, fmtLeft);
    textIn(dc, textServersInfoText, serversInfoText, Font::Small, colorMuted, fmtEllipsis);
}

void drawHeadings(DcHandle dc, Game game, const Elements& list) {
    const Color accent = gameAccent(game);
    textIn(dc, textServersLabel, serversLabel, Font::Label, accent, fmtLeft);
    textIn(dc, gameLook(game).ServersTitle, serversTitle, Font::Heading, colorText, fmtLeft);
    for (const Element& e : elementsOf(list, ElementKind::RefreshButton)) {
        buttonIn(dc, e.Area, e.Label, false, accent);
    }
    textIn(dc, textColumnServer, columnServer, Font::Label, colorMuted, fmtLeft);
    textIn(dc, textColumnMap, columnMap, Font::Label, colorMuted, fmtLeft);
    textIn(dc, textColumnPlayers, columnPlayers, Font::Label, colorMuted, fmtLeft);
    textIn(dc, textColumnPing, columnPing, Font::Label, colorMuted, fmtLeft);
}

} // namespace

void drawServerRows(DcHandle dc, const View& view, const Elements& list, bool detailed) {
    for (const Element& e : list) {
        if (!e.Shown) continue;
        const size_t k = static_cast<size_t>(e.Slot);
        if (e.Kind == ElementKind::ServerRow) {
            drawRow(dc, servers[static_cast<size_t>(view.Rows[k])], view.Statuses[k], e.Area.Top,
                    detailed);
        } else if (e.Kind == ElementKind::ConnectButton) {
            // The server's own game colours its button, whichever game the page shows.
            const Server& s = servers[static_cast<size_t>(e.Does.Index)];
            buttonIn(dc, e.Area, e.Label, true, gameAccent(s.Game));
        }
    }
}

void drawServers(DcHandle dc, const View& view, const Elements& list) {
    drawHeadings(dc, view.SelectedGame, list);
    drawServerRows(dc, view, list, true);
    if (view.SelectedGame == gameCS2) {
        drawServersInfoCard(dc);
    }
    drawFooterStatus(dc, list);
}
