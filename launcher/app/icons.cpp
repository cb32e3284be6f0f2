// Choosing an image from an icon file, and the start-up icon handles.
#include "icons.h"

#include "assets/icon_data.h"

IconHandle iconAppLarge = nullptr;
IconHandle iconAppSmall = nullptr;
IconHandle iconCS16 = nullptr;
IconHandle iconCS2 = nullptr;

namespace {

constexpr size_t headerSize = 6;
constexpr size_t entrySize = 16;
constexpr int64_t noneYet = int64_t{1} << 30; // farther than any real width

// Little-endian fields; callers have checked that the bytes exist.
uint32_t readU16(std::span<const uint8_t> data, size_t at) {
    return uint32_t{data[at]} | uint32_t{data[at + 1]} << 8;
}

uint32_t readU32(std::span<const uint8_t> data, size_t at) {
    return readU16(data, at) | readU16(data, at + 2) << 16;
}

} // namespace

IcoChoice chooseIcoImage(std::span<const uint8_t> data, int wanted) {
    if (data.size() < headerSize || readU16(data, 2) != 1) {
        return IcoChoice{}; // too short, or a cursor file
    }
    uint32_t count = readU16(data, 4);
    IcoChoice best;
    int64_t bestDistance = noneYet;
    for (uint32_t i = 0; i < count; ++i) {
        size_t entry = headerSize + entrySize * i;
        if (data.size() < entry + entrySize) {
            break; // the directory claims more entries than the data holds
        }
        int64_t width = data[entry] == 0 ? 256 : data[entry];
        uint32_t size = readU32(data, entry + 8);
        uint32_t offset = readU32(data, entry + 12);
        if (size == 0 || uint64_t{offset} + size > data.size()) {
            continue;
        }
        int64_t distance = width > wanted ? width - wanted : wanted - width;
        if (distance < bestDistance) { // ties keep the earlier entry
            bestDistance = distance;
            best = IcoChoice{offset, size, true};
        }
    }
    return best;
}

void loadIcons() {
    iconAppLarge = iconFromICO(appIconData, 256);
    iconAppSmall = iconFromICO(appIconData, 32);
    iconCS16 = iconFromICO(cs16IconData, 64);
    iconCS2 = iconFromICO(cs2IconData, 64);
}
