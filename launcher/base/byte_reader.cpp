// The bounds-checked byte reader (see byte_reader.h).
#include "base/byte_reader.h"

#include <algorithm>

namespace {

// Claims count bytes at the reader's position: their start, or nothing (and the reader fails).
const uint8_t* take(ByteReader& reader, size_t count) {
    if (!reader.OK || reader.Pos > reader.Data.size() || reader.Data.size() - reader.Pos < count) {
        reader.OK = false;
        return nullptr;
    }
    const uint8_t* at = reader.Data.data() + reader.Pos;
    reader.Pos += count;
    return at;
}

} // namespace

ByteReader readerAt(std::span<const uint8_t> data, size_t pos) {
    return ByteReader{data, pos, true};
}

uint8_t readU8(ByteReader& reader) {
    const uint8_t* at = take(reader, 1);
    return at ? at[0] : 0;
}

uint16_t readU16(ByteReader& reader) {
    const uint8_t* at = take(reader, 2);
    return at ? static_cast<uint16_t>(at[0] | at[1] << 8) : 0;
}

uint32_t readU32(ByteReader& reader) {
    const uint8_t* at = take(reader, 4);
    if (at == nullptr) return 0;
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

void skipBytes(ByteReader& reader, size_t count) {
    take(reader, count);
}

std::string_view readCStringView(ByteReader& reader) {
    if (!reader.OK || reader.Pos >= reader.Data.size()) {
        reader.OK = false;
        return {};
    }
    auto rest = reader.Data.subspan(reader.Pos);
    auto nul = std::find(rest.begin(), rest.end(), uint8_t{0});
    if (nul == rest.end()) {
        reader.OK = false;
        return {};
    }
    const size_t length = static_cast<size_t>(nul - rest.begin());
    reader.Pos += length + 1;
    return std::string_view(reinterpret_cast<const char*>(rest.data()), length);
}

std::string readCString(ByteReader& reader) {
    return std::string(readCStringView(reader));
}
