// The colours the window is drawn in: its own dark theme, or, while Windows shows a contrast
// theme, the system's colours (a program that paints itself must follow a contrast theme on its
// own). paletteFor makes one from the system's state; the canvas's kit carries it to every
// drawing call (ui/draw/canvas.h).
#pragma once
#include "ui/draw/theme.h"

// The system colours a contrast theme sets (GetSysColor), named after their COLOR_* indexes.
struct SystemColors {
    Color Window = 0;        // COLOR_WINDOW
    Color WindowText = 0;    // COLOR_WINDOWTEXT
    Color ButtonFace = 0;    // COLOR_BTNFACE
    Color ButtonText = 0;    // COLOR_BTNTEXT
    Color Highlight = 0;     // COLOR_HIGHLIGHT
    Color HighlightText = 0; // COLOR_HIGHLIGHTTEXT
    Color HotLight = 0;      // COLOR_HOTLIGHT
    Color GrayText = 0;      // COLOR_GRAYTEXT

    bool operator==(const SystemColors&) const = default;
};

inline constexpr int toneCount = 6; // Tone's values

constexpr int toneIndex(Tone tone) {
    return static_cast<int>(tone);
}

// A button's look: its fill, border and label.
struct ButtonLook {
    Color Fill = 0;
    Color Border = 0;
    Color Text = 0;
};

// Every colour the window is drawn with, by what it colours.
struct Palette {
    Color Background = 0; // behind everything
    Color HeaderBand = 0;
    Color HeaderRule = 0;
    Color LogoRing = 0;
    Color LogoStrokes = 0;
    Color Panel = 0;    // the sidebar, page panels, server rows
    Color Card = 0;     // the Steam box and the player card on a panel
    Color CardHi = 0;   // the launch panel's badge
    Color Border = 0;   // of panels, cards and boxes
    Color Tile = 0;     // a game icon's tile
    Color TileSelected = 0;
    Color DiscFill = 0; // the disc the game icon sits on
    Color DiscRim = 0;
    Color Text = 0;     // titles, values, names
    Color Muted = 0;    // secondary text: labels, notes, addresses
    Color Lead = 0;     // the header's tagline, the sidebar's first label
    Color Link = 0;     // the title that opens the web site
    Color NoticeGood = 0;
    Color NoticeWaiting = 0;
    ButtonLook Button; // a button at rest
    // The selected game's card (its fill and text) and the focus mark.
    Color SelectedCard = 0;
    Color SelectedText = 0;
    Color SelectedMuted = 0;
    Color FocusRing = 0;
    // By tone (toneIndex): an accent as a border or a label; the selected game card's border; a
    // filled button (launch, connect, refresh, a tool) and a selected one (the shown page's) in
    // their tone; a status dot.
    Color Accent[toneCount] = {};
    Color SelectedBorder[toneCount] = {};
    ButtonLook FilledButton[toneCount] = {};
    ButtonLook SelectedButton[toneCount] = {};
    Color Mark[toneCount] = {};
};

// A line's colour: its ink, in the element's accent where the ink is Accent; on the selected
// game's card, the selected text colours.
constexpr Color inkColor(const Palette& p, Ink ink, Tone accent, bool onSelected) {
    if (onSelected) return ink == Ink::Muted ? p.SelectedMuted : p.SelectedText;
    switch (ink) {
    case Ink::Muted: return p.Muted;
    case Ink::Lead: return p.Lead;
    case Ink::Link: return p.Link;
    case Ink::Accent: return p.Accent[toneIndex(accent)];
    case Ink::NoticeGood: return p.NoticeGood;
    case Ink::NoticeWaiting: return p.NoticeWaiting;
    case Ink::Text: break;
    }
    return p.Text;
}

// The launcher's own dark theme (theme.h's colours).
const Palette& ownPalette();

// The palette for the system's state: with a contrast theme on, every colour but the game
// icons' own light disc is one of the system's (window and cards COLOR_WINDOW, text and borders COLOR_WINDOWTEXT, buttons
// COLOR_BTNFACE / COLOR_BTNTEXT, the selected game and page and the focus mark COLOR_HIGHLIGHT /
// COLOR_HIGHLIGHTTEXT, the link COLOR_HOTLIGHT, secondary text COLOR_GRAYTEXT); without one the
// launcher's own, whatever the system's colours are.
Palette paletteFor(bool contrastOn, const SystemColors& system);

// Win32 twin (palette_win.cpp): the palette for the system's state now, as the system reports
// it (SPI_GETHIGHCONTRAST through highContrastOn, GetSysColor).
Palette currentPalette();

// Whether Windows shows a contrast theme (HCF_HIGHCONTRASTON), in a file of its own: a windows
// test links another answer in its place.
bool highContrastOn();
