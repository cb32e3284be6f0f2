// Host twin: no system icons; a chosen image yields a non-null token so callers can be tested.
#include "icons.h"

IconHandle iconFromICO(std::span<const uint8_t> data, int wanted) {
    IcoChoice choice = chooseIcoImage(data, wanted);
    return choice.OK ? const_cast<uint8_t*>(data.data() + choice.Offset) : nullptr;
}
