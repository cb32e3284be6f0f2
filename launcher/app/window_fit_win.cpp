// The window's place, size and scale on its monitor, and its icons for its DPI (Win32 glue: the
// decisions are ui/view/placement.h's).
#include "app/window_fit_win.h"

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/repaint.h"
#include "ui/draw/dpi_win.h"
#include "ui/draw/icons.h"
#include "ui/view/placement.h"

namespace {

Rect rectOf(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

RECT winRectOf(const Rect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

MonitorArea monitorArea(HMONITOR monitor, int dpi) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) {
        return {rectOf(info.rcMonitor), rectOf(info.rcWork), dpi};
    }
    const Rect work = rectOf(workAreaOf(nullptr));
    return {work, work, dpi};
}

// The window's caption and borders at dpi.
FrameSize frameAt(int dpi) {
    const WindowSize window = windowSizeFor(windowStyle, dpi);
    const Rect client = scaledRect(clientArea, dpi);
    return {window.Width - client.Right, window.Height - client.Bottom};
}

DisplayLayout displayLayout() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)},
            GetSystemMetrics(SM_CXSCREEN),
            GetSystemMetrics(SM_CYSCREEN)};
}

// Where the window is, or, minimised, where it is restored to (GetWindowRect of a minimised
// window is its icon's parking place).
Rect restoredRect(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (IsIconic(window) && GetWindowPlacement(window, &placement)) {
        const HMONITOR monitor = MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST);
        return fromWorkspace(rectOf(placement.rcNormalPosition), monitorArea(monitor, 0));
    }
    RECT now{};
    GetWindowRect(window, &now);
    return rectOf(now);
}

std::string percent(Scale scale) {
    return std::to_string(scale.Num * 100 / scale.Den) + " %";
}

// The scale the window is drawn at, and why.
void sayFit(const MonitorArea& monitor, Scale scale) {
    const Rect& work = monitor.Work;
    const std::string where = std::to_string(monitor.Dpi) + " DPI, work area " +
                              std::to_string(work.Right - work.Left) + "x" + std::to_string(work.Bottom - work.Top);
    const Scale own = dpiScale(monitor.Dpi);
    diagnose("window", scale == own ? "drawn at " + percent(scale) + ": the monitor's own scale (" + where + ")"
                                    : "drawn at " + percent(scale) + ": at its own " + percent(own) +
                                          " the window would not fit the monitor (" + where + ")");
}

// The fonts and tile icons for a new scale; the old ones go once the new ones exist.
void usePaintKit(PaintKit& kit, Scale scale, const MonitorArea& monitor) {
    if (scale == kit.Scale && kit.Fonts[0] != nullptr) return;
    sayFit(monitor, scale);
    PaintKit old = kit;
    kit = makePaintKit(scale);
    kit.Colors = old.Colors;
    freePaintKit(old);
}

// The window to fit: moved and sized there, or, minimised, given it as the rectangle it is
// restored to. The messages our own move sends are marked ours (the player's placement stays).
void applyFit(HWND window, WindowState& state, PaintKit& kit, const WindowFit& fit, const MonitorArea& monitor) {
    usePaintKit(kit, fit.Scale, monitor);
    WindowPlacement& placement = state.Placement;
    const bool outer = placement.Fitting; // a DPI change our own move caused arrives inside it
    placement.Fitting = true;
    WINDOWPLACEMENT minimised{};
    minimised.length = sizeof minimised;
    if (IsIconic(window) && GetWindowPlacement(window, &minimised)) {
        minimised.rcNormalPosition = winRectOf(toWorkspace(fit.Window, monitor));
        minimised.showCmd = SW_SHOWMINNOACTIVE; // stays minimised, not activated
        if (!SetWindowPlacement(window, &minimised)) {
            diagnose("window", "the minimised window's restored place could not be set: " + errorText(GetLastError()));
        }
    } else {
        const Rect& r = fit.Window;
        SetWindowPos(window, nullptr, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    placement.Fitting = outer;
    windowFitted(placement, fit, displayLayout(), dpiScale(monitor.Dpi));
    invalidate();
}

// The icons Windows shows for the window (caption, taskbar, Alt+Tab) at the DPI of their
// sizes: the class's are made for the primary display's DPI.
struct WindowIcons {
    AppIcons Icons;
    int Dpi = 0;
};
WindowIcons windowIcons; // UI thread

void useIconsFor(HWND window, int dpi) {
    if (dpi == windowIcons.Dpi) return;
    const AppIcons fresh = loadAppIcons(systemMetricForDpi(SM_CXICON, dpi), systemMetricForDpi(SM_CXSMICON, dpi));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hiconOf(fresh.Large)));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hiconOf(fresh.Small)));
    if (windowIcons.Icons.Large != nullptr) freeIcon(windowIcons.Icons.Large);
    if (windowIcons.Icons.Small != nullptr) freeIcon(windowIcons.Icons.Small);
    windowIcons = {fresh, dpi};
}

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    reinterpret_cast<std::vector<MonitorArea>*>(list)->push_back(monitorArea(monitor, monitorDpi(monitor)));
    return TRUE;
}

} // namespace

void fitNewWindow(HWND window, WindowState& state, PaintKit& kit) {
    windowIcons.Dpi = systemDpi(); // the class's icons
    refitWindow(window, state, kit);
    windowMoved(state.Placement, restoredRect(window), displayLayout(), MoveCause::Given);
    useIconsFor(window, windowDpi(window));
}

void refitWindow(HWND window, WindowState& state, PaintKit& kit) {
    const Rect now = restoredRect(window);
    const Point from = fitOrigin(state.Placement, {now.Left, now.Top});
    const RECT wanted{from.X, from.Y, from.X + (now.Right - now.Left), from.Y + (now.Bottom - now.Top)};
    const int dpi = windowDpi(window);
    const MonitorArea monitor = monitorArea(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), dpi);
    applyFit(window, state, kit, fitOnMonitor(monitor, frameAt(dpi), from), monitor);
}

void windowPositionChanged(HWND window, WindowState& state) {
    if (IsIconic(window)) return; // the icon's place is not the window's
    RECT now{};
    GetWindowRect(window, &now);
    windowMoved(state.Placement, rectOf(now), displayLayout(), MoveCause::Moved);
}

void playerMoveEnded(HWND window, WindowState& state) {
    if (IsIconic(window)) return;
    RECT now{};
    GetWindowRect(window, &now);
    windowMoved(state.Placement, rectOf(now), displayLayout(), MoveCause::PlayerMoved);
}

// The message tells only the DPI: the monitor is the one of that DPI the window is reaching
// (the one it leaves has the old DPI); without one, the window's own. The size is the window
// whose client area is the layout scaled exactly (not the old window multiplied, which can be a
// pixel off), at the scale that fits that monitor.
LRESULT answerDpiScaledSize(HWND window, WPARAM wParam, LPARAM lParam) {
    const int dpi = static_cast<int>(wParam);
    std::vector<MonitorArea> monitors;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    RECT now{};
    GetWindowRect(window, &now);
    POINT cursor{};
    GetCursorPos(&cursor);
    const int going = monitorGoingTo(monitors, dpi, rectOf(now), {cursor.x, cursor.y});
    MonitorArea target = going >= 0 ? monitors[static_cast<size_t>(going)]
                                    : monitorArea(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), dpi);
    target.Dpi = dpi;
    const Rect fitted = fitOnMonitor(target, frameAt(dpi), {now.left, now.top}).Window;
    SIZE* proposed = reinterpret_cast<SIZE*>(lParam);
    proposed->cx = fitted.Right - fitted.Left;
    proposed->cy = fitted.Bottom - fitted.Top;
    return TRUE;
}

// The suggested rectangle is where Windows keeps the window under the pointer while it is dragged
// between monitors: the window goes there as it is, not pulled inside a work area (the size is
// the one WM_GETDPISCALEDSIZE answered for the same monitor).
void dpiChanged(HWND window, WindowState& state, PaintKit& kit, WPARAM wParam, LPARAM lParam) {
    const int dpi = HIWORD(wParam);
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    const MonitorArea monitor = monitorArea(MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST), dpi);
    const WindowFit onMonitor = fitOnMonitor(monitor, frameAt(dpi), {suggested->left, suggested->top});
    const Rect& sized = onMonitor.Window;
    const Rect placed{suggested->left, suggested->top, suggested->left + (sized.Right - sized.Left),
                      suggested->top + (sized.Bottom - sized.Top)};
    applyFit(window, state, kit, {placed, onMonitor.Scale}, monitor);
    // Windows' choice, unless our own fit moved the window to a monitor of another DPI.
    if (!state.Placement.Fitting) windowMoved(state.Placement, placed, displayLayout(), MoveCause::Given);
    useIconsFor(window, dpi);
}
