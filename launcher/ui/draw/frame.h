// The frame: everything one paint draws, from the painted element list.
#pragma once
#include "ui/draw/canvas.h"
#include "ui/view/elements.h"

// Everything a paint draws: the background (width × height layout units), every shown element
// of the list in list order (later ones on top), and, with focusCues, the keyboard focus mark.
void drawFrame(DcHandle dc, const Elements& list, bool focusCues, int width, int height);

// One element: its shape (by its kind) and then its lines, nothing else.
void drawElement(DcHandle dc, const Element& e);

// The ring around the focused target.
void drawFocusMark(DcHandle dc, const Elements& list);
