// Fuzz target: the A2S exchanges as state machines, played against a scripted peer (udp_script.h):
// the status query (a challenge at most once, then the reply read) and the detail exchange of the
// player list and the rules (a challenge at most once, a whole or split reply). Each is held
// against a model of its steps: what it sends, how many datagrams it reads, how it ends.
// The input: a byte of choices (bit 0: the peer refuses after its last datagram; bits 1-2: the
// exchange; bit 3: an address that cannot be a socket's), then datagrams, each a 2-byte big-endian
// length and its bytes (a length with its top bit set: those bytes padded to 5000, past the
// receive area).
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "servers/a2s.h"
#include "servers/a2s_exchange.h"
#include "servers/a2s_players.h"
#include "servers/a2s_rules.h"
#include "servers/a2s_split.h"
#include "servers/player_query.h"
#include "servers/rules_query.h"
#include "udp_script.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t areaSize = 4096; // the receive area of both exchanges (receiveAreaSize)

std::vector<Bytes> datagramsOf(const uint8_t* data, size_t size) {
    std::vector<Bytes> datagrams;
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t length = size_t{data[at]} << 8 | data[at + 1];
        at += 2;
        const size_t taken = std::min(length & 0x7FFF, size - at);
        Bytes d(data + at, data + at + taken);
        at += taken;
        if (length & 0x8000) d.resize(std::max<size_t>(d.size(), 5000), 0);
        datagrams.push_back(std::move(d));
    }
    return datagrams;
}

bool startsWith(const Bytes& d, std::initializer_list<uint8_t> bytes) {
    return d.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), d.begin());
}

bool isChallengeModel(const Bytes& d) { return d.size() >= 9 && startsWith(d, {0xFF, 0xFF, 0xFF, 0xFF, 0x41}); }

Bytes infoRequestModel(const Bytes* challenge) {
    const std::string query = "Source Engine Query";
    Bytes r = {0xFF, 0xFF, 0xFF, 0xFF, 0x54};
    r.insert(r.end(), query.begin(), query.end());
    r.push_back(0);
    if (challenge) r.insert(r.end(), challenge->begin() + 5, challenge->begin() + 9);
    return r;
}

Bytes detailRequestModel(uint8_t kind, const Bytes* challenge) {
    Bytes r = {0xFF, 0xFF, 0xFF, 0xFF, kind};
    if (challenge) {
        r.insert(r.end(), challenge->begin() + 5, challenge->begin() + 9);
    } else {
        r.insert(r.end(), {0xFF, 0xFF, 0xFF, 0xFF});
    }
    return r;
}

// The peer as a model reads it: the next datagram, or nothing (the deadline or a refusal; a
// datagram past the area is dropped and the receive fails too).
struct Peer {
    const UdpScript& Script;
    size_t Next = 0;
    bool Refused = false;
    std::optional<Bytes> receive() {
        const size_t at = Next++;
        if (at >= Script.Datagrams.size()) {
            Refused = Script.RefusedAtEnd;
            return std::nullopt;
        }
        if (Script.Datagrams[at].size() > areaSize) return std::nullopt;
        return Script.Datagrams[at];
    }
};

void resetScript(const std::vector<Bytes>& datagrams, bool refused) {
    UdpScript& s = udpScript();
    s = UdpScript{};
    s.Datagrams = datagrams;
    s.RefusedAtEnd = refused;
}

void checkInfo(const Server& server, bool socketable) {
    const QueryReport got = queryServerReport(server);
    const UdpScript& script = udpScript();
    require(script.Opened == 0, "the socket is closed whatever the end");
    const ServerStatus offline{serverOffline, offlineMap, 0, 0, 0};
    if (!socketable) {
        require(got.Outcome == QueryOutcome::NoSocket && got.Status == offline && script.Sent.empty(),
                "no socket: nothing sent, offline");
        return;
    }
    Peer peer{script};
    std::vector<Bytes> sent = {infoRequestModel(nullptr)};
    std::optional<Bytes> reply = peer.receive();
    if (reply && isChallengeModel(*reply)) {
        sent.push_back(infoRequestModel(&*reply));
        reply = peer.receive();
    }
    require(script.Sent == sent, "the request, and the echo of one challenge, exactly");
    require(script.Received == peer.Next, "nothing is read after the reply that ends the query");
    if (!reply) {
        require(got.Outcome == (peer.Refused ? QueryOutcome::Refused : QueryOutcome::NoReply),
                "no reply: refused when the peer refused, else no reply");
        require(got.Status == offline && got.ReplyBytes == 0, "no reply: offline, nothing measured");
        return;
    }
    require(got.ReplyBytes == int64_t(reply->size()), "the reply's size is the datagram's");
    require(got.Status.PingMS >= 1, "a reply came: its round trip is measured");
    const A2SInfo info = parseA2S(*reply);
    if (!info.OK) {
        require(got.Outcome == (isChallengeModel(*reply) ? QueryOutcome::ChallengeTwice : QueryOutcome::Garbage),
                "a reply that reads as no info: a second challenge, or garbage");
        ServerStatus measured = offline;
        measured.PingMS = got.Status.PingMS;
        require(got.Status == measured, "such a reply leaves the server offline");
        return;
    }
    require(got.Outcome == QueryOutcome::Online, "a reply that reads as info is online");
    require(got.Status.State == serverOnline && got.Status.Map == info.Map && got.Status.Players == info.Players &&
                got.Status.Max == info.Max,
            "online with the reply's map and counts");
}

// The detail exchange's steps as a model takes them; the split packets are put together by the
// reassembly, which has a fuzz target of its own.
ExchangeResult exchangeModel(const UdpScript& script, uint8_t request, uint8_t replyKind, std::vector<Bytes>& sent,
                             size_t& read) {
    Peer peer{script};
    sent = {detailRequestModel(request, nullptr)};
    bool challenged = false;
    SplitReply split{replyKind, {}, 0};
    for (;;) {
        std::optional<Bytes> d = peer.receive();
        read = peer.Next;
        if (!d) return {ExchangeOutcome::NoAnswer, {}};
        if (isChallengeModel(*d) && !challenged) {
            challenged = true;
            sent.push_back(detailRequestModel(request, &*d));
            continue;
        }
        if (startsWith(*d, {0xFF, 0xFF, 0xFF, 0xFF, replyKind})) return {ExchangeOutcome::Reply, *d};
        if (!startsWith(*d, {0xFE, 0xFF, 0xFF, 0xFF})) return {ExchangeOutcome::Unexpected, {}};
        Bytes joined;
        const SplitState state = addSplitPacket(split, *d, joined);
        if (state == SplitState::Complete) return {ExchangeOutcome::Reply, joined};
        if (state == SplitState::Failed) return {ExchangeOutcome::SplitFailed, {}};
    }
}

void checkDetail(const Server& server, bool socketable, bool players, const std::vector<Bytes>& datagrams,
                 bool refused) {
    const uint8_t request = players ? a2sPlayerRequest : a2sRulesRequest;
    const uint8_t replyKind = players ? s2aPlayer : s2aRules;
    const ExchangeResult got = exchangeA2S(server, request, replyKind);
    const UdpScript& script = udpScript();
    require(script.Opened == 0, "the socket is closed whatever the end");
    if (!socketable) {
        require(got.Outcome == ExchangeOutcome::NoConnect && script.Sent.empty(), "no socket: nothing sent");
        return;
    }
    std::vector<Bytes> sent;
    size_t read = 0;
    const ExchangeResult wanted = exchangeModel(script, request, replyKind, sent, read);
    require(script.Sent == sent, "the request, and the echo of the first challenge only, exactly");
    require(script.Received == read, "nothing is read after the datagram that ends the exchange");
    require(got == wanted, "the exchange ends as its steps say");
    if (got.Outcome == ExchangeOutcome::Reply) {
        require(startsWith(got.Reply, {0xFF, 0xFF, 0xFF, 0xFF, replyKind}), "a reply is of the kind asked for");
    }

    // The query on top of it: unavailable unless the reply reads.
    resetScript(datagrams, refused);
    if (players) {
        const PlayerQueryResult result = queryPlayers(server);
        const PlayerReply reply = got.Outcome == ExchangeOutcome::Reply ? parsePlayers(got.Reply) : PlayerReply{};
        require(result.Listed == (got.Outcome == ExchangeOutcome::Reply && reply.OK), "listed exactly when it reads");
        if (result.Listed) require(result.Players == reply.Players, "the list is the reply's");
    } else {
        const RulesQueryResult result = queryRules(server);
        const bool reads = got.Outcome == ExchangeOutcome::Reply && parseRules(got.Reply).OK;
        require(result.Answered == reads, "answered exactly when the reply reads");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t choices = data[0];
    const bool refused = choices & 1;
    const int exchange = (choices >> 1) & 3;
    const bool socketable = !(choices & 8);
    const std::vector<Bytes> datagrams = datagramsOf(data + 1, size - 1);
    const Server server{"fuzz", "F", socketable ? "127.0.0.1" : "localhost", "localhost", 27015, gameCS16};
    resetScript(datagrams, refused);
    if (exchange == 0 || exchange == 3) {
        checkInfo(server, socketable);
    } else {
        checkDetail(server, socketable, exchange == 1, datagrams, refused);
    }
    return 0;
}
