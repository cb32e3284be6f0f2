// The tools page: four fixed cards for the Counter-Strike 1.6 client, each drawn with its button.
// It reflects no state but the footer's.
#include "base/texts.h"
#include "ui/draw/frame.h"
#include "ui/draw/pages.h"
#include "ui/draw/primitives.h"
#include "ui/view/tool_cards.h"

void drawTools(DcHandle dc, const Elements& list) {
    textIn(dc, textToolsLabel, pageLabel, Font::Label, colorBlue, fmtLeft);
    textIn(dc, textToolsHeading, toolsHeading, Font::Heading, colorText, fmtLeft);
    textIn(dc, textToolsDescription, toolsDescription, Font::Body, colorMuted, fmtEllipsis);
    for (const Element& e : elementsOf(list, ElementKind::ToolButton)) {
        const ToolCard& card = toolCards[e.Slot];
        roundBoxIn(dc, toolCard(card.Top), panelCorner, colorPanel, colorBorder);
        textIn(dc, card.Title, toolCardTitle(card.Top), Font::BodyBold, colorText, fmtLeft);
        textIn(dc, card.Description, toolCardDescription(card.Top), Font::Small, colorMuted,
               fmtEllipsis);
        buttonIn(dc, e.Area, e.Label, true, colorBlue);
    }
    drawFooterStatus(dc, list);
}
