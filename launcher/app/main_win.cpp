// Program entry, the window class, the message loop and the window procedure.
#include "base/win.h"

#include "app/accessible_win.h"
#include "app/com_apartment_win.h"
#include "app/window_fit_win.h"
#include "base/diagnostics.h"
#include "base/process_end.h"
#include "base/repaint.h"
#include "base/shell.h"
#include "base/state.h"
#include "base/system_libraries_win.h"
#include "base/texts.h"
#include "base/wine.h"
#include "servers/refresh.h"
#include "servers/status_table.h"
#include "steam/detect.h"
#include "tools/tool_runner.h"
#include "ui/draw/canvas.h"
#include "ui/draw/dpi_win.h"
#include "ui/draw/icons.h"
#include "ui/draw/paint_win.h"
#include "ui/draw/palette.h"
#include "ui/input/actions.h"
#include "ui/input/focus.h"
#include "ui/input/keys.h"
#include "ui/input/player_card.h"
#include "ui/input/pointer.h"
#include "ui/input/pointer_win.h"
#include "ui/input/run_effects.h"
#include "ui/input/step.h"
#include "ui/input/waiting.h"
#include "ui/input/window_view.h"
#include "ui/view/elements.h"
#include "ui/view/fit.h"
#include "ui/view/layout.h"
#include "ui/view/scale.h"
#include "update/update.h"

namespace {

constexpr wchar_t windowClassName[] = L"KavrinGameLauncherWindow";
constexpr DWORD styleAtCreation = windowStyle | WS_VISIBLE; // 0x10CA0000
// Posted after the first paint; the background work starts when the loop takes it, so the
// window system has the first frame before the work's threads and child processes compete
// with it for the processor.
constexpr UINT msgStartWork = WM_APP + 0x42;

HCURSOR cursorArrow = nullptr;
HCURSOR cursorHand = nullptr;

// The window's own state and the fonts and icons it is drawn with: UI thread only.
WindowState windowState;
PaintKit paintKit;

HWND mainWindow() { return hwndOf(hwndMain.load()); }

// Windows' own version (RtlGetVersion: GetVersionEx answers what the manifest declares).
std::string windowsVersion() {
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto call = reinterpret_cast<GetVersion>(
        reinterpret_cast<void*>(ntdll != nullptr ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr));
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (call == nullptr || call(&info) != 0) return "unknown";
    return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) + "." +
           std::to_string(info.dwBuildNumber);
}

std::string dpiAwareness() {
    const DPI_AWARENESS_CONTEXT context = GetThreadDpiAwarenessContext();
    if (AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return "per-monitor v2";
    switch (GetAwarenessFromDpiAwarenessContext(context)) {
    case DPI_AWARENESS_PER_MONITOR_AWARE: return "per-monitor";
    case DPI_AWARENESS_SYSTEM_AWARE: return "system";
    case DPI_AWARENESS_UNAWARE: return "unaware";
    default: return "unknown";
    }
}

// What a player's report needs first: which launcher, on what, built for which community.
void sayStart() {
    const std::string wine = runningUnderWine() ? " under Wine " + wineVersion() : "";
    diagnose("start", std::string("Kavrin Game Launcher ") + appVersion + " on Windows " + windowsVersion() + wine +
                          ", DPI awareness " + dpiAwareness());
    diagnose("start", std::string("settings: game servers ") + serverIP + " (" + serverHost + "), site " +
                          siteRootURL + ", status refresh every " + millisecondsText(refreshPeriodMS));
}

// The system's "always show keyboard cues" (Ease of Access: underline access keys / show focus).
bool keyboardCuesAlways() {
    BOOL on = FALSE;
    return SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &on, 0) && on;
}

// WM_UPDATEUISTATE: the system shows or hides the focus mark of every control; so does this
// window. The rest of the message is the system's.
void onUpdateUiState(WPARAM wParam) {
    if ((HIWORD(wParam) & UISF_HIDEFOCUS) == 0) return;
    if (LOWORD(wParam) == UIS_CLEAR) applyUiState(windowState, UiStateChange::Show);
    if (LOWORD(wParam) == UIS_SET) applyUiState(windowState, UiStateChange::Hide);
    finishStep(windowState, {});
}

// A contrast theme turned on or off, or the system's colours changed: drawn in them from the next
// paint on.
void followSystemColors() {
    paintKit.Colors = currentPalette();
    invalidate();
}

void onCreate(HWND hwnd) {
    hwndMain.store(windowHandleOf(hwnd)); // before any background task can want it
    windowState.Window = windowHandleOf(hwnd);
    setCuesAlways(windowState, keyboardCuesAlways());
    paintKit.Colors = currentPalette();
    finishStep(windowState, {}); // the first list, which the first paint draws
    // Before the window is first shown: it opens at its fitted size, inside the work area.
    fitNewWindow(hwnd, windowState, paintKit);
    SetTimer(mainWindow(), refreshTimerID, refreshPeriodMS, nullptr);
}

// The background work, in its order, once the first frame is shown (msgStartWork): the window
// shows at once, and the first results repaint it as they come. The refresh's footer is the
// step's.
void startBackgroundWork() {
    startRefresh();
    startDetectSteam();
    startUpdateCheck();
    finishStep(windowState, {}, true);
}

// The mouse's device pixel in the layout units that hit testing reads, at the scale the window
// is drawn at.
Point layoutPoint(int x, int y) {
    return toLayoutPoint(x, y, paintKit.Scale);
}

// The press is captured, so its release arrives wherever the pointer is let go.
void onButtonDown(LPARAM lParam) {
    handlePress(windowState, pressOfMessage(lParam, paintKit.Scale), systemDoubleClickLimits());
    SetCapture(mainWindow());
    finishStep(windowState, {});
}

// The action is taken after the capture is let go: it may open a modal box.
void onButtonUp(LPARAM lParam) {
    Point at = layoutPointOfMessage(lParam, paintKit.Scale);
    Action action = completeClick(windowState, at.X, at.Y);
    if (GetCapture() == mainWindow()) ReleaseCapture();
    finishStep(windowState, performAction(windowState, action));
}

// The pointer moved: the system is asked to say when it rests (the hover time of
// SPI_GETMOUSEHOVERTIME) and when it leaves the window; a card it left goes.
void onMouseMove(HWND hwnd, LPARAM lParam) {
    TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, hwnd, HOVER_DEFAULT};
    TrackMouseEvent(&track);
    const Point at = layoutPointOfMessage(lParam, paintKit.Scale);
    pointerMoved(windowState, at.X, at.Y);
    finishStep(windowState, {});
}

// Keys the launcher does not answer, Alt+F4 among them, go on to the system.
LRESULT onKeyDown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    KeyPress key{static_cast<int>(wParam), GetKeyState(VK_SHIFT) < 0, (lParam & (1 << 29)) != 0,
                 (lParam & (1 << 30)) != 0};
    const KeyAnswer answer = handleKey(windowState, key);
    finishStep(windowState, answer.Does);
    return answer.Handled ? 0 : DefWindowProcW(hwnd, message, wParam, lParam);
}

// The hand over every target of the view, the arrow elsewhere in the client area; over the
// caption and the border the system shows its own (the arrow: the window does not size).
LRESULT onSetCursor(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwnd, &p);
    Point at = layoutPoint(p.x, p.y);
    bool overTarget = hitTest(at.X, at.Y, windowState.Frame.List).Kind != ActionKind::None;
    SetCursor(overTarget ? cursorHand : cursorArrow);
    return TRUE;
}

// A refresh, the detection, the update check or a server's details changed what the window
// shows.
void onBackgroundResult() {
    finishStep(windowState, {}, true);
}

// A slot wait's check of server came back: the wait takes what the status table now holds for
// it, and the server's row shows the same.
void onSlotCheckDone(WPARAM server) {
    const std::vector<ServerStatus> table = copyStatuses();
    const size_t at = static_cast<size_t>(server);
    const ServerStatus status = at < table.size() ? table[at] : ServerStatus{};
    finishStep(windowState, slotCheckDone(windowState, static_cast<int64_t>(server), status, WaitClock::now()), true);
}

// WM_CLOSE while a message box or the full server's question is open (the window is disabled
// under its modal box): the process ends now, the box with it, as it ends at once when no box is
// open. Left to unwind, the box's loop would end on the quit message and hand its answer back to
// the code that asked, after the window had closed.
void endIfABoxIsOpen(HWND hwnd) {
    if (!IsWindowEnabled(hwnd)) endThisProcess(0);
}

void onToolDone() {
    ToolResult result = popToolResult();
    if (!result.Message.empty()) {
        msgBox(result.Message, result.Title);
    }
    finishStep(windowState, {}, true);
}

LRESULT CALLBACK wndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        onCreate(hwnd);
        return 0;
    case WM_DESTROY:
        freePaintKit(paintKit);
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        paintWindow(hwnd, windowState.Frame.List, windowState.Frame.View.FocusCues, paintKit);
        return 0;
    case WM_CLOSE:
        // The window is not destroyed: the loop ends and the process with it, without
        // waiting for background work.
        KillTimer(mainWindow(), refreshTimerID);
        runEffects(windowState, closeSlotWait(windowState));
        endIfABoxIsOpen(hwnd);
        PostQuitMessage(0);
        return 0;
    case WM_ERASEBKGND:
        return 1; // paint covers every pixel
    case WM_SETCURSOR:
        return onSetCursor(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return onKeyDown(hwnd, message, wParam, lParam);
    case WM_GETOBJECT:
        return answerGetObject(hwnd, windowState, paintKit, wParam, lParam);
    case msgAccessibleAction:
        performAccessibleAction(windowState, wParam, lParam);
        return 0;
    case WM_TIMER:
        if (wParam == refreshTimerID) {
            finishStep(windowState, {Effect{EffectKind::Refresh}});
        } else if (wParam == slotTimerID) {
            finishStep(windowState, slotTimerTick(windowState, WaitClock::now()));
        }
        return 0;
    case WM_LBUTTONDOWN:
        onButtonDown(lParam);
        return 0;
    case WM_LBUTTONUP:
        onButtonUp(lParam);
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(hwnd, lParam);
        return 0;
    case WM_MOUSEHOVER: {
        const Point at = layoutPointOfMessage(lParam, paintKit.Scale);
        finishStep(windowState, pointerRested(windowState, at.X, at.Y));
        return 0;
    }
    case WM_MOUSELEAVE:
        pointerLeft(windowState);
        finishStep(windowState, {});
        return 0;
    case WM_GETDPISCALEDSIZE:
        return answerDpiScaledSize(hwnd, wParam, lParam);
    case WM_DPICHANGED:
        dpiChanged(hwnd, windowState, paintKit, wParam, lParam);
        finishStep(windowState, {});
        return 0;
    case WM_WINDOWPOSCHANGED:
        windowPositionChanged(hwnd, windowState);
        finishStep(windowState, {});
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_EXITSIZEMOVE:
        playerMoveEnded(hwnd, windowState);
        finishStep(windowState, {});
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_UPDATEUISTATE:
        onUpdateUiState(wParam);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETKEYBOARDCUES) setCuesAlways(windowState, keyboardCuesAlways());
        if (wParam == SPI_SETWORKAREA) refitWindow(hwnd, windowState, paintKit);
        if (wParam == SPI_SETHIGHCONTRAST) followSystemColors();
        finishStep(windowState, {});
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SYSCOLORCHANGE:
        followSystemColors();
        finishStep(windowState, {});
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_DISPLAYCHANGE:
        refitWindow(hwnd, windowState, paintKit);
        finishStep(windowState, {});
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        setKeyboardFocus(windowState, true);
        finishStep(windowState, {});
        return 0;
    case WM_KILLFOCUS:
        setKeyboardFocus(windowState, false);
        finishStep(windowState, {});
        return 0;
    case WM_CAPTURECHANGED:
        cancelClick(windowState); // a press whose release we will not see does nothing
        finishStep(windowState, {});
        return 0;
    case msgRefreshDone:
    case msgDetectDone:
    case msgUpdateDone:
    case msgDetailsDone:
        onBackgroundResult();
        return 0;
    case msgSlotCheckDone:
        onSlotCheckDone(wParam);
        return 0;
    case msgToolDone:
        onToolDone();
        return 0;
    case msgStartWork:
        startBackgroundWork();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    searchSystemLibrariesOnly(); // before anything can load a DLL by name
    sayStart();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    cursorArrow = LoadCursorW(nullptr, IDC_ARROW);
    cursorHand = LoadCursorW(nullptr, IDC_HAND);
    // The class icons at the sizes the primary display shows them; fonts and tile icons follow
    // the window's own DPI from WM_CREATE on.
    const int startDpi = systemDpi();
    const AppIcons icons = loadAppIcons(systemMetricForDpi(SM_CXICON, startDpi),
                                        systemMetricForDpi(SM_CXSMICON, startDpi));

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_VREDRAW | CS_HREDRAW;
    wc.lpfnWndProc = wndProc;
    wc.hInstance = instance;
    wc.hIcon = hiconOf(icons.Large);
    wc.hCursor = cursorArrow;
    wc.hbrBackground = nullptr;
    wc.lpszClassName = windowClassName;
    wc.hIconSm = hiconOf(icons.Small);
    if (RegisterClassExW(&wc) == 0) {
        diagnose("window", "the window class could not be registered: " + errorText(GetLastError()));
        return 1;
    }

    const WindowSize size = windowSizeFor(windowStyle, startDpi);
    std::optional<std::u16string> title = utf16(textWindowTitle);
    HWND hwnd = CreateWindowExW(0, windowClassName, wideOrNull(title), styleAtCreation, CW_USEDEFAULT,
                                CW_USEDEFAULT, size.Width, size.Height, nullptr, nullptr, instance,
                                nullptr);
    if (hwnd == nullptr) {
        diagnose("window", "the window could not be made: " + errorText(GetLastError()));
        return 1;
    }
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd); // the first paint, now
    // Before the loop, so before anything can call the shell, and after the first paint, so that
    // loading COM does not delay the window. A reader that came earlier has entered it already.
    enterComApartment();
    PostMessageW(hwnd, msgStartWork, 0, 0);

    MSG msg;
    while (static_cast<int>(GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    leaveComApartment();
    // The launcher's exit policy: once the window has closed the process ends at once. Nothing
    // is left to flush or save (the launcher writes nothing), and background threads may still
    // run holding locks (a heap's, the loader's) that the CRT's exit code would wait for.
    endThisProcess(0);
}
