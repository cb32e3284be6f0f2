// The display scale of the window (Win32): what Windows reports for the window and its monitor.
#pragma once
#include "base/win.h"
#include "ui/view/scale.h"

// The window's DPI (GetDpiForWindow): its monitor's, for this per-monitor aware window.
int windowDpi(HWND window);

// A monitor's DPI (shcore's GetDpiForMonitor, effective DPI); the system's where it cannot be
// read.
int monitorDpi(HMONITOR monitor);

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

// The monitor's work area (rcWork); the primary screen's when it cannot be read.
RECT workAreaOf(HMONITOR monitor);
