// Under Wine, what the prefix cannot take goes to the Linux desktop through Wine's winebrowser
// (which calls xdg-open): a steam:// address the prefix has no handler for (a Linux player's
// native Steam registers x-scheme-handler/steam with the desktop), and a folder of the native
// Steam, for the desktop's file manager. Reached only under Wine; Windows has the shell alone.
#pragma once
#include <string>

#include "base/shell_result.h"

// How long a hand-over to the desktop may take: winebrowser starts xdg-open and ends (about
// 60 ms measured); it runs on the UI thread, as the shell's own hand-over does.
inline constexpr int desktopHandOverMS = 3000;

// Whether a hand-over the shell refused goes on to the desktop: under Wine, a steam:// address
// that nothing in the prefix handles (SE_ERR_NOASSOC), when detection found the native Linux
// Steam (nativeSteam). Without it the desktop most likely has no steam:// handler either, and
// xdg-open would fail after winebrowser has already reported success: the failure box says so
// instead.
bool goesToLinuxDesktop(const std::string& target, const ShellResult& refused, bool underWine,
                        bool nativeSteam);

// A folder of the native Linux Steam, opened in the desktop's file manager; false for a folder
// that is no longer there (winebrowser would not tell) or a desktop that refuses it: the caller
// shows the hand-over failure box, as for the shell's refusal.
bool openLinuxFolder(const std::string& folder);

// Twins (shell_wine_win.cpp / shell_host.cpp): winebrowser.exe from the system folder with
// target as its one argument, waited for at most desktopHandOverMS; true when it ended with
// status 0 (xdg-open started), otherwise a diagnostic line says why.
bool openOnLinuxDesktop(const std::string& target);
