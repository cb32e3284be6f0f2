// Win32 twin of the window side of the shared state.
#include <windows.h>

#include "state.h"

void postWindowMessage(WindowHandle window, unsigned message) {
    PostMessageW(static_cast<HWND>(window), message, 0, 0);
}

void invalidate() {
    InvalidateRect(static_cast<HWND>(hwndMain.load()), nullptr, FALSE);
}
