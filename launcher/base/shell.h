// Everything that leaves the window goes through the Windows shell: hand-overs of addresses and
// folders, the launcher's modal message boxes, and its call for the player's attention.
#pragma once
#include <string>

#include "types.h"

// Hands target to the shell ("open"); on a result of 32 or less shows the hand-over failure box.
void openURI(const std::string& target);
// Modal information box owned by the main window; returns when it is closed.
void msgBox(const std::string& text, const std::string& title);
// The main window asks for the player's attention (a slot opened while the player is usually in
// another window): its taskbar button flashes until it comes to the front, and the system's
// notification sound plays.
void askForAttention();

// Twins (shell_win.cpp / shell_host.cpp).
// ShellExecuteW(hwndMain, "open", target, no parameters, no folder, SW_SHOWNORMAL): its result,
// greater than 32 on success. A target the conversion to UTF-16 refuses is a failure (0).
int shellOpen(const std::string& target);
// MessageBoxW(hwndMain, text, title, MB_OK | MB_ICONINFORMATION).
void showMessageBox(const std::string& text, const std::string& title);
// FlashWindowEx of window: caption and taskbar button, until the window comes to the front.
void flashUntilFront(WindowHandle window);
// MessageBeep(MB_ICONASTERISK): the sound the player's scheme gives to information, played
// without waiting for it.
void playNotificationSound();
