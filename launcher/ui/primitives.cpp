// Composite primitives, built from the base twins so that their rules are tested on the host.
#include "app/icons.h"
#include "draw.h"

void button(DcHandle dc, int left, int top, int right, int bottom, const std::string& label,
            bool active, Color accent) {
    Color fill = active ? accent : colorCard;
    Color border = active ? accent : colorBorder;
    roundBox(dc, left, top, right, bottom, 10, fill, border);
    drawText(dc, label, left, top, right, bottom, fontLabel, colorText, fmtCenter);
}

void drawGameIcon(DcHandle dc, int left, int top, int right, int bottom, int game, bool selected,
                  Color accent) {
    roundBox(dc, left, top, right, bottom, 10, selected ? colorCardHi : colorHeader, accent);
    iconDisc(dc, left, top, right, bottom, game == gameCS2 ? iconCS2 : iconCS16);
}

void gameCard(DcHandle dc, int left, int top, int right, int bottom, const std::string& title,
              const std::string& subtitle, int game, bool selected, Color accent) {
    roundBox(dc, left, top, right, bottom, 13, selected ? colorCardHi : colorCard,
             selected ? accent : colorBorder);
    drawGameIcon(dc, left + 10, top + 8, left + 56, top + 54, game, selected, accent);
    drawText(dc, title, left + 68, top + 9, right - 8, top + 34, fontBodyBold, colorText, fmtLeft);
    drawText(dc, subtitle, left + 68, top + 33, right - 8, top + 56, fontSmall, colorMuted,
             fmtEllipsis);
}
