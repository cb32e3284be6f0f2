// A bounds-checked reader for outside bytes (game server replies, icon files). Every read
// checks that its bytes exist; the first one that does not fails the reader, and a failed
// reader stays failed: every later read yields 0 or an empty text. So a parser reads its
// fields in wire order and asks once, at the end, whether all of them were there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct ByteReader {
    std::span<const uint8_t> Data;
    size_t Pos = 0; // where the next read starts; may lie past the end (the next read fails)
    bool OK = true; // false from the first read that ran past the end
};

// A reader over data whose first read starts at pos.
ByteReader readerAt(std::span<const uint8_t> data, size_t pos);

uint8_t readU8(ByteReader& reader);
// Little-endian unsigned fields.
uint16_t readU16(ByteReader& reader);
uint32_t readU32(ByteReader& reader);
void skipBytes(ByteReader& reader, size_t count);
// The bytes up to the next 0 byte, which is read too; fails when the data ends first.
std::string readCString(ByteReader& reader);
// The same bytes as a view into Data (valid while Data is), for readers that keep few of many.
std::string_view readCStringView(ByteReader& reader);
