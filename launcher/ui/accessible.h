// What a screen reader is told about a view: the window's parts as the children of the client
// area's accessible object (child ids 1..n), in reading order, each with its role, name and
// layout rectangle. Pure functions of the view; the COM object is app/accessible_win.cpp.
#pragma once
#include <string>
#include <vector>

#include "click_table.h"

enum class AccessibleRole { PushButton, StaticText };

struct AccessibleChild {
    AccessibleRole Role = AccessibleRole::StaticText;
    std::string Name; // UTF-8: the visible text, or what a line of content says
    Rect Area;        // layout rectangle
    ClickAction Action; // push buttons: what the default action does, as a click would
    bool Focused = false;
};

// The focus targets as push buttons and the content as static text: the Steam box, the game's
// status line, the statistics cards, the server rows and the footer's status line.
std::vector<AccessibleChild> accessibleChildren(const View& view);

// The id (1-based) of the push button that performs action; 0 (the client itself) when none.
int accessibleChildId(const std::vector<AccessibleChild>& children, const ClickAction& action);

// The id of the child under a layout point: a button before the row that holds it; 0 when
// the point is on no child.
int accessibleChildAt(const std::vector<AccessibleChild>& children, int x, int y);

// The visible text of a focus target of the view.
std::string targetName(const View& view, const ClickTarget& target);
