// Sends WM_CLOSE to the launcher's window (there is no window manager to deliver Alt+F4).
#include <windows.h>

int wmain() {
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    if (window == nullptr) return 1;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}
