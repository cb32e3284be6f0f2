// Fuzz target: the A2S_PLAYER list reader against a plain-indexing model, and the reassembly of
// split replies within its limits. The input is one list, and also datagrams split at 0x0A.
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/outside_text.h"
#include "fuzz_support.h"
#include "servers/a2s_players.h"
#include "servers/a2s_split.h"

namespace {

// Entries read by plain indexing: index byte, name up to its NUL, 4 + 4 bytes; a cut entry or
// the 255th ends the list.
std::vector<Player> modelPlayers(std::string_view d) {
    std::vector<Player> out;
    size_t pos = 6;
    while (pos < d.size() && out.size() < 255) {
        size_t nul = d.find('\0', pos + 1);
        if (nul == std::string_view::npos || d.size() - (nul + 1) < 8) break;
        Player p;
        p.Name = std::string(d.substr(pos + 1, nul - pos - 1));
        int32_t score;
        float seconds;
        std::memcpy(&score, d.data() + nul + 1, 4);
        std::memcpy(&seconds, d.data() + nul + 5, 4);
        p.Score = score;
        p.Seconds = !std::isfinite(seconds) || seconds <= 0 ? 0
                    : seconds >= 100.0f * 365 * 24 * 3600 ? 100LL * 365 * 24 * 3600
                                                          : static_cast<int64_t>(seconds);
        out.push_back(std::move(p));
        pos = nul + 9;
    }
    return out;
}

bool isList(std::string_view d) {
    return d.size() >= 6 && d.substr(0, 5) == "\xFF\xFF\xFF\xFF\x44";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = asText(data, size);
    PlayerReply reply = parsePlayers(std::span<const uint8_t>(data, size));
    require(reply.OK == isList(text), "a reply is a list exactly when it starts as one");
    if (reply.OK) {
        require(reply.Players == modelPlayers(text), "the players are the model's");
    } else {
        require(reply.Players.empty(), "no list, no players");
    }
    for (const Player& p : reply.Players) {
        require(p.Seconds >= 0, "a time is never negative");
        const std::string shown = cleanOutsideText(p.Name, playerNameLimit);
        require(!shown.empty() && shown.size() <= 64 && !holdsControlModel(shown) &&
                    !holdsBidiControlModel(shown) && validUtf8Model(shown),
                "a kept name is 1 to 64 bytes of plain, whole UTF-8");
    }

    SplitReply split{s2aPlayer, {}, 0};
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
        require(joined.size() >= 5 && std::memcmp(joined.data(), "\xFF\xFF\xFF\xFF\x44", 5) == 0,
                "a joined reply starts as a player list");
        require(joined.size() <= split.Bytes, "a joined reply is no larger than its packets");
    }
    return 0;
}
