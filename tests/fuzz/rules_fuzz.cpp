// Fuzz target: the A2S_RULES reader against a plain-indexing model, what is shown of the rules
// against the promises of outside text, and the reassembly of a split rules reply within its
// limits. The input is one reply, and also datagrams split at 0x0A.
#include <cstring>
#include <string>
#include <vector>

#include "base/outside_text.h"
#include "base/utf16.h"
#include "fuzz_support.h"
#include "servers/a2s.h"
#include "servers/a2s_rules.h"
#include "servers/a2s_split.h"

namespace {

// Pairs read by plain indexing from byte 7: a name up to its NUL, a value up to its NUL; a pair
// without both NULs ends the list.
std::vector<Rule> modelRules(std::string_view d) {
    std::vector<Rule> out;
    size_t pos = 7;
    while (pos < d.size()) {
        const size_t nameEnd = d.find('\0', pos);
        if (nameEnd == std::string_view::npos) break;
        const size_t valueEnd = d.find('\0', nameEnd + 1);
        if (valueEnd == std::string_view::npos) break;
        out.push_back({d.substr(pos, nameEnd - pos), d.substr(nameEnd + 1, valueEnd - nameEnd - 1)});
        pos = valueEnd + 1;
    }
    return out;
}

bool isRulesReply(std::string_view d) {
    return d.size() >= 7 && d.substr(0, 5) == "\xFF\xFF\xFF\xFF\x45";
}

void checkShown(const ShownRules& shown) {
    if (!shown.NextMap.empty()) {
        const std::string& map = shown.NextMap;
        require(map.size() <= 24, "a next map is at most 24 bytes");
        require(!holdsControlModel(map) && !holdsBidiControlModel(map) && !holdsLineSeparatorModel(map),
                "no control, bidirectional control or separator reaches the drawing");
        require(validUtf8Model(map) && utf16(map).has_value(), "a next map is whole UTF-8");
        require(cleanMap(map) == map, "cleaning a shown next map changes nothing");
        require(!looksBlank(map), "a next map has something to see");
    }
    if (!shown.TimeLeft.empty()) {
        const std::string& left = shown.TimeLeft;
        const size_t colon = left.find(':');
        require(left.size() >= 4 && left.size() <= 7 && colon != std::string::npos &&
                    colon + 3 == left.size() && left[colon + 1] >= '0' && left[colon + 1] <= '5',
                "a time left is minutes, a colon and two digits of seconds");
        for (size_t i = 0; i < left.size(); ++i) {
            require(i == colon || (left[i] >= '0' && left[i] <= '9'), "a time left is ASCII digits");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = asText(data, size);
    const RulesReply reply = parseRules(std::span<const uint8_t>(data, size));
    require(reply.OK == isRulesReply(text), "a reply is a rules list exactly when it starts as one");
    require(reply.Rules == (reply.OK ? modelRules(text) : std::vector<Rule>{}),
            "the pairs are the model's");
    for (const Rule& r : reply.Rules) {
        require(r.Name.data() >= text.data() && r.Value.data() + r.Value.size() <= text.data() + size,
                "a pair views the reply's own bytes");
    }
    checkShown(shownRules(reply.Rules));

    // The same bytes read as the values of the keys that are shown.
    const std::vector<std::string_view> values = splitInput(text, '\n', 4);
    const std::vector<Rule> keys = {{"amx_nextmap", values[0]}, {"sm_nextmap", values[1]},
                                    {"nextlevel", values[2]}, {"amx_timeleft", values[3]}};
    const ShownRules shown = shownRules(keys);
    checkShown(shown);
    require(shown.NextMap.empty() == (looksBlank(values[0]) && looksBlank(values[1]) &&
                                      looksBlank(values[2])),
            "a next map is shown when any key has something to see");

    SplitReply split{s2aRules, {}, 0};
    std::vector<uint8_t> joined;
    SplitState state = SplitState::Incomplete;
    for (std::string_view datagram : splitInput(text, '\n', 40)) {
        if (state != SplitState::Incomplete) break;
        std::vector<uint8_t> packet{0xFE, 0xFF, 0xFF, 0xFF};
        packet.insert(packet.end(), datagram.begin(), datagram.end());
        state = addSplitPacket(split, packet, joined);
        require(split.Packets.size() <= maxSplitPackets, "at most 16 packets are kept");
        require(split.Bytes <= maxSplitBytes, "at most 64 KiB are kept");
    }
    if (state == SplitState::Complete) {
        require(joined.size() >= 5 && std::memcmp(joined.data(), "\xFF\xFF\xFF\xFF\x45", 5) == 0,
                "a joined reply starts as a rules list");
        require(joined.size() <= split.Bytes, "a joined reply is no larger than its packets");
    }
    return 0;
}
