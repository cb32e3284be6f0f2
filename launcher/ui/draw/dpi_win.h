// The display scale of the window (Win32): what Windows reports, with fallbacks where a call is
// missing (before Windows 10 1607, and in part under Wine).
#pragma once
#include "base/win.h"

// The calls windowDpi uses, each null where this system lacks it: GetDpiForWindow (user32,
// Windows 10 1607 on) and GetDpiForMonitor (shcore, Windows 8.1 on), looked up by name.
struct DpiCalls {
    UINT(WINAPI* ForWindow)(HWND) = nullptr;
    HRESULT(WINAPI* ForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
};
DpiCalls systemDpiCalls();

// The window's DPI: GetDpiForWindow; where that is missing (Windows 8.1, Windows 10 before
// 1607) the effective DPI of the window's monitor, so a per-monitor aware window on a 150 %
// monitor is not laid out for the primary one; failing both, the screen's logical DPI; 96 if
// that fails too.
int windowDpi(HWND window, const DpiCalls& calls = systemDpiCalls());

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
