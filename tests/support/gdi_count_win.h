// The process's count of GDI objects, for leak checks under Wine and on Windows.
#pragma once
#include <windows.h>

// Wine's GetGuiResources answers 0, so there the count is taken from the other side: how many
// more brushes the process can still make before GDI refuses (65,536 slots in all).
inline long gdiObjects() {
    DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported != 0) return static_cast<long>(reported);
    static HBRUSH made[70000];
    long free = 0;
    while (free < 70000 && (made[free] = CreateSolidBrush(0)) != nullptr) ++free;
    for (long i = 0; i < free; ++i) DeleteObject(made[i]);
    return 65536 - free;
}
