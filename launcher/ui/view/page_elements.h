// The pages' elements (the overview, the servers page, the tools page) and the rules of their
// server rows and of the player card beside a row. elements.cpp calls these; nothing here calls
// back into it.
#pragma once
#include "ui/view/element.h"
#include "ui/view/view.h"

// The page's own elements (the view's ActivePage), between the sidebar and the footer.
void addPage(Elements& list, const View& view);

// The top edge of row k (a position in view.Rows) on the view's page.
int rowTop(const View& view, int k);

// Only an online server's row has a player card.
bool rowHasCard(const ServerStatus& status);

// The row (position in view.Rows) whose player card is shown: view.CardServer's, when its row
// is on the page and has a card; -1 when no card is shown.
int shownCardRow(const View& view);
