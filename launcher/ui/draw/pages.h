// The three pages of the content area and the server row they share, drawn from the view and
// its element list.
#pragma once
#include "ui/draw/canvas.h"
#include "ui/view/elements.h"
#include "ui/view/view.h"

// Each page draws its footer line as its last step.
void drawOverview(DcHandle dc, const View& view, const Elements& list);
void drawServers(DcHandle dc, const View& view, const Elements& list);
void drawTools(DcHandle dc, const Elements& list);

// The server rows and their connect buttons of the list, in order: detailed (servers page) or
// compact (overview).
void drawServerRows(DcHandle dc, const View& view, const Elements& list, bool detailed);

// The player card of the list, if it has one, over the page.
void drawPlayerCard(DcHandle dc, const View& view, const Elements& list);
