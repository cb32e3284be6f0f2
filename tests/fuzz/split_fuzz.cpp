// Fuzz target: the reassembly of split replies, shared by every reply kind. Two readings of the
// input: raw packets (split at 0x0A), checked against the limits and a plain-indexing model of
// what a joined reply is made of; and a real reply cut into packets that come in an order and
// with repeats the input chooses, which must always come back whole.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "servers/a2s_players.h"
#include "servers/a2s_rules.h"
#include "servers/a2s_split.h"

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t le32At(const Bytes& p, size_t at) {
    return uint32_t{p[at]} | uint32_t{p[at + 1]} << 8 | uint32_t{p[at + 2]} << 16 |
           uint32_t{p[at + 3]} << 24;
}

// Whether joined is, in one layout, the payloads of the first packet of each number 0..total-1
// in number order, every kept packet of one id and one total.
bool madeOfPackets(const std::vector<Bytes>& packets, const Bytes& joined, bool source) {
    const size_t head = source ? 12 : 9;
    std::vector<std::optional<Bytes>> byNumber;
    uint32_t id = 0;
    for (const Bytes& p : packets) {
        if (p.size() < head) return false;
        const size_t total = source ? p[8] : p[8] & 0x0F;
        const size_t number = source ? p[9] : p[8] >> 4;
        if (total == 0 || total > 16 || number >= total) return false;
        if (byNumber.empty()) {
            byNumber.resize(total);
            id = le32At(p, 4);
        }
        if (byNumber.size() != total || le32At(p, 4) != id) return false;
        if (!byNumber[number]) byNumber[number] = Bytes(p.begin() + static_cast<long>(head), p.end());
    }
    Bytes whole;
    for (const auto& payload : byNumber) {
        if (!payload) return false;
        whole.insert(whole.end(), payload->begin(), payload->end());
    }
    return !byNumber.empty() && whole == joined;
}

void checkRawPackets(uint8_t kind, std::string_view input) {
    SplitReply split{kind, {}, 0};
    Bytes joined;
    SplitState state = SplitState::Incomplete;
    size_t offered = 0;
    for (std::string_view datagram : splitInput(input, '\n', 40)) {
        if (state != SplitState::Incomplete) break;
        Bytes packet{0xFE, 0xFF, 0xFF, 0xFF};
        packet.insert(packet.end(), datagram.begin(), datagram.end());
        state = addSplitPacket(split, packet, joined);
        offered += packet.size();
        require(split.Packets.size() <= maxSplitPackets, "at most 16 packets are kept");
        require(split.Bytes <= maxSplitBytes, "at most 64 KiB are kept");
        require(split.Bytes <= offered, "only what came is kept");
    }
    for (size_t i = 0; i < split.Packets.size(); ++i) {
        for (size_t k = i + 1; k < split.Packets.size(); ++k) {
            require(split.Packets[i] != split.Packets[k], "a packet sent twice is kept once");
        }
    }
    if (state == SplitState::Complete) {
        const uint8_t start[] = {0xFF, 0xFF, 0xFF, 0xFF, kind};
        require(joined.size() >= 5 && std::memcmp(joined.data(), start, 5) == 0,
                "a joined reply is of the kind asked for");
        require(madeOfPackets(split.Packets, joined, true) || madeOfPackets(split.Packets, joined, false),
                "a joined reply is one packet of each number, in number order");
    } else {
        require(joined.empty(), "nothing is joined before the reply is whole");
    }
}

// The input as a reply body, cut into packets of a size it chooses, sent in an order and with
// repeats it chooses; a reply that fits the limits always comes back whole.
void checkAnyOrder(uint8_t kind, bool source, std::string_view input) {
    if (input.size() < 3) return;
    const size_t chunk = 1 + static_cast<uint8_t>(input[0]) % 64;
    const std::string_view order = input.substr(1, 16);
    input.remove_prefix(std::min<size_t>(input.size(), 17));
    Bytes whole{0xFF, 0xFF, 0xFF, 0xFF, kind};
    whole.insert(whole.end(), input.begin(), input.end());
    const size_t total = (whole.size() + chunk - 1) / chunk;
    if (total > (source ? 16u : 15u)) return;
    std::vector<Bytes> packets;
    for (size_t n = 0; n < total; ++n) {
        Bytes p{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0x00, 0x00};
        if (source) p.insert(p.end(), {uint8_t(total), uint8_t(n), 0xE0, 0x04});
        else p.push_back(uint8_t(n << 4 | total));
        const auto from = whole.begin() + static_cast<long>(n * chunk);
        p.insert(p.end(), from, whole.begin() + static_cast<long>(std::min(whole.size(), (n + 1) * chunk)));
        packets.push_back(std::move(p));
    }
    // Each order byte sends one packet (its number modulo the total); then every packet once.
    std::vector<size_t> sent;
    for (char c : order) sent.push_back(static_cast<uint8_t>(c) % total);
    for (size_t n = total; n-- > 0;) sent.push_back(n);
    SplitReply split{kind, {}, 0};
    Bytes joined;
    SplitState state = SplitState::Incomplete;
    for (size_t n : sent) {
        state = addSplitPacket(split, packets[n], joined);
        if (state != SplitState::Incomplete) break;
    }
    require(state == SplitState::Complete && joined == whole,
            "a split reply comes back whole in any order, with any repeats");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t kinds[] = {s2aPlayer, s2aRules};
    const uint8_t kind = kinds[data[0] & 1];
    const std::string_view rest = asText(data + 1, size - 1);
    checkRawPackets(kind, rest);
    checkAnyOrder(kind, (data[0] & 2) != 0, rest);
    return 0;
}
