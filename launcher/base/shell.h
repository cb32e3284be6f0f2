// Everything that leaves the window goes through the Windows shell: hand-overs of addresses and
// folders, and the launcher's modal message boxes.
#pragma once
#include <string>

// Hands target to the shell ("open"); on a result of 32 or less shows the hand-over failure box.
void openURI(const std::string& target);
// Modal information box owned by the main window; returns when it is closed.
void msgBox(const std::string& text, const std::string& title);

// Twins (shell_win.cpp / shell_host.cpp).
// ShellExecuteW(hwndMain, "open", target, no parameters, no folder, SW_SHOWNORMAL): its result,
// greater than 32 on success. A target the conversion to UTF-16 refuses is a failure (0).
int shellOpen(const std::string& target);
// MessageBoxW(hwndMain, text, title, MB_OK | MB_ICONINFORMATION).
void showMessageBox(const std::string& text, const std::string& title);
