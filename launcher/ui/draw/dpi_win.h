// The display scale of the window (Win32): what Windows reports, with fallbacks where a call is
// missing (before Windows 10 1607, and in part under Wine).
#pragma once
#include "base/win.h"

// The window's DPI (GetDpiForWindow); where that call is missing or answers 0, the screen's
// logical DPI (what a system-aware program gets on older Windows); 96 if that fails too.
int windowDpi(HWND window);

// The DPI of the primary display (GetDpiForSystem), with the same fallbacks.
int systemDpi();

// A system metric (SM_CXICON, ...) at dpi; where the per-DPI call is missing, the metric at
// the system's DPI.
int systemMetricForDpi(int index, int dpi);

struct WindowSize {
    int Width = 0;
    int Height = 0;
};

// The window whose client area is the layout's client area scaled to dpi, for a window of this
// style without a menu.
WindowSize windowSizeFor(DWORD style, int dpi);
