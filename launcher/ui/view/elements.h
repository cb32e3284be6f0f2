// The element list: every element of the window for a view, in reading order, each decided
// once. Clicks, the Tab order, what a screen reader hears and the drawing of every target read
// this list, so what is drawn, what reacts and what is read aloud cannot disagree.
#pragma once
#include <string>
#include <vector>

#include "action.h"
#include "ui/view/layout.h"
#include "ui/view/view.h"

enum class ElementKind {
    SteamStatus,   // header: whether Steam was found
    HeaderLink,    // header: the title as a second KAVRIN WEB
    GameCard,      // Slot: the game (0 Counter-Strike 1.6, 1 Counter-Strike 2)
    MenuButton,
    GameStatus,    // sidebar: whether the game was found
    UpdateButton,
    LaunchButton,
    StatCard,      // Slot: the card, left to right
    ServerRow,     // Slot: the row's position in the view's Rows
    ConnectButton, // Slot: as its row
    RefreshButton,
    ToolButton,    // Slot: the tool card, top down
    FooterStatus,
    PlayerCard,    // over the page, beside its server's row; Slot: as that row
};

enum class ElementRole {
    Button,    // clicked, reached with Tab, read as a push button
    Text,      // read as static text; not clicked
    MouseOnly, // clicked only: a second way to an action that a Button already offers
};

struct Element {
    ElementKind Kind = ElementKind::FooterStatus;
    ElementRole Role = ElementRole::Text;
    Rect Area;          // layout units
    std::string Label;  // what is drawn: a button's text, a status line
    std::string Name;   // what a screen reader hears
    Action Does;        // Button and MouseOnly: what a click asks for
    bool Shown = true;  // false: the view leaves it out (not drawn, not clicked, not read)
    // Its highlighted look: the selected game's card, the shown page's button; a status that
    // found what it reports (Steam, the game); the footer while a refresh runs.
    bool Active = false;
    bool Focused = false; // has the keyboard focus
    int Slot = 0;
};

using Elements = std::vector<Element>;

// Every element of the frame and of the view's page, in reading order: the header, the
// sidebar top down, then the page top down and left to right, a row before its button.
Elements elements(const View& view);

// The shown elements of one kind, in order.
Elements elementsOf(const Elements& list, ElementKind kind);

// What a click at a layout point asks for: the first shown Button or MouseOnly element that
// holds the point (bounds inclusive); ActionKind::None when none does, or when the player card,
// which lies over the page, holds it.
Action hitTest(int x, int y, const Elements& list);
Action hitTest(int x, int y, const View& view);

// Whether a shown Button of the view does action: a key or a reader may only act on those.
bool isShownButton(const Elements& list, const Action& action);
