// queryPlayers: one A2S_PLAYER exchange (plus at most one challenge) with one server.
#include "player_query.h"

#include <algorithm>
#include <array>

#include "a2s.h"
#include "udp.h"

namespace {

using Clock = std::chrono::steady_clock;

bool startsWith(std::span<const uint8_t> d, std::initializer_list<uint8_t> bytes) {
    return d.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), d.begin());
}

// The exchange after the connect step: what the datagrams that come back make, until the
// deadline that the socket carries.
PlayerQueryResult exchange(UdpSocket& sock) {
    if (!udpSend(sock, playerRequest())) return {};
    std::array<uint8_t, receiveAreaSize> area;
    bool challenged = false;
    SplitReply split;
    for (;;) {
        const int64_t length = udpReceive(sock, area);
        if (length < 0) return {}; // the deadline, or a receive failure
        std::span<const uint8_t> d(area.data(), static_cast<size_t>(length));
        if (isChallenge(d) && !challenged) {
            challenged = true; // exactly one challenge exchange
            if (!udpSend(sock, playerRequest(d.subspan(5, 4)))) return {};
            continue;
        }
        if (startsWith(d, {0xFF, 0xFF, 0xFF, 0xFF, s2aPlayer})) {
            PlayerReply reply = parsePlayers(d);
            return {reply.OK, std::move(reply.Players)};
        }
        if (!startsWith(d, {0xFE, 0xFF, 0xFF, 0xFF})) return {};
        std::vector<uint8_t> joined;
        switch (addSplitPacket(split, d, joined)) {
        case SplitState::Complete: {
            PlayerReply reply = parsePlayers(joined);
            return {reply.OK, std::move(reply.Players)};
        }
        case SplitState::Failed:
            return {};
        case SplitState::Incomplete:
            break;
        }
    }
}

} // namespace

PlayerQueryResult queryPlayers(const Server& server) {
    UdpSocket sock;
    if (!udpConnect(sock, server.IP, server.Port, queryConnectLimit)) {
        return {};
    }
    udpSetDeadline(sock, Clock::now() + queryDeadline);
    PlayerQueryResult result = exchange(sock);
    udpClose(sock);
    return result;
}
