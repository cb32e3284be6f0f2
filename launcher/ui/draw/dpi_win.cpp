// The DPI queries. The per-DPI calls exist from Windows 10 1607 on; the launcher also runs on
// Windows 7 and 8, so they are looked up by name and replaced by the older call when missing.
#include "ui/draw/dpi_win.h"

#include "ui/view/fit.h"
#include "ui/view/layout.h"
#include "ui/view/scale.h"

namespace {

template <typename F>
F user32Call(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 != nullptr ? GetProcAddress(user32, name) : nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void*>(found));
}

// The screen's logical DPI: the system DPI, which Windows before 8.1 uses for every monitor.
int screenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : layoutDpi;
}

} // namespace

DpiCalls systemDpiCalls() {
    static const DpiCalls calls = [] {
        DpiCalls found;
        found.ForWindow = user32Call<decltype(found.ForWindow)>("GetDpiForWindow");
        if (found.ForWindow != nullptr) return found; // shcore is loaded only where it is needed
        HMODULE shcore = LoadLibraryW(L"shcore.dll"); // kept loaded for the process
        FARPROC forMonitor = shcore != nullptr ? GetProcAddress(shcore, "GetDpiForMonitor") : nullptr;
        found.ForMonitor = reinterpret_cast<decltype(found.ForMonitor)>(reinterpret_cast<void*>(forMonitor));
        return found;
    }();
    return calls;
}

int windowDpi(HWND window, const DpiCalls& calls) {
    UINT dpi = calls.ForWindow != nullptr ? calls.ForWindow(window) : 0;
    if (dpi == 0 && calls.ForMonitor != nullptr) {
        constexpr int effectiveDpi = 0; // MDT_EFFECTIVE_DPI
        UINT x = 0, y = 0;
        HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(calls.ForMonitor(monitor, effectiveDpi, &x, &y))) dpi = y;
    }
    return dpi > 0 ? static_cast<int>(dpi) : screenDpi();
}

int systemDpi() {
    static const auto forSystem = user32Call<UINT(WINAPI*)()>("GetDpiForSystem");
    UINT dpi = forSystem != nullptr ? forSystem() : 0;
    return dpi > 0 ? static_cast<int>(dpi) : screenDpi();
}

int systemMetricForDpi(int index, int dpi) {
    static const auto forDpi = user32Call<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    int value = forDpi != nullptr ? forDpi(index, static_cast<UINT>(dpi)) : 0;
    return value > 0 ? value : GetSystemMetrics(index);
}

WindowSize windowSizeFor(DWORD style, int dpi, Scale scale) {
    static const auto adjustForDpi =
        user32Call<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    const Rect client = scaledRect(clientArea, scale);
    RECT frame{client.Left, client.Top, client.Right, client.Bottom};
    if (adjustForDpi == nullptr || !adjustForDpi(&frame, style, FALSE, 0, static_cast<UINT>(dpi))) {
        frame = RECT{client.Left, client.Top, client.Right, client.Bottom};
        AdjustWindowRectEx(&frame, style, FALSE, 0);
    }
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
