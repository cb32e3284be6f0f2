// What a screen reader is told: the shown Buttons and Texts of the element list as the children
// of the client area's accessible object (child ids 1..n), in reading order. Pure; the COM
// object is app/accessible_win.cpp.
#pragma once
#include <vector>

#include "ui/view/elements.h"

// The children a reader sees, in list order.
Elements readerChildren(const Elements& list);

// The id (1-based) of the push button that performs action; 0 (the client itself) when none.
int childIdOf(const Elements& children, const Action& action);

// The id of the child under a layout point: a button before the row that holds it; 0 when the
// point is on no child.
int childAt(const Elements& children, int x, int y);

// The id of the first child of this kind; 0 when there is none.
int childIdOfKind(const Elements& children, ElementKind kind);

// The id of the child that has the keyboard focus; 0 when none has.
int focusedChildId(const Elements& children);
