// The tools page's four cards, top to bottom: each card's top edge places its button too, and
// the card says what its button does.
#pragma once
#include "action.h"

struct ToolCard {
    int Top;
    const char* Title;
    const char* Description;
    const char* ButtonLabel;
    ActionKind Does;
};

inline constexpr int toolCardCount = 4;

inline constexpr ToolCard toolCards[toolCardCount] = {
    {242, "Opraviť Kavrin TAB",
     "Znovu aktivuje našu HOLD konfiguráciu TAB bez prepisovania tvojich ostatných bindov.",
     "OPRAVIŤ TAB", ActionKind::RepairTAB},
    {342, "Skontrolovať klienta",
     "Overí slovenskú lokalizáciu a Kavrin TAB v nainštalovanom Counter-Strike 1.6.",
     "SKONTROLOVAŤ", ActionKind::CheckClient},
    {442, "Otvoriť priečinok hry",
     "Otvorí rozpoznaný Steam priečinok Half-Life / Counter-Strike 1.6.", "OTVORIŤ PRIEČINOK",
     ActionKind::OpenFolder},
    {542, "Slovenská lokalizácia",
     "Kompletný Setup 1.7.1 je dostupný na Kavrin v sekcii Na stiahnutie.", "OTVORIŤ KAVRIN",
     ActionKind::OpenDownloads},
};
