// Prints facts about the launcher's window that X cannot tell (found by its Win32 class name),
// one "key=value" per line: title, client size, the window's rectangle (caption and frame
// included) and the work area of its monitor, style bits and system menu state.
#include <windows.h>

#include <cstdio>

int wmain() {
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    if (window == nullptr) {
        printf("found=0\n");
        return 1;
    }
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    RECT client{};
    GetClientRect(window, &client);
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    HMENU menu = GetSystemMenu(window, FALSE);
    UINT maximize = GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    UINT size = GetMenuState(menu, SC_SIZE, MF_BYCOMMAND);
    printf("found=1\n");
    printf("title=%ls\n", title);
    printf("client=%ldx%ld\n", client.right - client.left, client.bottom - client.top);
    RECT frame{};
    GetWindowRect(window, &frame);
    printf("window=%ld %ld %ld %ld\n", frame.left, frame.top, frame.right, frame.bottom);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    printf("work=%ld %ld %ld %ld\n", monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right,
           monitor.rcWork.bottom);
    printf("style=0x%08llx\n", static_cast<unsigned long long>(style));
    printf("thickframe=%d\n", (style & WS_THICKFRAME) != 0);
    printf("maximizebox=%d\n", (style & WS_MAXIMIZEBOX) != 0);
    printf("menu_maximize_enabled=%d\n", maximize != 0xFFFFFFFF && !(maximize & (MF_GRAYED | MF_DISABLED)));
    printf("menu_size_enabled=%d\n", size != 0xFFFFFFFF && !(size & (MF_GRAYED | MF_DISABLED)));
    return 0;
}
