// Keyboard use: which targets the keyboard reaches and in what order, what each key asks for,
// and the window's focus (UI thread). The order and the key table are pure; the focus state
// beside them is read into every view (buildView), so the frame draws its mark from the view.
#pragma once
#include <vector>

#include "click_table.h"

// The Win32 virtual-key codes the launcher answers (winuser.h's values).
inline constexpr int keyTab = 0x09;
inline constexpr int keyReturn = 0x0D;
inline constexpr int keySpace = 0x20;
inline constexpr int keyF5 = 0x74;

struct KeyPress {
    int VirtualKey = 0;
    bool Shift = false;
    bool Alt = false;    // held: the key is the system's (Alt+F4 closes)
    bool Repeat = false; // auto-repeat of a held key
};

enum class KeyCommand { None, Next, Previous, Activate, Refresh };

// Tab / Shift+Tab move (repeating while held); Enter and Space act and F5 refreshes, once per
// press: a held key never repeats a hand-over.
KeyCommand keyCommand(const KeyPress& key);

// The targets the keyboard reaches, in reading order: the click table's, each action once
// (the header link is a second KAVRIN WEB and is left to the mouse).
std::vector<ClickTarget> focusOrder(const View& view);
// Position of action in order; -1 when it is not there.
int focusIndex(const std::vector<ClickTarget>& order, const ClickAction& action);
// After a page or game change: focused when still shown, else the first target; none stays none.
ClickAction keptFocus(const std::vector<ClickTarget>& order, const ClickAction& focused);
// The next target (previous when backwards), wrapping; from none the first (the last).
ClickAction movedFocus(const std::vector<ClickTarget>& order, const ClickAction& focused,
                       bool backwards);

// --- the window's focus (UI thread) ---

// Copies the focus into a view of the window: FocusIndex and FocusCues.
void placeFocus(View& view);
// A key on the window; false for a key the launcher leaves to the system.
bool handleKey(const KeyPress& key);
// A mouse press: the keyboard cues hide, and a press on a target gives it the focus, as a
// push button takes it.
void focusOnPress(const ClickAction& target);
// Called where game and page change (showGamePage): the focus follows the shown targets and
// readers are told that the content changed.
void keepFocusShown();
// New statuses, paths or update state: readers re-read the children (names and order).
void announceContentChanged();
// A reader's request to focus a target (accSelect); ignored when it is not shown.
void focusTarget(const ClickAction& target);
// A reader's default action: the click path, when the target is still shown.
void performShownTarget(const ClickAction& target);
// Start-up state for tests: no focus, no cues, nothing announced.
void resetFocus();
