// The display scale of the window (Win32): what Windows reports, with fallbacks where a call is
// missing (before Windows 10 1607, and in part under Wine).
#pragma once
#include "base/win.h"
#include "ui/view/scale.h"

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

// The window of this style (no menu) whose client area is the layout's client area at scale,
// its caption and borders as the system draws them at dpi.
WindowSize windowSizeFor(DWORD style, int dpi, Scale scale);
inline WindowSize windowSizeFor(DWORD style, int dpi) {
    return windowSizeFor(style, dpi, dpiScale(dpi));
}

// The scale a window of this style is drawn at on monitor at dpi: dpi's own where the window
// fits the monitor's work area, else the largest that does (ui/view/fit.h).
Scale windowScaleOn(HMONITOR monitor, int dpi, DWORD style);

// The monitor's work area (rcWork); the primary screen's when it cannot be read.
RECT workAreaOf(HMONITOR monitor);
