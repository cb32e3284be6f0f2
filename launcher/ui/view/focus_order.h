// Which targets the keyboard reaches and in what order: the shown Buttons of the element list,
// in reading order. Pure: the window's own focus is ui/input/focus.h.
#pragma once
#include <vector>

#include "ui/view/element.h"

// The actions of the shown Buttons, in list order.
std::vector<Action> focusOrder(const Elements& list);

// After a page or game change: focused when still shown, else the first target; none stays none.
Action keptFocus(const std::vector<Action>& order, const Action& focused);

// The next target (previous when backwards), wrapping; from none the first (the last).
Action movedFocus(const std::vector<Action>& order, const Action& focused, bool backwards);
