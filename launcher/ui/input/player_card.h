// When the player card shows and goes: for the server row the pointer rests on (the system's
// hover time), or for the server whose PRIPOJIŤ has the keyboard focus; gone when the pointer
// leaves the row and the card, on Esc, on a click elsewhere and when the page or game changes.
// A status refresh leaves it. Whether it is shown is the view's rule (shownCardRow): a card
// whose server went offline is not shown, and nothing here acts on it. UI thread; each reads
// the painted list.
#pragma once
#include "ui/input/effects.h"
#include "ui/input/window_state.h"

// The pointer rested at a layout point for the hover time: a shown row with a card gets it, and
// its details are asked for (fresh ones are shown again without asking).
Effects pointerRested(WindowState& state, int x, int y);
// The pointer moved: a card the pointer showed goes once it is off both the row and the card.
void pointerMoved(WindowState& state, int x, int y);
// The pointer left the window.
void pointerLeft(WindowState& state);
// The keyboard focus moved: onto a server's PRIPOJIŤ it shows that server's card; elsewhere it
// takes away a card the keyboard showed.
Effects cardFollowsFocus(WindowState& state);
// Esc, a click elsewhere, a page or game change.
void hideCard(WindowState& state);
// Whether the painted list shows a card (Esc puts one away only then).
bool cardShown(const WindowState& state);
