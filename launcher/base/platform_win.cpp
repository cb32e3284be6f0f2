// Win32 twin of the window side of the shared state.
#include "base/win.h"

#include "repaint.h"
#include "state.h"
#include "window_timer.h"

void postWindowMessage(WindowHandle window, unsigned message, uint64_t param) {
    PostMessageW(hwndOf(window), message, static_cast<WPARAM>(param), 0);
}

void invalidate() {
    InvalidateRect(hwndOf(hwndMain.load()), nullptr, FALSE);
}

void startWindowTimer(unsigned id, unsigned periodMS) {
    SetTimer(hwndOf(hwndMain.load()), id, periodMS, nullptr);
}

void stopWindowTimer(unsigned id) {
    KillTimer(hwndOf(hwndMain.load()), id);
}
