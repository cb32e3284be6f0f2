// Win32 twin of the shell hand-over and the message box.
#include <windows.h>
#include <shellapi.h>

#include "base/state.h"
#include "base/system_libraries_win.h"
#include "base/win.h"
#include "shell.h"

// Hands a target to the Windows shell and shows modal information boxes, both owned by the window
// in hwndMain, after converting their texts to UTF-16.
int shellOpen(const std::string& target) {
    std::optional<std::u16string> file = utf16(target);
    // 0 lies in ShellExecuteW's own failure range, where only results above 32 mean success.
    if (!file || !systemLibraryReady(SystemLibrary::Shell32)) return 0;
    HINSTANCE result = ShellExecuteW(hwndOf(hwndMain.load()), L"open", wideOrNull(file),
                                     nullptr, nullptr, SW_SHOWNORMAL);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

void showMessageBox(const std::string& text, const std::string& title) {
    MessageBoxW(hwndOf(hwndMain.load()), wideOrNull(utf16(text)), wideOrNull(utf16(title)),
                MB_OK | MB_ICONINFORMATION);
}
