// Asking for the launcher's window to be painted again (twins: platform_win.cpp,
// platform_host.cpp). UI thread and background work alike.
#pragma once

// Marks the whole client area of hwndMain for repaint without erasing.
void invalidate();
