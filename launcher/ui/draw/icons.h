// Icons made from the embedded .ico files: the class icons at start-up, the game tiles' icons
// for the window's DPI (ui/draw/canvas.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/types.h"
#include "ui/view/scale.h"

// Which image of an icon file iconFromICO hands to the system (OK false: none usable).
struct IcoChoice {
    size_t Offset = 0;
    size_t Size = 0;
    bool OK = false;
    int Width = 0; // the image's own width (256 for a width byte of 0)
};

// The image whose width is closest to wanted; the first of equally close ones wins.
IcoChoice chooseIcoImage(std::span<const uint8_t> data, int wanted);

// A system icon of wanted × wanted pixels from the chosen image; null on any failure.
IconHandle iconFromICO(std::span<const uint8_t> data, int wanted);

// Twins: a system icon of size × size from the chosen image (null on any failure), and its
// release.
IconHandle makeIcon(std::span<const uint8_t> data, const IcoChoice& choice, int size);
void freeIcon(IconHandle icon);

// The window class's icons, made once on the UI thread and never released.
struct AppIcons {
    IconHandle Large = nullptr;
    IconHandle Small = nullptr;
};

// The class icons at the sizes the system shows them (SM_CXICON and SM_CXSMICON at the DPI).
AppIcons loadAppIcons(int largeSize, int smallSize);

// The size a tile icon's image is chosen for: the 64-pixel icon scaled.
int tileIconWanted(Scale scale);
