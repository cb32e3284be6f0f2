// The tools page: four fixed cards for the Counter-Strike 1.6 client. It reflects no state but
// the footer's.
#include "base/texts.h"
#include "ui/frame.h"
#include "ui/pages.h"
#include "ui/primitives.h"
#include "ui/tool_cards.h"

// Paints the tools page in one pass: the headings, a box with title, description and button for
// each entry of toolCards, then the footer.
void drawTools(DcHandle dc, const View& view) {
    textIn(dc, textToolsLabel, pageLabel, fontLabel, colorBlue, fmtLeft);
    textIn(dc, textToolsHeading, toolsHeading, fontHeading, colorText, fmtLeft);
    textIn(dc, textToolsDescription, toolsDescription, fontBody, colorMuted, fmtEllipsis);
    for (const ToolCard& card : toolCards) {
        // The box and everything in it are placed from card.Top alone, so moving a card means
        // changing one number. The box goes first because the texts and button are painted over
        // it.
        roundBoxIn(dc, toolCard(card.Top), panelCorner, colorPanel, colorBorder);
        textIn(dc, card.Title, toolCardTitle(card.Top), fontBodyBold, colorText, fmtLeft);
        textIn(dc, card.Description, toolCardDescription(card.Top), fontSmall, colorMuted,
               fmtEllipsis);
        buttonIn(dc, toolButton(card.Top), card.ButtonLabel, true, colorBlue);
    }
    drawFooterStatus(dc, view);
}
