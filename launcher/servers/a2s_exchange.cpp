// exchangeA2S: the request, at most one challenge, and a whole or split reply, by one deadline.
#include "a2s_exchange.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "a2s.h"
#include "a2s_split.h"
#include "udp.h"

namespace {

bool startsWith(std::span<const uint8_t> d, std::initializer_list<uint8_t> bytes) {
    return d.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), d.begin());
}

ExchangeResult ended(ExchangeOutcome outcome) {
    return ExchangeResult{outcome, {}};
}

// What the datagrams that come back make, until the deadline that the socket carries.
ExchangeResult exchangeOn(UdpSocket& sock, uint8_t requestKind, uint8_t replyKind) {
    if (!udpSend(sock, detailRequest(requestKind))) return ended(ExchangeOutcome::SendFailed);
    std::array<uint8_t, receiveAreaSize> area;
    bool challenged = false;
    SplitReply split{replyKind, {}, 0};
    for (;;) {
        const int64_t length = udpReceive(sock, area);
        if (length < 0) return ended(ExchangeOutcome::NoAnswer);
        std::span<const uint8_t> d(area.data(), static_cast<size_t>(length));
        if (isChallenge(d) && !challenged) {
            challenged = true; // exactly one challenge exchange
            if (!udpSend(sock, detailRequest(requestKind, d.subspan(5, 4)))) {
                return ended(ExchangeOutcome::SendFailed);
            }
            continue;
        }
        if (startsWith(d, {0xFF, 0xFF, 0xFF, 0xFF, replyKind})) {
            return ExchangeResult{ExchangeOutcome::Reply, std::vector<uint8_t>(d.begin(), d.end())};
        }
        if (!startsWith(d, {0xFE, 0xFF, 0xFF, 0xFF})) return ended(ExchangeOutcome::Unexpected);
        std::vector<uint8_t> joined;
        switch (addSplitPacket(split, d, joined)) {
        case SplitState::Complete:
            return ExchangeResult{ExchangeOutcome::Reply, std::move(joined)};
        case SplitState::Failed:
            return ended(ExchangeOutcome::SplitFailed);
        case SplitState::Incomplete:
            break;
        }
    }
}

} // namespace

ExchangeResult exchangeA2S(const Server& server, uint8_t requestKind, uint8_t replyKind) {
    UdpSocket sock;
    if (!udpConnect(sock, server.IP, server.Port, queryConnectLimit)) {
        return ended(ExchangeOutcome::NoConnect);
    }
    udpSetDeadline(sock, std::chrono::steady_clock::now() + queryDeadline);
    ExchangeResult result = exchangeOn(sock, requestKind, replyKind);
    udpClose(sock);
    return result;
}
