// What the window says per game: names and texts, and the quick-connect limit. (Its accent
// colour is the drawing's, ui/draw/theme.h; the Steam app badge is built from the app id,
// ui/view/number_texts.h.)
#pragma once
#include <cstdint>

#include "base/types.h"

struct GameLook {
    const char* Name;           // game card and overview title
    const char* CardSubtitle;   // sidebar game card
    const char* Description;    // overview
    const char* LaunchLabel;    // overview launch button
    const char* ServersTitle;   // servers page title
    const char* Installed;      // sidebar status line, folder found
    const char* NotFound;       // sidebar status line, folder not found
    int QuickRowLimit;          // overview quick-connect rows, drawn and clickable
};

inline constexpr GameLook lookCS16{
    "Counter-Strike 1.6",
    "7 Kavrin serverov",
    "Slovenský klient, Kavrin TAB a sedem LIVE komunitných serverov.",
    "SPUSTIŤ COUNTER-STRIKE 1.6",
    "Counter-Strike 1.6 · Herné servery",
    "CS 1.6 nainštalované",
    "CS 1.6 nenájdené",
    4,
};

inline constexpr GameLook lookCS2{
    "Counter-Strike 2",
    "CS2 server + Steam",
    "Moderný Counter-Strike cez Steam a samostatná Kavrin CS2 serverová vetva.",
    "SPUSTIŤ COUNTER-STRIKE 2",
    "Counter-Strike 2 · Herné servery",
    "CS2 nainštalované",
    "CS2 nenájdené",
    1,
};

constexpr const GameLook& gameLook(Game game) {
    return game == gameCS2 ? lookCS2 : lookCS16;
}
