// The keyboard: what each key asks for (pure) and the window's answer to a key (UI thread).
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// The Win32 virtual-key codes the launcher answers (winuser.h's values).
inline constexpr int keyTab = 0x09;
inline constexpr int keyReturn = 0x0D;
inline constexpr int keySpace = 0x20;
inline constexpr int keyEscape = 0x1B;
inline constexpr int keyF5 = 0x74;

struct KeyPress {
    int VirtualKey = 0;
    bool Shift = false;
    bool Alt = false;    // held: the key is the system's (Alt+F4 closes)
    bool Repeat = false; // auto-repeat of a held key
};

enum class KeyCommand { None, Next, Previous, Activate, Refresh, Dismiss };

// Tab / Shift+Tab move (repeating while held); Enter and Space act and F5 refreshes, once per
// press: a held key never repeats a hand-over; Esc puts away the player card.
KeyCommand keyCommand(const KeyPress& key);

// A key on the window: what it asks of the world; Handled false for a key the launcher leaves
// to the system.
struct KeyAnswer {
    bool Handled = false;
    Effects Does;
};
KeyAnswer handleKey(WindowState& state, const KeyPress& key);
