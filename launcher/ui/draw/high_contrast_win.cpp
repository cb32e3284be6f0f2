// Whether a contrast theme is on. Alone in its file: a windows test links its own answer instead
// (Wine 8 always says off).
#include "base/win.h"

#include "ui/draw/palette.h"

bool highContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}
