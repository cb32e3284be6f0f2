// Finds the launcher's open message boxes and dialogs (class #32770) and prints, per box, its
// caption, text and buttons as "title=...", "text=..." and "button=..." lines; with --close it
// also presses OK on each, with --press N its Nth button (from 1, in the order listed: a number,
// so no label has to survive the command line's code page).
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "base/utf16.h"

namespace {

bool closeBoxes = false;
int pressButton = 0;
int found = 0;

std::string narrow(const wchar_t* text) {
    return utf8(reinterpret_cast<const char16_t*>(text));
}

BOOL CALLBACK staticText(HWND child, LPARAM out) {
    wchar_t cls[64] = {};
    GetClassNameW(child, cls, 64);
    if (_wcsicmp(cls, L"Static") == 0 && GetWindowTextLengthW(child) > 0) {
        GetWindowTextW(child, reinterpret_cast<wchar_t*>(out), 1024);
    }
    return TRUE;
}

BOOL CALLBACK button(HWND child, LPARAM counted) {
    wchar_t cls[64] = {};
    wchar_t label[256] = {};
    GetClassNameW(child, cls, 64);
    GetWindowTextW(child, label, 256);
    if (_wcsicmp(cls, L"Button") != 0 || label[0] == 0) return TRUE;
    printf("button=%s\n", narrow(label).c_str());
    if (++*reinterpret_cast<int*>(counted) == pressButton) PostMessageW(child, BM_CLICK, 0, 0);
    return TRUE;
}

BOOL CALLBACK eachWindow(HWND window, LPARAM) {
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    wchar_t title[512] = {};
    wchar_t text[1024] = {};
    GetWindowTextW(window, title, 512);
    EnumChildWindows(window, staticText, reinterpret_cast<LPARAM>(text));
    printf("title=%s\ntext=%s\n", narrow(title).c_str(), narrow(text).c_str());
    int buttons = 0;
    EnumChildWindows(window, button, reinterpret_cast<LPARAM>(&buttons));
    ++found;
    if (closeBoxes) PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    closeBoxes = argc > 1 && wcscmp(argv[1], L"--close") == 0;
    if (argc > 2 && wcscmp(argv[1], L"--press") == 0) pressButton = _wtoi(argv[2]);
    EnumWindows(eachWindow, 0);
    printf("boxes=%d\n", found);
    return 0;
}
