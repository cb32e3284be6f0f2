// A2S_PLAYER as bytes: the request, the list reader and the reassembly of split replies, each a
// table of byte fixtures with what must come out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "servers/a2s_players.h"
#include "../support/bytes.h"

namespace {

Bytes le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

Bytes seconds(float s) {
    uint32_t bits;
    std::memcpy(&bits, &s, 4);
    return le32(bits);
}

// One entry: index 0, the name and its NUL, the score, the time.
Bytes entry(const std::string& name, int32_t score, float time) {
    return Bytes{0} + text(name) + Bytes{0} + le32(static_cast<uint32_t>(score)) + seconds(time);
}

Bytes list(uint8_t count, const Bytes& entries) {
    return Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x44, count} + entries;
}

const Bytes threePlayers = entry("Ďuro", 12, 61.5f) + entry("zed", -3, 3599.9f) + entry("", 0, 0);

TEST(PlayerRequest, exactBytes) {
    EXPECT_EQ(playerRequest(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xFF}));
    const Bytes challenge{0xDE, 0xAD, 0x00, 0x7F};
    EXPECT_EQ(playerRequest(challenge), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0xDE, 0xAD, 0x00, 0x7F}));
}

TEST(ParsePlayers, entriesAreReadUntilTheDataEnds) {
    const std::vector<Player> three = {{"Ďuro", 12, 61}, {"zed", -3, 3599}, {"", 0, 0}};
    struct Case {
        const char* What;
        Bytes Data;
        bool OK;
        std::vector<Player> Players;
    } cases[] = {
        {"three players", list(3, threePlayers), true, three},
        {"a count that says more", list(200, threePlayers), true, three},
        {"a count that says fewer", list(1, threePlayers), true, three},
        {"no players", list(0, {}), true, {}},
        {"the last entry cut in its time", list(3, Bytes(threePlayers.begin(), threePlayers.end() - 2)),
         true, {three[0], three[1]}},
        {"the last entry cut in its name",
         list(3, entry("Ďuro", 12, 61.5f) + Bytes{0} + text("ab")), true, {three[0]}},
        {"the count byte missing", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x44}, false, {}},
        {"an info reply", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x49, 0x11} + threePlayers, false, {}},
        {"no header", Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x44, 0x01} + threePlayers, false, {}},
        {"times that make no sense", list(2, entry("nan", 1, NAN) + entry("minus", 2, -5.0f)), true,
         {{"nan", 1, 0}, {"minus", 2, 0}}},
        {"a time past a century", list(1, entry("old", 0, 1e30f)), true,
         {{"old", 0, 100LL * 365 * 24 * 3600}}},
    };
    for (const Case& c : cases) {
        PlayerReply reply = parsePlayers(c.Data);
        EXPECT_EQ(reply.OK, c.OK) << c.What;
        EXPECT_EQ(reply.Players, c.Players) << c.What;
    }
}

// The reply split into packets of chunk bytes in one layout, numbered in order.
std::vector<Bytes> split(const Bytes& reply, size_t chunk, bool source, uint32_t id = 0x1234) {
    std::vector<Bytes> packets;
    const size_t total = (reply.size() + chunk - 1) / chunk;
    for (size_t n = 0; n < total; ++n) {
        Bytes payload(reply.begin() + static_cast<long>(n * chunk),
                      reply.begin() + static_cast<long>(std::min(reply.size(), (n + 1) * chunk)));
        Bytes head = Bytes{0xFE, 0xFF, 0xFF, 0xFF} + le32(id);
        head = source ? head + Bytes{uint8_t(total), uint8_t(n), 0xE0, 0x04}
                      : head + Bytes{uint8_t(n << 4 | total)};
        packets.push_back(head + payload);
    }
    return packets;
}

SplitState feed(const std::vector<Bytes>& packets, Bytes& joined) {
    SplitReply reply;
    SplitState state = SplitState::Incomplete;
    for (const Bytes& p : packets) {
        state = addSplitPacket(reply, p, joined);
        if (state != SplitState::Incomplete) break;
    }
    return state;
}

TEST(SplitReply, bothLayoutsInAnyOrderAndWithDuplicates) {
    const Bytes whole = list(3, threePlayers);
    for (bool source : {true, false}) {
        SCOPED_TRACE(source ? "Source" : "GoldSource");
        const std::vector<Bytes> inOrder = split(whole, 10, source);
        ASSERT_EQ(inOrder.size(), 5u);
        std::vector<Bytes> reversed(inOrder.rbegin(), inOrder.rend());
        std::vector<Bytes> duplicated;
        for (const Bytes& p : inOrder) duplicated.insert(duplicated.end(), {p, p});
        std::vector<Bytes> shuffled = {inOrder[3], inOrder[0], inOrder[4], inOrder[0], inOrder[2],
                                       inOrder[1]};
        for (const auto& packets : {inOrder, reversed, duplicated, shuffled}) {
            Bytes joined;
            EXPECT_EQ(feed(packets, joined), SplitState::Complete);
            EXPECT_EQ(joined, whole);
        }
        Bytes joined;
        std::vector<Bytes> missing = inOrder;
        missing.erase(missing.begin() + 2);
        EXPECT_EQ(feed(missing, joined), SplitState::Incomplete) << "a packet never came";
    }
}

TEST(SplitReply, limitsAndRepliesThatCannotBeUsed) {
    const Bytes whole = list(3, threePlayers);
    struct Case {
        const char* What;
        std::vector<Bytes> Packets;
        SplitState Expected;
    } cases[] = {
        {"compressed: a Source id with its high bit", split(whole, 10, true, 0x80001234u),
         SplitState::Failed},
        {"the first two of 17 packets: more than 16 can never come",
         {split(list(3, threePlayers + threePlayers), 5, true)[0],
          split(list(3, threePlayers + threePlayers), 5, true)[1]},
         SplitState::Failed},
        {"packets of two replies", {split(whole, 20, true)[0], split(whole, 20, true, 0x99)[1]},
         SplitState::Failed},
        {"every packet there, but no player list", split(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x49, 1, 2}, 4, true),
         SplitState::Failed},
    };
    for (const Case& c : cases) {
        Bytes joined;
        EXPECT_EQ(feed(c.Packets, joined), c.Expected) << c.What;
    }
    // Over 64 KiB in all: fifteen packets of 4.5 KiB fit, the sixteenth does not.
    SplitReply reply;
    Bytes joined;
    const Bytes big = list(0, Bytes(15 * 4500, 'x'));
    std::vector<Bytes> packets = split(big, 4500, true);
    ASSERT_EQ(packets.size(), 16u);
    SplitState state = SplitState::Incomplete;
    for (size_t i = 0; i < packets.size() && state == SplitState::Incomplete; ++i) {
        state = addSplitPacket(reply, packets[i], joined);
        EXPECT_LE(reply.Bytes, maxSplitBytes);
    }
    EXPECT_EQ(state, SplitState::Failed);
    EXPECT_LE(reply.Packets.size(), maxSplitPackets);
}

} // namespace
