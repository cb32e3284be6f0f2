// Icons made from the embedded .ico files at start-up.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/types.h"

// Which image of an icon file iconFromICO hands to the system (OK false: none usable).
struct IcoChoice {
    size_t Offset = 0;
    size_t Size = 0;
    bool OK = false;
};

// The image whose width is closest to wanted; the first of equally close ones wins.
IcoChoice chooseIcoImage(std::span<const uint8_t> data, int wanted);

// A system icon of wanted × wanted pixels from the chosen image; null on any failure.
IconHandle iconFromICO(std::span<const uint8_t> data, int wanted);

// Made once by loadIcons on the UI thread, never released.
extern IconHandle iconAppLarge;
extern IconHandle iconAppSmall;
extern IconHandle iconCS16;
extern IconHandle iconCS2;

void loadIcons();
