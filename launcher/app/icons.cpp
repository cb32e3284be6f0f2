// Choosing an image from an icon file, and the start-up icon handles.
#include "icons.h"

#include "assets/icon_data.h"

IconHandle iconAppLarge = nullptr;
IconHandle iconAppSmall = nullptr;
IconHandle iconCS16 = nullptr;
IconHandle iconCS2 = nullptr;

IcoChoice chooseIcoImage(std::span<const uint8_t> data, int wanted) {
    return IcoChoice{}; // TODO(icons)
}

void loadIcons() {
    iconAppLarge = iconFromICO(appIconData, 256);
    iconAppSmall = iconFromICO(appIconData, 32);
    iconCS16 = iconFromICO(cs16IconData, 64);
    iconCS2 = iconFromICO(cs2IconData, 64);
}
