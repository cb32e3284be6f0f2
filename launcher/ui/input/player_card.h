// When the player card shows and goes: for the server row the pointer rests on (the system's
// hover time), or for the server whose PRIPOJIŤ has the keyboard focus; gone when the pointer
// leaves the row and the card, on Esc, on a click elsewhere and when the page or game changes.
// A status refresh leaves it. Whether it is shown is the view's rule (shownCardRow): a card
// whose server went offline is not shown, and nothing here acts on it. UI thread.
#pragma once
#include "ui/input/window_state.h"
#include "ui/input/window_view.h"

// The pointer rested at a layout point for the hover time: a shown row with a card gets it, and
// its list and rules are asked for (fresh ones are shown again without asking).
void pointerRested(WindowState& state, const SharedCopy& shared, int x, int y);
// The pointer moved: a card the pointer showed goes once it is off both the row and the card.
void pointerMoved(WindowState& state, const SharedCopy& shared, int x, int y);
// The pointer left the window.
void pointerLeft(WindowState& state, const SharedCopy& shared);
// The keyboard focus moved: onto a server's PRIPOJIŤ it shows that server's card; elsewhere it
// takes away a card the keyboard showed.
void cardFollowsFocus(WindowState& state, const SharedCopy& shared);
// Esc, a click elsewhere, a page or game change. Readers are told only of a card they saw go.
void hideCard(WindowState& state, const SharedCopy& shared);
// Whether the view shows a card now (Esc puts one away only then).
bool cardShown(const WindowState& state, const SharedCopy& shared);
