// An element's content in the theme's terms: the role of each line of text and the tones an
// element is marked with. The view decides them; the drawing gives each its look
// (ui/draw/theme.h).
#pragma once
#include "base/types.h"

// What a line of text is, in the theme's terms: the drawing gives each role its font, colour
// and format (ui/draw/theme.h), a reader hears the text (ui/a11y/reader.h).
enum class LineRole {
    Brand,             // the header's title
    Tagline,           // the header's sub-title
    LeadLabel,         // the sidebar's first section label
    Label,             // a small upper-case label: a section, a column, a statistic's name
    AccentLabel,       // a page's label, the player card's title: in the element's accent
    Heading,           // a page's title
    Description,       // a page's description
    Title,             // a card's title
    Note,              // a card's subtitle or description, a compact row's status, a list's state
    Detail,            // fine print: an address, a statistic's note, the sidebar's note
    Value,             // a statistic's figure
    Status,            // the game's install status
    BoxLabel,          // the Steam box's status
    ButtonLabel,       // a button's or badge's label, centred
    FittedButtonLabel, // a button label that may not fit (outside text): cut with an ellipsis
    NoticeGood,        // the footer's notice while all is well
    NoticeWaiting,     // the footer's notice while something runs
    Credit,            // the footer's credit, to the right
    ServerName,        // a server's name
    Map,               // a detailed row's map
    Players,           // a detailed row's players
    Ping,              // a detailed row's ping
    Count,             // the player card's players / slots
    Rules,             // the player card's next map and time left
    PlayerName,
    Score,             // a player's score
    PlayTime,          // a player's time on the server
};

// The theme's marks and accents by what they mean; the drawing gives each its colour.
enum class Tone {
    None,
    CS16,    // Counter-Strike 1.6's accent
    CS2,     // Counter-Strike 2's accent
    Good,    // found, online
    Waiting, // not found (yet), not yet queried
    Bad,     // queried and offline
};

constexpr Tone gameTone(Game game) {
    return game == gameCS2 ? Tone::CS2 : Tone::CS16;
}
