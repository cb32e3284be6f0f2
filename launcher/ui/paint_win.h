// One paint pass into a device context (used by paint and by the paint benchmark).
#pragma once
#include "app/types.h"

// Composes the frame in a memory bitmap of width × height and copies it to target with one
// BitBlt; every GDI object it makes is deleted before it returns.
void composeAndCopy(DcHandle target, int width, int height);
