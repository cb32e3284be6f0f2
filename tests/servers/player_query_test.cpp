// queryPlayers over real loopback UDP against the A2S stand-in: each way a server may answer.
#include <thread>

#include "servers/player_query.h"
#include "standin.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The stand-in's players for players=3: "Hráč N", scores 0, 7, 14, times N minutes and a half.
const std::vector<Player> three = {{"Hráč 1", 0, 60}, {"Hráč 2", 7, 120}, {"Hráč 3", 14, 180}};

struct Case {
    const char* Mode; // the stand-in's playerlist=
    // Tells an answer without players from no usable answer: "empty" is listed with nobody in it,
    // while "silent" and "garbage" are not listed at all.
    bool Listed;
    std::vector<Player> Players;
};

const Case cases[] = {
    {"challenge", true, three},
    {"direct", true, three},
    {"source-split", true, three},
    {"source-split-reversed", true, three},
    {"source-split-duplicated", true, three},
    {"goldsource-split", true, three},
    {"goldsource-split-reversed", true, three},
    {"goldsource-split-duplicated", true, three},
    {"empty", true, {}},
    {"miscount", true, three},
    {"cut", true, {three[0], three[1]}},
    {"compressed", false, {}},
    {"garbage", false, {}},
    {"challenge-twice", false, {}},
    {"silent", false, {}},
    // One deadline for the whole exchange: the challenge takes 500 ms, so the list (due at
    // 1000 ms) never comes in time. A fresh 900 ms per receive would get it.
    {"challenge delay=500", false, {}},
};

TEST(QueryPlayers, againstTheStandin) {
    std::vector<std::string> specs;
    for (const Case& c : cases) {
        specs.push_back(std::string("127.0.0.1:0 source players=3 chunk=16 playerlist=") + c.Mode);
    }
    Standin standin;
    ASSERT_TRUE(startStandin(standin, specs));
    std::vector<PlayerQueryResult> results(std::size(cases));
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(cases); ++i) {
        threads.emplace_back([&, i] {
            Server server{"stand-in", "TEST", "127.0.0.1", "localhost", standin.Ports[i], gameCS16};
            results[i] = queryPlayers(server);
        });
    }
    for (std::thread& t : threads) t.join();
    const std::vector<LoggedDatagram> log = readLog(standin);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Mode);
        EXPECT_EQ(results[i].Listed, c.Listed);
        EXPECT_EQ(results[i].Players, c.Players);
        const std::vector<Bytes> sent = datagrams(log, standin.Ports[i], true);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xFF}))
            << "the first request carries no challenge";
        EXPECT_LE(sent.size(), 2u) << "at most one challenge exchange";
    }
    // The challenge is echoed exactly.
    const std::vector<Bytes> answers = datagrams(log, standin.Ports[0], false);
    const std::vector<Bytes> sent = datagrams(log, standin.Ports[0], true);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(Bytes(sent[1].begin() + 5, sent[1].end()), Bytes(answers[0].begin() + 5, answers[0].end()));
}

} // namespace
