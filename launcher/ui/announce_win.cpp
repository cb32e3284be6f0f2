// WinEvents for screen readers: the client area's object (OBJID_CLIENT) and its children.
#include "base/win.h"

#include "base/state.h"
#include "ui/announce.h"

namespace {

HWND window() { return static_cast<HWND>(hwndMain.load()); }

} // namespace

void announceFocus(int childId) {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window(), OBJID_CLIENT, childId);
}

void announceContent(int childCount) {
    NotifyWinEvent(EVENT_OBJECT_REORDER, window(), OBJID_CLIENT, CHILDID_SELF);
    for (int child = 1; child <= childCount; ++child) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window(), OBJID_CLIENT, child);
    }
}
