// A2S_PLAYER replies: the request and the list.
#include "a2s_players.h"

#include <bit>
#include <cmath>

#include "a2s.h"
#include "base/byte_reader.h"

namespace {

// The longest time a list may say a player has been connected: more is a server's nonsense.
constexpr int64_t maxSeconds = 100LL * 365 * 24 * 3600;

int64_t wholeSeconds(uint32_t bits) {
    const float seconds = std::bit_cast<float>(bits);
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return seconds >= static_cast<float>(maxSeconds) ? maxSeconds : static_cast<int64_t>(seconds);
}

} // namespace

PlayerReply parsePlayers(std::span<const uint8_t> data) {
    ByteReader r = detailReplyBody(data, s2aPlayer, 1);
    if (!r.OK) return {};
    PlayerReply reply{true, {}};
    while (r.Pos < data.size() && reply.Players.size() < maxListedPlayers) {
        readU8(r); // the index: servers send 0 for everyone
        Player p;
        p.Name = readCString(r);
        p.Score = static_cast<int32_t>(readU32(r));
        p.Seconds = wholeSeconds(readU32(r));
        if (!r.OK) break; // cut short: the list ends with what was read
        reply.Players.push_back(std::move(p));
    }
    return reply;
}
