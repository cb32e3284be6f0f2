// One paint pass into a device context (used by paint and by the paint benchmark).
#pragma once
#include "ui/canvas.h"
#include "ui/view.h"

// Composes the frame of view at the target's DPI in a memory bitmap of width × height device
// pixels and copies it to the target with one BitBlt; every GDI object it makes is deleted
// before it returns.
void composeAndCopy(const Canvas& target, const View& view, int width, int height);
