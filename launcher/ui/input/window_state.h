// The window's own state: one record, owned by the UI thread (app/ holds the one instance and
// hands it to every step). Background work never sees it.
#pragma once
#include <cstdint>
#include <vector>

#include "base/types.h"
#include "servers/server_details.h"
#include "ui/a11y/reader.h"
#include "ui/input/click_tracker.h"
#include "ui/input/slot_wait.h"
#include "ui/view/action.h"
#include "ui/view/elements.h"
#include "ui/view/placement.h"
#include "ui/view/view.h"

// What the window shows of the shared state, copied once per step (ui/input/window_view.h).
struct SharedCopy {
    DetectedPaths Paths;
    UpdateSnapshot Update;
    bool Refreshing = false;
    std::vector<ServerStatus> Statuses; // one per catalogue entry
    ServerDetails Card;                 // the details of the window's card server, if any
};

// The part of the window's state that the view is made of: equal over the same shared copy,
// the same list.
struct ShownState {
    Game SelectedGame = gameCS16;
    Page ActivePage = pageOverview;
    Action Focused;
    bool Cues = false;
    int64_t CardServer = -1;
    int64_t WaitServer = -1;
    WaitNotice WaitEnded;
    bool HasKeyboardFocus = false;

    bool operator==(const ShownState&) const = default;
};

// What the last step built and the window painted: painting, the click's and the cursor's hit
// test, the Tab order and every question of a screen reader read it until the next step.
struct Painted {
    SharedCopy Shared; // the copy it was built from
    ::View View;
    Elements List;
    ReaderChildren Children;
    ShownState Shown; // the window's state it was built from
    bool Built = false; // a list was built (the first one is painted whole, and no reader hears it)
};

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
    ElementId AnnouncedId;  // and which element it was
    ClickTracker Clicks;    // the left button's press
    int64_t CardServer = -1;     // the server whose player card is shown; -1: none
    bool CardByKeyboard = false; // shown for the focused PRIPOJIŤ, not for the pointer
    SlotWait Wait;               // waiting for a slot on a full server (ui/input/waiting.h)
    bool SlotTimerOn = false;    // timer slotTimerID runs (while the wait needs it)
    WindowPlacement Placement;   // the player's placement, kept through a game's display mode
    Painted Frame;               // the last step's list
};

// Whether the focus mark is drawn: after keyboard use, or always where the system says so.
inline bool cuesShown(const WindowState& state) {
    return state.Cues || state.CuesAlways;
}
