// One element of the window and its parts: what it is (its kind and identity), what it shows
// (its lines), what it does and how it looks. The list of them is elements.h's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/view/action.h"
#include "ui/view/layout.h"
#include "ui/view/roles.h"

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
