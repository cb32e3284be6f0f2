// One paint pass into a device context (WM_PAINT). Win32 only.
#pragma once
#include "base/win.h"
#include "ui/draw/canvas.h"
#include "ui/view/elements.h"

// Composes the frame of the list (with focusCues, its focus mark) at the target's scale in a
// memory bitmap of width × height device pixels and copies it to the target with one BitBlt;
// every GDI object it makes is deleted before it returns.
void composeAndCopy(const Canvas& target, const Elements& list, bool focusCues, int width, int height);

// WM_PAINT: the whole client area of window, composed off screen and copied in one BitBlt.
void paintWindow(HWND window, const Elements& list, bool focusCues, const PaintKit& kit);
