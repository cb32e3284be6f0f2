// The DPI queries: user32's per-monitor calls, which every supported system (Windows 10 1809
// and later) has.
#include "ui/draw/dpi_win.h"

#include <shellscalingapi.h>

#include "base/system_libraries_win.h"

#include "ui/view/layout.h"
#include "ui/view/scale.h"

int windowDpi(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi > 0 ? static_cast<int>(dpi) : layoutDpi; // 0 only for a window that is gone
}

int monitorDpi(HMONITOR monitor) {
    using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, MONITOR_DPI_TYPE, UINT*, UINT*);
    // shcore is loaded from System32 by name at the first question and stays loaded.
    static const GetDpiForMonitorFn call = [] {
        HMODULE shcore = loadSystemLibrary(L"shcore.dll");
        FARPROC found = shcore != nullptr ? GetProcAddress(shcore, "GetDpiForMonitor") : nullptr;
        return reinterpret_cast<GetDpiForMonitorFn>(reinterpret_cast<void*>(found));
    }();
    UINT x = 0;
    UINT y = 0;
    if (call != nullptr && monitor != nullptr && SUCCEEDED(call(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && x > 0) {
        return static_cast<int>(x);
    }
    return systemDpi();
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
