// The six fonts: made when the window is created and again when its DPI changes, same face,
// weight and quality, at the height scaled by the rule every other length follows.
#include "primitives.h"
#include "scale.h"

FontHandle fontTitle = nullptr;
FontHandle fontHeading = nullptr;
FontHandle fontBody = nullptr;
FontHandle fontBodyBold = nullptr;
FontHandle fontSmall = nullptr;
FontHandle fontLabel = nullptr;

void createFonts(int dpi) {
    fontTitle = makeFont(scaled(30, dpi), 700);
    fontHeading = makeFont(scaled(22, dpi), 600);
    fontBody = makeFont(scaled(14, dpi), 400);
    fontBodyBold = makeFont(scaled(14, dpi), 600);
    fontSmall = makeFont(scaled(12, dpi), 400);
    fontLabel = makeFont(scaled(11, dpi), 700);
}

void cleanupFonts() {
    for (FontHandle* font : {&fontTitle, &fontHeading, &fontBody, &fontBodyBold, &fontSmall,
                             &fontLabel}) {
        if (*font != nullptr) {
            deleteFont(*font);
            *font = nullptr;
        }
    }
}
