// One paint pass into a device context (WM_PAINT, and the paint benchmark). Win32 only.
#pragma once
#include "base/win.h"
#include "ui/draw/canvas.h"
#include "ui/view/view.h"

// Composes the frame of view at the target's scale in a memory bitmap of width × height device
// pixels and copies it to the target with one BitBlt; every GDI object it makes is deleted
// before it returns.
void composeAndCopy(const Canvas& target, const View& view, int width, int height);

// WM_PAINT: the whole client area of window, composed off screen and copied in one BitBlt.
void paintWindow(HWND window, const View& view, const PaintKit& kit);
