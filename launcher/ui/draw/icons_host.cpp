// Host twin: no system icons; a chosen image yields a non-null token (the image's first byte)
// so callers can be tested.
#include "ui/draw/icons.h"

IconHandle makeIcon(std::span<const uint8_t> data, const IcoChoice& choice, int) {
    return reinterpret_cast<IconHandle>(const_cast<uint8_t*>(data.data() + choice.Offset));
}

void freeIcon(IconHandle) {}
