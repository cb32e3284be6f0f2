// One paint pass into a device context (used by paint and by the paint benchmark).
#pragma once
#include "base/types.h"
#include "ui/view.h"

// Composes the frame of view in a memory bitmap of width × height and copies it to target with one
// BitBlt; every GDI object it makes is deleted before it returns.
void composeAndCopy(DcHandle target, const View& view, int width, int height);
