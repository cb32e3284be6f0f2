// WinEvents for screen readers: the client area's object (OBJID_CLIENT) and its children.
#include "base/win.h"

#include "ui/a11y/announce.h"

void announceFocus(WindowHandle window, int childId) {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, hwndOf(window), OBJID_CLIENT, childId);
}

void announceShown(WindowHandle window, int childId) {
    NotifyWinEvent(EVENT_OBJECT_SHOW, hwndOf(window), OBJID_CLIENT, childId);
}

void announceReorder(WindowHandle window) {
    NotifyWinEvent(EVENT_OBJECT_REORDER, hwndOf(window), OBJID_CLIENT, CHILDID_SELF);
}

void announceNameChange(WindowHandle window, int childId) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwndOf(window), OBJID_CLIENT, childId);
}
