// The element list: every element of the window for a view, in reading order, each decided
// once with its content. Drawing, clicks, the Tab order and what a screen reader hears all read
// this list, so what is drawn, what reacts and what is read aloud cannot disagree. Later
// elements lie on top of earlier ones (a row's button on its row, the player card on the page).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "action.h"
#include "ui/view/layout.h"
#include "ui/view/roles.h"
#include "ui/view/view.h"

enum class ElementKind {
    HeaderBand,    // the header's band, rule and logo
    Brand,         // header: the title and sub-title
    HeaderLink,    // header: the title as a second KAVRIN WEB
    SteamStatus,   // header: whether Steam was found
    SidebarPanel,
    PlainText,     // lines alone: section and page labels, column headings, headings, the note
    GameCard,      // Game: its game
    MenuButton,
    GameStatus,    // sidebar: whether the game was found
    UpdateButton,
    GameHeading,   // overview: the game's icon (Game: its game), title and description
    LaunchPanel,   // overview: the app id badge and the note beside the launch button
    LaunchButton,
    StatCard,      // Part: the card, left to right
    ServerRow,     // Server: its server
    ConnectButton, // Server: its row's server
    RefreshButton,
    InfoCard,      // the Counter-Strike 2 pages' information card
    ToolCard,      // Part: the tool card, top down
    ToolButton,    // Part: as its card
    Footer,
    PlayerCard,    // over the page, beside its server's row; Server: its server
};

enum class ElementRole {
    Button,     // clicked, reached with Tab, read as a push button
    Text,       // read as static text; not clicked
    MouseOnly,  // clicked only: a second way to an action that a Button already offers
    Decoration, // drawn only: neither clicked nor read
};

struct Line {
    LineRole Role = LineRole::Note;
    Rect Area; // layout units, inside its element's Area
    std::string Text;
    // Text is all outside text (a map, a player's name), drawn on its own: a reader's name that
    // joins it to the element's other lines sets it apart. Outside text inside a text of our own
    // is set apart in Text itself (isolateOutsideText).
    bool Outside = false;

    bool operator==(const Line&) const = default;
};

struct Element {
    ElementKind Kind = ElementKind::PlainText;
    ElementRole Role = ElementRole::Text;
    Rect Area;                // layout units
    std::vector<Line> Lines;  // everything written in it, in drawing and reading order
    Action Does;              // Button and MouseOnly: what a click asks for
    bool Shown = true;        // false: the view leaves it out (not drawn, not clicked, not read)
    // Its highlighted look: the selected game's card, the shown page's button, a filled button.
    bool Active = false;
    bool Focused = false;     // has the keyboard focus
    Tone Accent = Tone::CS16; // its accent colour: a filled button, a card's border, a label
    Tone Mark = Tone::None;   // its status dot, if it has one
    // What it is, with Kind: the same element in every list, whatever else changed (the focus,
    // the reader's events and a list compared with the last one go by it). A menu button's Part
    // is its action's kind, a plain text's its place.
    ::Game Game = gameCS16;
    int64_t Server = -1; // catalogue position
    int Part = -1;

    bool operator==(const Element&) const = default;
};

// An element's identity: what it is, not where it stands in the list.
struct ElementId {
    ElementKind Kind = ElementKind::PlainText;
    ::Game Game = gameCS16;
    int64_t Server = -1;
    int Part = -1;

    bool operator==(const ElementId&) const = default;
};
inline ElementId idOf(const Element& e) {
    return {e.Kind, e.Game, e.Server, e.Part};
}

using Elements = std::vector<Element>;

// Every element of the frame and of the view's page, in reading order: the header, the
// sidebar top down, then the page top down and left to right, a row before its button, the
// footer, and the player card over the page.
Elements elements(const View& view);

// The list position of the shown element that lies on top at a layout point (bounds
// inclusive), decorations included; -1 when none holds it.
int elementAt(const Elements& list, int x, int y);

// What a click at a layout point asks for: the element on top there, when it is a Button or
// MouseOnly; ActionKind::None otherwise (a text, the player card over the page, nothing).
Action hitTest(int x, int y, const Elements& list);

// Whether a shown Button of the list does action: a key or a reader may only act on those.
bool isShownButton(const Elements& list, const Action& action);

// The shown element of this identity; null when there is none.
const Element* shownElement(const Elements& list, const ElementId& id);
