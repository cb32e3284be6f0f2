// The display scale of the window (Win32): what Windows reports for the window and its monitor.
#pragma once
#include "base/win.h"
#include "ui/view/scale.h"

// The window's DPI (GetDpiForWindow): its monitor's, for this per-monitor aware window.
int windowDpi(HWND window);

// The DPI of the primary display (GetDpiForSystem).
int systemDpi();

// A system metric (SM_CXICON, ...) at dpi.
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
