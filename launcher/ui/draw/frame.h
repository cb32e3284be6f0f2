// The frame: everything one paint draws, from the view's element list.
#pragma once
#include "ui/draw/canvas.h"
#include "ui/view/elements.h"
#include "ui/view/view.h"

// Everything a paint draws: the background (width × height layout units), every shown element
// of the view in list order (later ones on top), and the keyboard focus mark.
void drawFrame(DcHandle dc, const View& view, int width, int height);

// One element: its shape (by its kind) and then its lines, nothing else.
void drawElement(DcHandle dc, const Element& e);

// The ring around the focused target, when the view shows keyboard cues.
void drawFocusMark(DcHandle dc, const View& view, const Elements& list);
