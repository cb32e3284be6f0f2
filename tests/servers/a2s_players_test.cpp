// A2S_PLAYER as bytes: the request and the list reader, a table of byte fixtures with what must
// come out. The reassembly of split replies is in a2s_split_test.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "servers/a2s.h"
#include "servers/a2s_players.h"
#include "../support/bytes.h"

namespace {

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
    EXPECT_EQ(detailRequest(a2sPlayerRequest), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xFF}));
    const Bytes challenge{0xDE, 0xAD, 0x00, 0x7F};
    EXPECT_EQ(detailRequest(a2sPlayerRequest, challenge),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0xDE, 0xAD, 0x00, 0x7F}));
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

// The count is one byte, so no server has more than 255 players to list: a reply that holds
// more (a 64 KiB split reply of empty names holds thousands) keeps the first 255.
TEST(ParsePlayers, atMost255PlayersAreKept) {
    Bytes entries;
    for (int i = 0; i < 300; ++i) entries = entries + entry(std::to_string(i), i, 1.0f);
    const PlayerReply reply = parsePlayers(list(44, entries));
    ASSERT_TRUE(reply.OK);
    ASSERT_EQ(reply.Players.size(), 255u);
    EXPECT_EQ(reply.Players.back(), (Player{"254", 254, 1}));
}

} // namespace
