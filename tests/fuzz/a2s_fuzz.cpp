// Fuzz target: the A2S_INFO reply reader and the challenge test against a plain-indexing model
// of the two reply layouts, and the map cleaning against the promises of outside text.
#include <optional>
#include <string>
#include <vector>

#include "base/utf16.h"
#include "fuzz_support.h"
#include "servers/a2s.h"

namespace {

constexpr std::string_view dash = "\xE2\x80\x94";

struct ModelReply {
    std::string_view Map;
    int64_t Players = 0;
    int64_t Max = 0;
};

// Source ('I'): header, kind, protocol, four strings (the map second), app id (2), players,
// max, bots. GoldSource ('m'): header, kind, five strings (the map third), players, max.
std::optional<ModelReply> modelReply(std::string_view d) {
    if (d.size() < 6 || d.substr(0, 4) != "\xFF\xFF\xFF\xFF") return std::nullopt;
    size_t pos = 0, tail = 0, playersAt = 0;
    int strings = 0, mapIndex = 0;
    if (d[4] == 'I') {
        pos = 6, strings = 4, mapIndex = 1, tail = 5, playersAt = 2;
    } else if (d[4] == 'm') {
        pos = 5, strings = 5, mapIndex = 2, tail = 2, playersAt = 0;
    } else {
        return std::nullopt;
    }
    std::string_view map;
    for (int i = 0; i < strings; ++i) {
        size_t nul = d.find('\0', pos);
        if (nul == std::string_view::npos) return std::nullopt;
        if (i == mapIndex) map = d.substr(pos, nul - pos);
        pos = nul + 1;
    }
    if (d.size() - pos < tail) return std::nullopt;
    return ModelReply{map, static_cast<uint8_t>(d[pos + playersAt]),
                      static_cast<uint8_t>(d[pos + playersAt + 1])};
}

void checkMap(const std::string& map) {
    require(!map.empty() && map.size() <= 24, "a map is 1 to 24 bytes");
    require(!holdsControlModel(map), "no control character reaches the drawing");
    require(!holdsBidiControlModel(map), "no bidirectional control reaches the drawing");
    require(!holdsLineSeparatorModel(map), "no line or paragraph separator reaches the drawing");
    require(validUtf8Model(map), "a map is whole UTF-8 characters");
    require(utf16(map).has_value(), "the drawing can convert every map");
    require(cleanMap(map) == map, "cleaning a cleaned map changes nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    std::string_view text = asText(data, size);

    require(isChallenge(bytes) == (size >= 9 && text.substr(0, 5) == "\xFF\xFF\xFF\xFF\x41"),
            "a challenge is 9 bytes or more, FF FF FF FF then 0x41");

    A2SInfo info = parseA2S(bytes);
    std::optional<ModelReply> model = modelReply(text);
    require(info.OK == model.has_value(), "a reply is read exactly when all its fields are there");
    // What follows from the model (counts 0-255, a challenge never read as a reply, a map of 1 to
    // 24 bytes without NUL) is not claimed again; bytes the model has not judged are.
    if (!info.OK) {
        require(info == A2SInfo{}, "a failed reply carries nothing");
    } else {
        require(info.Players == model->Players && info.Max == model->Max, "the counts are the model's");
        require(info.Map == cleanMap(model->Map), "the map is the model's bytes, cleaned");
        checkMap(info.Map);

        // Bytes after the last field (a newer server's extra fields) change nothing.
        std::vector<uint8_t> longer(data, data + size);
        longer.insert(longer.end(), {0x00, 0xFF, 'x'});
        require(parseA2S(longer) == info, "trailing bytes are ignored");
    }

    std::string cleaned = cleanMap(text);
    checkMap(cleaned);
    // What is left of a text that holds nothing to remove and fits is the text itself, trimmed.
    std::string_view trimmed = trimModel(text);
    if (!trimmed.empty() && trimmed.size() <= 24 && validUtf8Model(trimmed) &&
        !holdsControlModel(trimmed) && !holdsBidiControlModel(trimmed) &&
        !holdsLineSeparatorModel(trimmed) && cleaned != dash) {
        require(cleaned == trimmed, "a clean map that fits is kept as it is");
    }
    return 0;
}
