#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/draw/canvas.h"
#include "ui/draw/icons.h"
#include "assets/icon_data.h"

namespace {

struct Entry {
    uint8_t Width; // 0 stands for 256
    uint32_t Size;
    uint32_t Offset;
};

void putU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// An icon file of `length` bytes: header (reserved 0), the given entries, zeros after them.
// Heights, colour counts and depths are deliberately odd: only the width may decide.
std::vector<uint8_t> ico(std::vector<Entry> entries, size_t length, uint16_t type = 1,
                         int count = -1) {
    std::vector<uint8_t> out;
    putU16(out, 0);
    putU16(out, type);
    putU16(out, count < 0 ? static_cast<uint32_t>(entries.size()) : count);
    for (const Entry& e : entries) {
        out.insert(out.end(), {e.Width, 99, 7, 0});
        putU16(out, 1);
        putU16(out, 24);
        putU32(out, e.Size);
        putU32(out, e.Offset);
    }
    out.resize(std::max(out.size(), length), 0);
    return out;
}

struct ChoiceCase {
    std::string Name;
    std::vector<uint8_t> Data;
    int Wanted;
    bool OK;
    size_t Offset = 0;
    size_t Size = 0;
    size_t Visible = SIZE_MAX; // only this many bytes of Data are handed over
};

std::vector<ChoiceCase> choiceCases() {
    // With two entries the images start at 38.
    std::vector<ChoiceCase> cases = {
        {"type 0 is not an icon", ico({{32, 4, 22}}, 26, 0), 32, false},
        {"type 2 is a cursor", ico({{32, 4, 22}}, 26, 2), 32, false},
        {"reserved field is not checked",
         [] { auto d = ico({{32, 4, 22}}, 26); d[0] = d[1] = 0xFF; return d; }(), 32, true, 22, 4},
        {"no entries", ico({}, 6), 32, false},
        {"exact width wins", ico({{16, 4, 38}, {32, 8, 42}}, 50), 32, true, 42, 8},
        {"closest width wins", ico({{16, 4, 38}, {64, 8, 42}}, 50), 48, true, 42, 8},
        {"tie goes to first entry (32, 48)", ico({{32, 4, 38}, {48, 8, 42}}, 50), 40, true, 38, 4},
        {"tie goes to first entry (48, 32)", ico({{48, 4, 38}, {32, 8, 42}}, 50), 40, true, 38, 4},
        {"width byte 0 matches 256", ico({{128, 4, 38}, {0, 8, 42}}, 50), 256, true, 42, 8},
        {"width byte 0 is 256, not 0", ico({{0, 4, 38}, {16, 8, 42}}, 50), 1, true, 42, 8},
        {"zero size never chosen", ico({{32, 0, 38}, {48, 8, 42}}, 50), 32, true, 42, 8},
        {"data past the end never chosen", ico({{32, 13, 38}, {48, 8, 42}}, 50), 32, true, 42, 8},
        {"image ending at the last byte is fine", ico({{16, 4, 38}, {32, 12, 38}}, 50), 32, true,
         38, 12},
        {"offset + size overflowing 32 bits is past the end",
         ico({{32, 0x20, 0xFFFFFFF0u}, {48, 8, 42}}, 50), 32, true, 42, 8},
        {"only unusable entries", ico({{32, 0, 38}, {48, 13, 38}}, 50), 32, false},
        {"count says 3, one whole entry", ico({{16, 4, 22}}, 26, 1, 3), 16, true, 22, 4},
        {"count is 16 bits (257 claimed, two present)", ico({{16, 4, 38}, {32, 8, 42}}, 50, 1, 257),
         32, true, 42, 8},
        // Found by fuzzing: a wanted size 2^30 or more away from every image still gets the
        // closest one (the search once started from a distance of 2^30).
        {"wanted size far from every image", ico({{16, 4, 38}, {0, 8, 42}}, 50), 0x7FFFFFFF, true,
         42, 8},
        {"wanted size 2^30 + 16", ico({{16, 4, 22}}, 26), (1 << 30) + 16, true, 22, 4},
    };
    // The second entry misses its last two bytes; the bytes just past the handed-over data
    // would complete it as an exact match, so reading beyond the data picks the wrong image.
    ChoiceCase partial{"entry cut short is ignored", ico({{48, 4, 26}, {32, 4, 22}}, 38), 32,
                       true, 26, 4};
    partial.Visible = 36;
    cases.push_back(partial);

    const std::vector<uint8_t> header = ico({{32, 4, 22}}, 26);
    for (size_t n = 0; n < 6; ++n) {
        cases.push_back({"only " + std::to_string(n) + " bytes",
                         std::vector<uint8_t>(header.begin(), header.begin() + n), 32, false});
    }
    return cases;
}

TEST(ChooseIcoImage, picksClosestUsableImage) {
    for (const ChoiceCase& c : choiceCases()) {
        std::span<const uint8_t> data(c.Data);
        data = data.first(std::min(c.Visible, data.size()));
        IcoChoice choice = chooseIcoImage(data, c.Wanted);
        EXPECT_EQ(choice.OK, c.OK) << c.Name;
        if (c.OK && choice.OK) {
            EXPECT_EQ(choice.Offset, c.Offset) << c.Name;
            EXPECT_EQ(choice.Size, c.Size) << c.Name;
        }
    }
}

uint32_t u16(std::span<const uint8_t> d, size_t at) { return d[at] | d[at + 1] << 8; }
uint32_t u32(std::span<const uint8_t> d, size_t at) { return u16(d, at) | u16(d, at + 2) << 16; }
uint32_t be32(std::span<const uint8_t> d, size_t at) {
    return uint32_t{d[at]} << 24 | d[at + 1] << 16 | d[at + 2] << 8 | d[at + 3];
}

const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Width in the PNG's own header, and that it is 8-bit RGBA; 0 if the bytes are no such PNG.
uint32_t rgbaPngWidth(std::span<const uint8_t> png) {
    if (png.size() < 33 || !std::equal(pngSignature, pngSignature + 8, png.begin()) ||
        be32(png, 12) != 0x49484452 /* IHDR */ || png[24] != 8 || png[25] != 6) {
        return 0;
    }
    return be32(png, 16) == be32(png, 20) ? be32(png, 16) : 0;
}

struct Embedded {
    const char* Name;
    std::span<const uint8_t> Data;
};

TEST(EmbeddedIcons, sevenRgbaPngsBackToBackInAscendingSizes) {
    const Embedded files[] = {{"app", appIconData}, {"cs16", cs16IconData}, {"cs2", cs2IconData}};
    const uint32_t sizes[] = {16, 24, 32, 48, 64, 128, 256};
    for (const Embedded& f : files) {
        SCOPED_TRACE(f.Name);
        std::span<const uint8_t> d = f.Data;
        ASSERT_GE(d.size(), 118u);
        EXPECT_EQ(u16(d, 0), 0u);
        EXPECT_EQ(u16(d, 2), 1u);
        ASSERT_EQ(u16(d, 4), 7u);
        size_t next = 118; // images follow the directory directly, in its order
        for (size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(sizes[i]);
            size_t e = 6 + 16 * i;
            EXPECT_EQ(d[e], sizes[i] & 0xFF);
            EXPECT_EQ(d[e + 1], d[e]);
            EXPECT_EQ(u32(d, e + 2), 0u); // colour count, reserved, planes
            EXPECT_EQ(u16(d, e + 6), 32u);
            uint32_t size = u32(d, e + 8);
            ASSERT_EQ(u32(d, e + 12), next);
            ASSERT_LE(next + size, d.size());
            EXPECT_EQ(rgbaPngWidth(d.subspan(next, size)), sizes[i]);
            next += size;
        }
        EXPECT_EQ(next, d.size());
    }
}

TEST(EmbeddedIcons, startUpSizesMatchExactly) {
    const Embedded files[] = {{"app", appIconData}, {"cs16", cs16IconData}, {"cs2", cs2IconData}};
    for (const Embedded& f : files) {
        for (int wanted : {256, 32, 64}) {
            IcoChoice choice = chooseIcoImage(f.Data, wanted);
            ASSERT_TRUE(choice.OK) << f.Name << " " << wanted;
            EXPECT_EQ(rgbaPngWidth(f.Data.subspan(choice.Offset, choice.Size)),
                      static_cast<uint32_t>(wanted))
                << f.Name << " " << wanted;
        }
    }
}

} // namespace
