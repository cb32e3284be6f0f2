// The window's own state: one record, owned by the UI thread (app/ holds the one instance and
// hands it to every call that reads or changes it). Background work never sees it.
#pragma once
#include "base/types.h"
#include "ui/input/click_tracker.h"
#include "ui/input/slot_wait.h"
#include "ui/view/action.h"
#include "ui/view/placement.h"

struct WindowState {
    WindowHandle Window = nullptr; // where readers' events go
    // The tools page exists only for Counter-Strike 1.6: both change only through showGamePage
    // (ui/input/actions.h), which keeps that rule.
    Game SelectedGame = gameCS16;
    Page ActivePage = pageOverview;
    Action Focused;         // ActionKind::None: no target has the keyboard focus
    bool Cues = false;      // the focus mark is drawn: after keyboard use, until a mouse press
    bool CuesAlways = false; // the system's "always show keyboard cues" (SPI_GETKEYBOARDCUES)
    bool HasKeyboardFocus = false; // readers hear of a focused target only while this holds
    int AnnouncedChild = 0; // the child readers were last told has the focus
    ClickTracker Clicks;    // the left button's press
    int64_t CardServer = -1;     // the server whose player card is shown; -1: none
    bool CardByKeyboard = false; // shown for the focused PRIPOJIŤ, not for the pointer
    SlotWait Wait;               // waiting for a slot on a full server (ui/input/waiting.h)
    bool SlotTimerOn = false;    // timer slotTimerID runs (while the wait needs it)
    WindowPlacement Placement;   // the player's placement, kept through a game's display mode
};

// Whether the focus mark is drawn: after keyboard use, or always where the system says so.
inline bool cuesShown(const WindowState& state) {
    return state.Cues || state.CuesAlways;
}
