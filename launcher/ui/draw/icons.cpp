// Choosing an image from an icon file, and the icon handles.
#include "ui/draw/icons.h"

#include "assets/icon_data.h"
#include "base/byte_reader.h"
#include "ui/view/scale.h"

namespace {

constexpr size_t headerSize = 6;
constexpr size_t entrySize = 16;

} // namespace

IcoChoice chooseIcoImage(std::span<const uint8_t> data, int wanted) {
    ByteReader header = readerAt(data, 2); // the reserved field is not looked at
    uint32_t type = readU16(header);
    uint32_t count = readU16(header);
    if (!header.OK || type != 1) {
        return IcoChoice{}; // too short, or a cursor file
    }
    IcoChoice best; // OK false: no image chosen yet, whatever the wanted size
    int64_t bestDistance = 0;
    for (uint32_t i = 0; i < count; ++i) {
        ByteReader entry = readerAt(data, headerSize + entrySize * i);
        int64_t width = readU8(entry);
        skipBytes(entry, 7); // height, palette, reserved, planes, bits per pixel
        uint32_t size = readU32(entry);
        uint32_t offset = readU32(entry);
        if (!entry.OK) {
            break; // the directory claims more entries than the data holds
        }
        if (width == 0) width = 256;
        if (size == 0 || uint64_t{offset} + size > data.size()) {
            continue;
        }
        int64_t distance = width > wanted ? width - wanted : wanted - width;
        if (!best.OK || distance < bestDistance) { // ties keep the earlier entry
            bestDistance = distance;
            best = IcoChoice{offset, size, true, static_cast<int>(width)};
        }
    }
    return best;
}

IconHandle iconFromICO(std::span<const uint8_t> data, int wanted) {
    IcoChoice choice = chooseIcoImage(data, wanted);
    return choice.OK ? makeIcon(data, choice, wanted) : nullptr;
}

AppIcons loadAppIcons(int largeSize, int smallSize) {
    return {iconFromICO(appIconData, largeSize), iconFromICO(appIconData, smallSize)};
}

int tileIconWanted(Scale scale) {
    return scaled(64, scale);
}
