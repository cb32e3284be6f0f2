// Everything that leaves the window goes through the Windows shell: hand-overs of addresses and
// folders, the launcher's modal message boxes, and its call for the player's attention.
#pragma once
#include <cstdint>
#include <string>

#include "base/shell_result.h"
#include "types.h"

// Hands target to the shell ("open"); a refusal is a diagnostic line and the hand-over failure
// box (the shell itself shows nothing: the launcher's own box is the one the player sees).
void openURI(const std::string& target);
// Modal information box owned by the main window; returns when it is closed.
void msgBox(const std::string& text, const std::string& title);
// The main window asks for the player's attention (a slot opened while the player is usually in
// another window): its taskbar button flashes until it comes to the front, and the system's
// notification sound plays.
void askForAttention();

// Twins (shell_win.cpp / shell_host.cpp).
// ShellExecuteExW of "open" and target, SW_SHOWNORMAL, owned by hwndMain, with
// SEE_MASK_FLAG_NO_UI: a refusal comes back as a value and shows no dialog of the system's. A
// target the conversion to UTF-16 refuses is refused before the shell (ERROR_INVALID_PARAMETER).
ShellResult shellOpen(const std::string& target);
// MessageBoxW(hwndMain, text, title, MB_OK | MB_ICONINFORMATION).
void showMessageBox(const std::string& text, const std::string& title);
// FlashWindowEx of window: caption and taskbar button, until the window comes to the front.
void flashUntilFront(WindowHandle window);
// MessageBeep(MB_ICONASTERISK): the sound the player's scheme gives to information, played
// without waiting for it.
void playNotificationSound();
