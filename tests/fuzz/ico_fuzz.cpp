// Fuzz target: the icon directory reader, against a plain-indexing model of the directory,
// for wanted sizes from the smallest int to the largest. The input is the icon file.
#include <climits>
#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "ui/draw/icons.h"

namespace {

uint32_t u16At(std::span<const uint8_t> d, size_t at) { return d[at] | d[at + 1] << 8; }
uint32_t u32At(std::span<const uint8_t> d, size_t at) { return u16At(d, at) | u16At(d, at + 2) << 16; }

// Header: reserved, type (1 = icon), count; then 16-byte entries: width (0 = 256), seven bytes,
// size, offset. The closest usable width wins, the first of a tie; an entry cut short ends the
// directory.
IcoChoice choiceModel(std::span<const uint8_t> d, int wanted) {
    if (d.size() < 6 || u16At(d, 2) != 1) return {};
    IcoChoice best;
    uint64_t bestDistance = UINT64_MAX;
    for (size_t i = 0; i < u16At(d, 4); ++i) {
        size_t at = 6 + 16 * i;
        if (at + 16 > d.size()) break;
        int64_t width = d[at] == 0 ? 256 : d[at];
        uint64_t size = u32At(d, at + 8);
        uint64_t offset = u32At(d, at + 12);
        if (size == 0 || offset + size > d.size()) continue;
        uint64_t distance = width > wanted ? uint64_t(width - wanted) : uint64_t(int64_t{wanted} - width);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = IcoChoice{offset, size, true};
        }
    }
    return best;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> file(data, size);
    for (int wanted : {INT_MIN, 0, 32, 255, 256, 1 << 30, INT_MAX}) {
        IcoChoice choice = chooseIcoImage(file, wanted);
        IcoChoice model = choiceModel(file, wanted);
        require(choice.OK == model.OK, "an image is chosen exactly when one is usable");
        if (!choice.OK) continue;
        require(choice.Size > 0 && choice.Offset <= size && choice.Size <= size - choice.Offset,
                "the chosen image lies inside the file");
        require(choice.Offset == model.Offset && choice.Size == model.Size,
                "the closest width wins, the first of a tie");
    }
    return 0;
}
