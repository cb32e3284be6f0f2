// The player card: a server's player list, drawn over the page beside the server's row.
#include "base/texts.h"
#include "ui/draw/pages.h"
#include "ui/draw/primitives.h"
#include "ui/view/content.h"
#include "ui/view/number_texts.h"

namespace {

void drawLines(DcHandle dc, const Rect& card, const std::vector<PlayerLine>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const int k = static_cast<int>(i);
        const PlayerLine& line = lines[i];
        if (line.Score.empty()) { // a state, or how many did not fit
            textIn(dc, line.Name, playerLine(card, k), Font::Small, colorMuted, fmtEllipsis);
            continue;
        }
        // A name is outside text: one that does not fit ends in an ellipsis.
        textIn(dc, line.Name, playerName(card, k), Font::Body, colorText, fmtEllipsis);
        textIn(dc, line.Score, playerScore(card, k), Font::BodyBold, colorText, fmtRight);
        textIn(dc, line.Time, playerTime(card, k), Font::Body, colorMuted, fmtRight);
    }
}

} // namespace

void drawPlayerCard(DcHandle dc, const View& view, const Elements& list) {
    for (const Element& e : elementsOf(list, ElementKind::PlayerCard)) {
        const ServerStatus& status = view.Statuses[static_cast<size_t>(e.Slot)];
        const Server& server = servers[static_cast<size_t>(view.Rows[static_cast<size_t>(e.Slot)])];
        roundBoxIn(dc, e.Area, playerCardCorner, colorCard, gameAccent(server.Game));
        textIn(dc, e.Label, playerCardTitle(e.Area), Font::Label, gameAccent(server.Game), fmtLeft);
        textIn(dc, server.Name, playerCardServer(e.Area), Font::BodyBold, colorText, fmtEllipsis);
        textIn(dc, countPairText(status.Players, status.Max), playerCardCount(e.Area), Font::BodyBold,
               colorText, fmtRight);
        drawLines(dc, e.Area, playerCardLines(view.CardList));
    }
}
