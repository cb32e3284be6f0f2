// Sends WM_CLOSE to the launcher's window (there is no window manager to deliver Alt+F4).
//   close_window.exe            posts it now
//   close_window.exe --on-line  prints "ready", posts it once a line arrives on stdin, then
//                               prints "posted": the caller times the close from its line, not
//                               from Wine starting this program
// Exit status: 0 when posted, 1 when there is no launcher window.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && wcscmp(argv[1], L"--on-line") == 0) {
        printf("ready\n");
        fflush(stdout);
        char line[16];
        if (fgets(line, sizeof line, stdin) == nullptr) return 1;
    }
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    if (window == nullptr || !PostMessageW(window, WM_CLOSE, 0, 0)) return 1;
    printf("posted\n");
    fflush(stdout);
    return 0;
}
