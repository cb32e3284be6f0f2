// WinEvents for screen readers: the client area's object (OBJID_CLIENT) and its children.
#include "base/win.h"

#include "ui/a11y/announce.h"

void announceFocus(WindowHandle window, int childId) {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, hwndOf(window), OBJID_CLIENT, childId);
}

void announceShown(WindowHandle window, int childId) {
    NotifyWinEvent(EVENT_OBJECT_SHOW, hwndOf(window), OBJID_CLIENT, childId);
}

void announceContent(WindowHandle window, int childCount) {
    NotifyWinEvent(EVENT_OBJECT_REORDER, hwndOf(window), OBJID_CLIENT, CHILDID_SELF);
    for (int child = 1; child <= childCount; ++child) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwndOf(window), OBJID_CLIENT, child);
    }
}
