// queryRules over real loopback UDP against the A2S stand-in: each way a server may answer, and
// a player query at the same time on the same server.
#include <thread>

#include "servers/a2s_exchange.h"
#include "servers/player_query.h"
#include "servers/rules_query.h"
#include "standin.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string both = "ruleset=mp_timelimit=30;amx_nextmap=de_nuke;sv_gravity=800;amx_timeleft=12:34";
const ShownRules nukeAndTime = {"de_nuke", "12:34"};

struct RulesCase {
    std::string Options; // the stand-in's rules= and ruleset=
    bool Answered;
    ShownRules Shown;
};

const RulesCase rulesCases[] = {
    {"rules=challenge " + both, true, nukeAndTime},
    {"rules=direct " + both, true, nukeAndTime},
    {"rules=source-split " + both, true, nukeAndTime},
    {"rules=source-split-reversed " + both, true, nukeAndTime},
    {"rules=source-split-duplicated " + both, true, nukeAndTime},
    {"rules=goldsource-split " + both, true, nukeAndTime},
    {"rules=goldsource-split-reversed " + both, true, nukeAndTime},
    {"rules=goldsource-split-duplicated " + both, true, nukeAndTime},
    {"rules=miscount " + both, true, nukeAndTime},
    {"rules=cut " + both, true, {"de_nuke", ""}}, // the last pair, the time left, cut short
    {"rules=challenge ruleset=sm_nextmap=de_inferno", true, {"de_inferno", ""}},
    {"rules=challenge ruleset=nextlevel=de_mirage", true, {"de_mirage", ""}},
    {"rules=challenge ruleset=amx_timeleft=0:07", true, {"", "0:07"}},
    {"rules=challenge \"ruleset=amx_nextmap=de_train;amx_timeleft=po mape\"", true, {"de_train", ""}},
    {"rules=challenge", true, {}}, // the stand-in's engine settings: neither key
    {"rules=empty", true, {}},
    {"rules=compressed " + both, false, {}},
    {"rules=garbage", false, {}},
    {"rules=challenge-twice", false, {}},
    {"rules=silent", false, {}},
};

// One stand-in for both tests: a port per case, and the last one for the card's two queries.
struct QueryRulesTest : ::testing::Test {
    static Standin* Servers;
    static void SetUpTestSuite() {
        std::vector<std::string> specs;
        for (const RulesCase& c : rulesCases) specs.push_back("127.0.0.1:0 goldsource chunk=24 " + c.Options);
        specs.push_back("127.0.0.1:0 challenge-then-goldsource players=3 chunk=16 "
                        "playerlist=goldsource-split rules=source-split-reversed " + both);
        Servers = new Standin;
        if (!startStandin(*Servers, specs)) Servers->Ports.clear();
    }
    static void TearDownTestSuite() {
        delete Servers;
        Servers = nullptr;
    }
    static Server server(size_t i) {
        return {"stand-in", "TEST", "127.0.0.1", "localhost", Servers->Ports[i], gameCS16};
    }
};
Standin* QueryRulesTest::Servers = nullptr;

TEST_F(QueryRulesTest, eachWayAServerMayAnswer) {
    ASSERT_EQ(Servers->Ports.size(), std::size(rulesCases) + 1) << "the stand-in did not start";
    std::vector<RulesQueryResult> results(std::size(rulesCases));
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(rulesCases); ++i) {
        threads.emplace_back([&, i] { results[i] = queryRules(server(i)); });
    }
    for (std::thread& t : threads) t.join();
    const std::vector<LoggedDatagram> log = readLog(*Servers);
    for (size_t i = 0; i < std::size(rulesCases); ++i) {
        const RulesCase& c = rulesCases[i];
        SCOPED_TRACE(c.Options);
        EXPECT_EQ(results[i], (RulesQueryResult{c.Answered, c.Shown}));
        const std::vector<Bytes> sent = datagrams(log, Servers->Ports[i], true);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x56, 0xFF, 0xFF, 0xFF, 0xFF}))
            << "the first request carries no challenge";
        EXPECT_LE(sent.size(), 2u) << "at most one challenge exchange";
        const std::vector<Bytes> answers = datagrams(log, Servers->Ports[i], false);
        if (c.Options.starts_with("rules=source-split ")) {
            EXPECT_GE(answers.size(), 4u) << "a challenge and at least three packets";
        }
    }
    // The challenge is echoed exactly.
    const std::vector<Bytes> answers = datagrams(log, Servers->Ports[0], false);
    const std::vector<Bytes> sent = datagrams(log, Servers->Ports[0], true);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(Bytes(sent[1].begin() + 5, sent[1].end()), Bytes(answers[0].begin() + 5, answers[0].end()));
}

// A card asks for both details of one server at once: two exchanges side by side, neither
// taking the other's datagrams (each has its own socket), both answered.
TEST_F(QueryRulesTest, besideAPlayerQueryOnTheSameServer) {
    ASSERT_EQ(Servers->Ports.size(), std::size(rulesCases) + 1) << "the stand-in did not start";
    const Server card = server(std::size(rulesCases));
    for (int round = 0; round < 3; ++round) {
        PlayerQueryResult players;
        RulesQueryResult rules;
        std::thread asksPlayers([&] { players = queryPlayers(card); });
        std::thread asksRules([&] { rules = queryRules(card); });
        asksPlayers.join();
        asksRules.join();
        EXPECT_TRUE(players.Listed);
        EXPECT_EQ(players.Players.size(), 3u);
        EXPECT_EQ(rules, (RulesQueryResult{true, nukeAndTime}));
    }
}

// An address that cannot be a socket's is asked nothing: both details end unavailable at the
// connect step, as the status query does.
TEST(QueryDetails, anAddressWithoutASocketEndsAtTheConnectStep) {
    struct Case {
        const char* Name;
        std::string IP;
        int64_t Port;
    };
    const Case cases[] = {
        {"host name instead of an address", "localhost", 27015},
        {"address out of range", "127.0.0.256", 27015},
        {"port 0", "127.0.0.1", 0},
        {"port above 65535", "127.0.0.1", 65536 + 27015},
    };
    for (const Case& c : cases) {
        const Server server{"x", "X", c.IP, "localhost", c.Port, gameCS16};
        EXPECT_EQ(exchangeA2S(server, 0x55, 0x44).Outcome, ExchangeOutcome::NoConnect) << c.Name;
        EXPECT_EQ(exchangeA2S(server, 0x56, 0x45).Outcome, ExchangeOutcome::NoConnect) << c.Name;
        EXPECT_EQ(queryPlayers(server), PlayerQueryResult{}) << c.Name;
        EXPECT_EQ(queryRules(server), RulesQueryResult{}) << c.Name;
    }
}

} // namespace
