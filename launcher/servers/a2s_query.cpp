// queryServer: one A2S_INFO exchange (plus at most one challenge exchange) with one server.
#include "a2s.h"

#include <array>

#include "udp.h"

namespace {

using Clock = std::chrono::steady_clock;


// Whole milliseconds from start to end, never below 1: a reply did arrive.
int64_t pingBetween(Clock::time_point start, Clock::time_point end) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count();
    return ms > 0 ? ms : 1;
}

// The exchange after the connect step. Returns the length of the last datagram received
// into area, or -1 when a send or a receive failed (including the deadline passing); start is
// the moment the request that brought it was sent.
int64_t exchange(UdpSocket& sock, std::span<uint8_t> area, Clock::time_point& start) {
    std::vector<uint8_t> request = infoRequest();
    start = Clock::now();
    if (!udpSend(sock, request)) {
        return -1;
    }
    int64_t length = udpReceive(sock, area);
    if (length < 0) {
        return -1;
    }
    std::span<const uint8_t> first = area.first(static_cast<size_t>(length));
    if (!isChallenge(first)) {
        return length;
    }
    // Exactly one challenge exchange: whatever answers the echo is what gets parsed. The ping is
    // the round trip of the exchange that brought the reply, so it is timed from this send.
    std::vector<uint8_t> echo = infoRequest(first.subspan(5, 4));
    start = Clock::now();
    if (!udpSend(sock, echo)) {
        return -1;
    }
    return udpReceive(sock, area);
}

} // namespace

ServerStatus queryServer(Server server) {
    return queryServerReport(std::move(server)).Status;
}

QueryReport queryServerReport(Server server) {
    QueryReport report{ServerStatus{serverOffline, offlineMap, 0, 0, 0}, QueryOutcome::NoSocket, 0};
    ServerStatus& result = report.Status;
    UdpSocket sock;
    if (!udpConnect(sock, server.IP, server.Port, queryConnectLimit)) {
        return report;
    }
    // One deadline for both exchanges: a second receive gets only what the first left over.
    udpSetDeadline(sock, Clock::now() + queryDeadline);

    // Datagrams longer than the area are dropped by udpReceive (a receive failure): no A2S
    // info reply comes near that size, and a cut reply would be parsed from partial data.
    std::array<uint8_t, receiveAreaSize> area;
    Clock::time_point start;
    int64_t length = exchange(sock, area, start);
    Clock::time_point end = Clock::now();
    udpClose(sock);
    if (length < 0) {
        report.Outcome = sock.Refused ? QueryOutcome::Refused : QueryOutcome::NoReply;
        return report;
    }
    result.PingMS = pingBetween(start, end);
    report.ReplyBytes = length;
    const std::span<const uint8_t> reply(area.data(), static_cast<size_t>(length));
    A2SInfo info = parseA2S(reply);
    report.Outcome = info.OK ? QueryOutcome::Online
                             : isChallenge(reply) ? QueryOutcome::ChallengeTwice : QueryOutcome::Garbage;
    if (info.OK) {
        result.State = serverOnline;
        result.Map = std::move(info.Map);
        result.Players = info.Players;
        result.Max = info.Max;
    }
    return report;
}
