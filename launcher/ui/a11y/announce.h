// What assistive technology is told, as Windows' WinEvents for the client area's object of
// window (twins: NotifyWinEvent in announce_win.cpp, a recorder in announce_host.cpp).
#pragma once
#include "base/types.h"

// EVENT_OBJECT_FOCUS for the child with this id (1-based; 0 is the client itself).
void announceFocus(WindowHandle window, int childId);
// EVENT_OBJECT_SHOW for the child with this id: something appeared over the page (the player
// card).
void announceShown(WindowHandle window, int childId);
// EVENT_OBJECT_REORDER for the client: its children are others, or in another order.
void announceReorder(WindowHandle window);
// EVENT_OBJECT_NAMECHANGE for the child with this id.
void announceNameChange(WindowHandle window, int childId);
