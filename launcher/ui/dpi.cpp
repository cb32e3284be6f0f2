// What changes with the display scale besides the geometry: the fonts and the tile icons.
#include "ui/dpi.h"

#include "ui/icons.h"
#include "ui/theme.h"

void useDpi(int dpi) {
    cleanupFonts();
    createFonts(dpi);
    loadTileIcons(dpi);
}
