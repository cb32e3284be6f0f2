// The six fonts: made once when the window is created.
#include "primitives.h"

FontHandle fontTitle = nullptr;
FontHandle fontHeading = nullptr;
FontHandle fontBody = nullptr;
FontHandle fontBodyBold = nullptr;
FontHandle fontSmall = nullptr;
FontHandle fontLabel = nullptr;

void createFonts() {
    fontTitle = makeFont(30, 700);
    fontHeading = makeFont(22, 600);
    fontBody = makeFont(14, 400);
    fontBodyBold = makeFont(14, 600);
    fontSmall = makeFont(12, 400);
    fontLabel = makeFont(11, 700);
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
