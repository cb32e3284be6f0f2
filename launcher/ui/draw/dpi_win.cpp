// The DPI queries: user32's per-monitor calls, which every supported system (Windows 10 1809
// and later) has.
#include "ui/draw/dpi_win.h"

#include "ui/view/fit.h"
#include "ui/view/layout.h"
#include "ui/view/scale.h"

int windowDpi(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi > 0 ? static_cast<int>(dpi) : layoutDpi; // 0 only for a window that is gone
}

int systemDpi() {
    return static_cast<int>(GetDpiForSystem());
}

int systemMetricForDpi(int index, int dpi) {
    return GetSystemMetricsForDpi(index, static_cast<UINT>(dpi));
}

WindowSize windowSizeFor(DWORD style, int dpi, Scale scale) {
    const Rect client = scaledRect(clientArea, scale);
    RECT frame{client.Left, client.Top, client.Right, client.Bottom};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, static_cast<UINT>(dpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

RECT workAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) {
        return info.rcWork;
    }
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

Scale windowScaleOn(HMONITOR monitor, int dpi, DWORD style) {
    const RECT work = workAreaOf(monitor);
    const WindowSize window = windowSizeFor(style, dpi);
    const Rect client = scaledRect(clientArea, dpi);
    return fitScale({dpi, work.right - work.left, work.bottom - work.top,
                     window.Width - client.Right, window.Height - client.Bottom});
}
