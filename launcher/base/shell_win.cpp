// Win32 twin of the shell hand-over and the message box.
#include <windows.h>
#include <shellapi.h>

#include "base/state.h"
#include "base/system_libraries_win.h"
#include "base/win.h"
#include "shell.h"

ShellResult shellOpen(const std::string& target) {
    std::optional<std::u16string> file = utf16(target);
    if (!file) return ShellResult{false, ERROR_INVALID_PARAMETER, 0};
    if (!systemLibraryReady(SystemLibrary::Shell32)) return ShellResult{false, ERROR_DLL_NOT_FOUND, 0};
    // SEE_MASK_FLAG_NO_UI: with nothing to handle a steam:// address (no Steam) Windows would ask
    // "How do you want to open this?" and the launcher's own box would follow it.
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.hwnd = hwndOf(hwndMain.load());
    info.lpVerb = L"open";
    info.lpFile = wideOrNull(file);
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info)) return ShellResult{true, 0, 0};
    // The error is GetLastError's; hInstApp holds an SE_ERR_* number, which is only an int.
    const DWORD error = GetLastError();
    return ShellResult{false, error, static_cast<int>(reinterpret_cast<INT_PTR>(info.hInstApp))};
}

void showMessageBox(const std::string& text, const std::string& title) {
    MessageBoxW(hwndOf(hwndMain.load()), wideOrNull(utf16(text)), wideOrNull(utf16(title)),
                MB_OK | MB_ICONINFORMATION);
}

void flashUntilFront(WindowHandle window) {
    FLASHWINFO flash{sizeof flash, hwndOf(window), FLASHW_ALL | FLASHW_TIMERNOFG, 0, 0};
    FlashWindowEx(&flash);
}

void playNotificationSound() {
    MessageBeep(MB_ICONASTERISK);
}
