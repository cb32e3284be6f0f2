// The frame (header, sidebar, footer) around the page the view shows, drawn from the view and
// its element list.
#pragma once
#include "ui/draw/canvas.h"
#include "ui/draw/theme.h"
#include "ui/view/elements.h"
#include "ui/view/view.h"

// Everything a paint draws: background (width × height layout units), header, sidebar, the
// view's page and the keyboard focus mark.
void drawFrame(DcHandle dc, const View& view, int width, int height);

void drawHeader(DcHandle dc, const Elements& list);
void drawSidebar(DcHandle dc, const View& view, const Elements& list);
// The footer's status line and credit; each page draws it as its last step.
void drawFooterStatus(DcHandle dc, const Elements& list);
// The ring around the focused target, when the view shows keyboard cues.
void drawFocusMark(DcHandle dc, const View& view, const Elements& list);

// Green when something was found (Steam, the game), orange while it was not.
Color foundColor(bool found);
