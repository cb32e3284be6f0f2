// The bounds-checked byte reader: fields in wire order, and one way to fail that sticks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/byte_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteReader, readsLittleEndianFieldsInOrder) {
    const Bytes data = {0x7F, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xAA};
    ByteReader reader = readerAt(data, 0);
    EXPECT_EQ(readU8(reader), 0x7F);
    EXPECT_EQ(readU16(reader), 0x1234);
    EXPECT_EQ(readU32(reader), 0x12345678u);
    skipBytes(reader, 1);
    EXPECT_TRUE(reader.OK);
    EXPECT_EQ(reader.Pos, data.size());
}

TEST(ByteReader, readCStringTakesTheTextUpToItsNul) {
    const Bytes data = {'a', 'b', 0, 'c', 'd', 0, 0, 'e', 'f'};
    struct Case {
        size_t Start;
        std::string Text;
        size_t Next;
        bool OK;
    };
    const Case cases[] = {
        {0, "ab", 3, true},
        {3, "cd", 6, true},
        {6, "", 7, true},   // an empty string is just its NUL
        {7, "", 7, false},  // "ef" runs into the end
        {9, "", 9, false},  // start at the end
        {50, "", 50, false}, // start past the end
    };
    for (const Case& c : cases) {
        ByteReader reader = readerAt(data, c.Start);
        EXPECT_EQ(readCString(reader), c.Text) << "start " << c.Start;
        EXPECT_EQ(reader.OK, c.OK) << "start " << c.Start;
        EXPECT_EQ(reader.Pos, c.Next) << "start " << c.Start;
    }
}

// Each kind of read that runs past the end fails the reader and yields 0 or nothing, and every
// read after it fails too, even one that would fit.
TEST(ByteReader, aReadPastTheEndFailsAndStaysFailed) {
    const Bytes data = {1, 2, 3, 0, 5}; // read from 2: three bytes left, the last without a NUL
    struct Case {
        const char* Name;
        size_t Start;
        void (*Overrun)(ByteReader&);
    };
    const Case cases[] = {
        {"u32 over three bytes", 2, [](ByteReader& r) { EXPECT_EQ(readU32(r), 0u); }},
        {"skip of four", 2, [](ByteReader& r) { skipBytes(r, 4); }},
        {"string without NUL", 4, [](ByteReader& r) { EXPECT_EQ(readCString(r), ""); }},
        {"second u16", 2, [](ByteReader& r) {
             readU16(r);
             EXPECT_EQ(readU16(r), 0);
         }},
        {"u8 of nothing", 5, [](ByteReader& r) { EXPECT_EQ(readU8(r), 0); }},
    };
    for (const Case& c : cases) {
        ByteReader reader = readerAt(data, c.Start);
        c.Overrun(reader);
        EXPECT_FALSE(reader.OK) << c.Name;
        reader.Pos = 0; // even where whole fields lie, a failed reader reads nothing
        EXPECT_EQ(readU8(reader), 0) << c.Name;
        EXPECT_EQ(readCString(reader), "") << c.Name;
        EXPECT_FALSE(reader.OK) << c.Name;
    }
}

// A skip or position far past the end never wraps around into valid data.
TEST(ByteReader, hugeCountsAndPositionsFail) {
    const Bytes data(16, 0xAB);
    ByteReader skip = readerAt(data, 8);
    skipBytes(skip, SIZE_MAX);
    EXPECT_FALSE(skip.OK);
    ByteReader far = readerAt(data, SIZE_MAX - 1);
    EXPECT_EQ(readU32(far), 0u);
    EXPECT_FALSE(far.OK);
}

} // namespace
