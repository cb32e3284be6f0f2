// What assistive technology is told, as Windows' WinEvents for the client area's object (twins:
// NotifyWinEvent in announce_win.cpp, a recorder in announce_host.cpp).
#pragma once

// EVENT_OBJECT_FOCUS for the child with this id (1-based; 0 is the client itself).
void announceFocus(int childId);
// EVENT_OBJECT_REORDER for the client and EVENT_OBJECT_NAMECHANGE for each of its childCount
// children: a new page or new statuses.
void announceContent(int childCount);
