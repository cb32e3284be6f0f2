// Composite primitives, built from the base twins so that their rules are tested on the host.
#include "ui/primitives.h"

#include "ui/icons.h"

void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            bool active, Color accent, unsigned format) {
    Color fill = active ? accent : colorCard;
    Color border = active ? accent : colorBorder;
    roundBox(dc, left, top, right, bottom, buttonCorner, fill, border);
    drawText(dc, label, left, top, right, bottom, fontLabel, colorText, format);
}

void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, Game game, bool selected,
                  Color accent) {
    roundBox(dc, left, top, right, bottom, iconTileCorner, selected ? colorCardHi : colorHeader,
             accent);
    iconDisc(dc, left, top, right, bottom, game == gameCS2 ? iconCS2 : iconCS16);
}

void gameCard(DcHandle dc, int left, int top, int right, int bottom, const std::string& title,
              const std::string& subtitle, Game game, bool selected, Color accent) {
    const Rect card{left, top, right, bottom};
    roundBoxIn(dc, card, gameCardCorner, selected ? colorCardHi : colorCard,
               selected ? accent : colorBorder);
    const Rect tile = gameCardTile(card);
    drawGameIcon(dc, tile.Left, tile.Top, tile.Right, tile.Bottom, game, selected, accent);
    textIn(dc, title, gameCardTitle(card), fontBodyBold, colorText, fmtLeft);
    textIn(dc, subtitle, gameCardSubtitle(card), fontSmall, colorMuted, fmtEllipsis);
}
