// Does to the launcher's window what Windows, a game or the player does to it, one command per
// line on stdin, and answers each with one line on stdout ("ok ..." or "error ..."). It prints
// "ready" first. One process for a whole test: a display mode set with CDS_FULLSCREEN lasts
// only as long as the process that set it.
//   mode W H          the display mode W × H, as a fullscreen game sets it (CDS_FULLSCREEN)
//   mode-back         the mode of the registry again, as when the game ends
//   window            "ok window L T R B normal L T R B show N client W H": GetWindowRect,
//                     GetWindowPlacement's rcNormalPosition and showCmd, the client size
//   minimise | restore    WM_SYSCOMMAND SC_MINIMIZE / SC_RESTORE, as the caption's buttons
//   move X Y          the window moved to X, Y by another program (SetWindowPos)
//   dpi-changed DPI L T R B   WM_DPICHANGED with that DPI and suggested rectangle
//   dpi-scaled-size DPI CX CY WM_GETDPISCALEDSIZE: "ok size CX CY returned N"
//   setting workarea  WM_SETTINGCHANGE with SPI_SETWORKAREA, as when the taskbar changes
//   capture-changed   WM_CAPTURECHANGED, as when another window takes the mouse capture
//   moving            "ok moving 1" while the window's thread runs a move loop (a drag of the
//                     caption), "ok moving 0" once it has ended (GUI_INMOVESIZE)
// The messages whose parameter points at a record (WM_DPICHANGED, WM_GETDPISCALEDSIZE) are
// sent with the record placed in the launcher's own memory: Wine passes their parameter to
// another process as it is (they are not among the messages it copies between processes).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr UINT sendTimeoutMS = 5000;

HWND launcher() {
    return FindWindowW(L"KavrinGameLauncherWindow", nullptr);
}

void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
    printf("\n");
    fflush(stdout);
}

bool send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, sendTimeoutMS,
                               result ? result : &ignored) != 0;
}

// A record in the launcher's memory: the parameter a message of it carries.
struct Remote {
    HANDLE Process = nullptr;
    void* At = nullptr;
};

Remote placeInLauncher(HWND window, const void* record, size_t size) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    Remote r;
    r.Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (r.Process == nullptr) return r;
    r.At = VirtualAllocEx(r.Process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (r.At != nullptr) WriteProcessMemory(r.Process, r.At, record, size, nullptr);
    return r;
}

void freeRemote(Remote& r) {
    if (r.At != nullptr) VirtualFreeEx(r.Process, r.At, 0, MEM_RELEASE);
    if (r.Process != nullptr) CloseHandle(r.Process);
}

void mode(int width, int height) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG done = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, CDS_FULLSCREEN, nullptr);
    if (done == DISP_CHANGE_SUCCESSFUL) {
        say("ok mode %d %d", width, height);
    } else {
        say("error mode %ld", done);
    }
}

void modeBack() {
    const LONG done = ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
    if (done == DISP_CHANGE_SUCCESSFUL) {
        say("ok mode-back");
    } else {
        say("error mode-back %ld", done);
    }
}

void windowFacts(HWND window) {
    RECT frame{};
    RECT client{};
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    GetWindowPlacement(window, &placement);
    const RECT& n = placement.rcNormalPosition;
    say("ok window %ld %ld %ld %ld normal %ld %ld %ld %ld show %u client %ld %ld", frame.left, frame.top,
        frame.right, frame.bottom, n.left, n.top, n.right, n.bottom, placement.showCmd, client.right,
        client.bottom);
}

void dpiChanged(HWND window, int dpi, RECT suggested) {
    Remote r = placeInLauncher(window, &suggested, sizeof suggested);
    if (r.At == nullptr) {
        say("error dpi-changed: no memory in the launcher (%lu)", GetLastError());
    } else if (send(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(r.At))) {
        say("ok dpi-changed");
    } else {
        say("error dpi-changed %lu", GetLastError());
    }
    freeRemote(r);
}

void dpiScaledSize(HWND window, int dpi, SIZE proposed) {
    Remote r = placeInLauncher(window, &proposed, sizeof proposed);
    DWORD_PTR returned = 0;
    SIZE answer = proposed;
    if (r.At == nullptr) {
        say("error dpi-scaled-size: no memory in the launcher (%lu)", GetLastError());
    } else if (send(window, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dpi), reinterpret_cast<LPARAM>(r.At),
                    &returned) &&
               ReadProcessMemory(r.Process, r.At, &answer, sizeof answer, nullptr)) {
        say("ok size %ld %ld returned %lu", answer.cx, answer.cy, static_cast<unsigned long>(returned));
    } else {
        say("error dpi-scaled-size %lu", GetLastError());
    }
    freeRemote(r);
}

void settingWorkArea(HWND window) {
    say(send(window, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0) ? "ok setting workarea" : "error setting workarea");
}

void moving(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) {
        return say("error moving %lu", GetLastError());
    }
    say("ok moving %d", (info.flags & GUI_INMOVESIZE) != 0 ? 1 : 0);
}

void perform(const char* line) {
    char name[32] = {};
    char word[32] = {};
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    if (sscanf(line, "%31s", name) != 1) return;
    if (strcmp(name, "mode") == 0 && sscanf(line, "%*s %d %d", &a, &b) == 2) return mode(a, b);
    if (strcmp(name, "mode-back") == 0) return modeBack();
    HWND window = launcher();
    if (window == nullptr) return say("error no launcher window");
    if (strcmp(name, "window") == 0) return windowFacts(window);
    if (strcmp(name, "minimise") == 0 || strcmp(name, "restore") == 0) {
        const WPARAM command = strcmp(name, "minimise") == 0 ? SC_MINIMIZE : SC_RESTORE;
        return say(send(window, WM_SYSCOMMAND, command, 0) ? "ok %s" : "error %s", name);
    }
    if (strcmp(name, "move") == 0 && sscanf(line, "%*s %d %d", &a, &b) == 2) {
        const BOOL moved = SetWindowPos(window, nullptr, a, b, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return say(moved ? "ok move" : "error move %lu", GetLastError());
    }
    if (strcmp(name, "dpi-changed") == 0 && sscanf(line, "%*s %d %d %d %d %d", &a, &b, &c, &d, &e) == 5) {
        return dpiChanged(window, a, {b, c, d, e});
    }
    if (strcmp(name, "dpi-scaled-size") == 0 && sscanf(line, "%*s %d %d %d", &a, &b, &c) == 3) {
        return dpiScaledSize(window, a, {b, c});
    }
    if (strcmp(name, "setting") == 0 && sscanf(line, "%*s %31s", word) == 1 && strcmp(word, "workarea") == 0) {
        return settingWorkArea(window);
    }
    if (strcmp(name, "capture-changed") == 0) {
        return say(send(window, WM_CAPTURECHANGED, 0, 0) ? "ok capture-changed" : "error capture-changed");
    }
    if (strcmp(name, "moving") == 0) return moving(window);
    say("error unknown command: %s", line);
}

} // namespace

int wmain() {
    say("ready");
    char line[256];
    while (fgets(line, sizeof line, stdin) != nullptr) {
        perform(line);
    }
    return 0;
}
