// Finds the launcher's open message boxes (dialog class #32770) and prints, per box, its caption
// and text as "title=..." / "text=..." lines; with --close it also presses OK on each.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "base/utf16.h"

namespace {

bool closeBoxes = false;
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

BOOL CALLBACK eachWindow(HWND window, LPARAM) {
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    wchar_t title[512] = {};
    wchar_t text[1024] = {};
    GetWindowTextW(window, title, 512);
    EnumChildWindows(window, staticText, reinterpret_cast<LPARAM>(text));
    printf("title=%s\ntext=%s\n", narrow(title).c_str(), narrow(text).c_str());
    ++found;
    if (closeBoxes) PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    closeBoxes = argc > 1 && wcscmp(argv[1], L"--close") == 0;
    EnumWindows(eachWindow, 0);
    printf("boxes=%d\n", found);
    return 0;
}
