// A timer of the launcher's window, started and stopped by the window's own code (twins:
// platform_win.cpp, platform_host.cpp). UI thread.
#pragma once

// SetTimer(hwndMain, id, periodMS): WM_TIMER with id every periodMS until it is stopped.
void startWindowTimer(unsigned id, unsigned periodMS);
// KillTimer(hwndMain, id).
void stopWindowTimer(unsigned id);
