// Win32 twin of the window side of the shared state.
#include "base/win.h"

#include "repaint.h"
#include "state.h"

void postWindowMessage(WindowHandle window, unsigned message) {
    PostMessageW(hwndOf(window), message, 0, 0);
}

void invalidate() {
    InvalidateRect(hwndOf(hwndMain.load()), nullptr, FALSE);
}
