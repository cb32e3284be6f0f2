// queryServer over real loopback UDP against the A2S stand-in.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

#include "servers/a2s.h"
#include "standin.h"
#include "../support/bytes.h"

namespace {

using Clock = std::chrono::steady_clock;
// How a query ends: a reply arrived (ping measured), no reply and no wait (ping 0), or no
// reply until the deadline (ping 0, 900 ms). A query that does not wait ends before any that
// waits for the deadline beside it.
enum class End { Reply, Early, Deadline };

struct LiveCase {
    const char* Name;
    std::string Mode; // the stand-in server line after the address
    ServerStatus Expected; // PingMS here is a lower bound when a reply arrived
    End Ends;
    size_t Requests; // datagrams the stand-in must have received
    QueryOutcome Outcome;
    size_t Read; // which of the stand-in's datagrams (from 1) the query read: 0 none, -1 the last
};

constexpr size_t last = size_t(-1);

ServerStatus up(const std::string& map, int64_t players, int64_t max, int64_t minPing = 1) {
    return ServerStatus{serverOnline, map, players, max, minPing};
}

ServerStatus down(int64_t minPing) {
    return ServerStatus{serverOffline, dash, 0, 0, minPing};
}

struct Outcome {
    ServerStatus Status;
    QueryOutcome How = QueryOutcome::NotReported;
    int64_t ReplyBytes = 0;
    std::chrono::milliseconds Elapsed{};
    Clock::time_point Ended;
};

// All cases at once, each on its own thread: the run takes as long as the slowest case.
std::vector<Outcome> queryAll(const std::vector<int64_t>& ports) {
    std::vector<Outcome> outcomes(ports.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < ports.size(); ++i) {
        threads.emplace_back([&outcomes, &ports, i] {
            Server server{"stand-in", "TEST", "127.0.0.1", "localhost", ports[i], gameCS16};
            Clock::time_point start = Clock::now();
            QueryReport report = queryServerReport(server);
            outcomes[i].Ended = Clock::now();
            outcomes[i].Status = report.Status;
            outcomes[i].How = report.Outcome;
            outcomes[i].ReplyBytes = report.ReplyBytes;
            outcomes[i].Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(outcomes[i].Ended - start);
        });
    }
    for (std::thread& t : threads) t.join();
    return outcomes;
}

TEST(QueryServer, againstTheStandin) {
    const std::string letters30 = "abcdefghijklmnopqrstuvwxyzABCD";
    const std::vector<LiveCase> cases = {
        {"source", "source map=de_dust2 players=12 max=32", up("de_dust2", 12, 32), End::Reply, 1, QueryOutcome::Online, last},
        {"goldsource", "goldsource map=cs_assault players=3 max=20", up("cs_assault", 3, 20), End::Reply, 1, QueryOutcome::Online, last},
        {"challenge then source", "challenge-then-source map=de_mirage players=5 max=10", up("de_mirage", 5, 10),
         End::Reply, 2, QueryOutcome::Online, last},
        {"challenge then goldsource", "challenge-then-goldsource map=de_nuke players=0 max=255",
         up("de_nuke", 0, 255), End::Reply, 2, QueryOutcome::Online, last},
        {"challenge twice", "challenge-twice", down(1), End::Reply, 2, QueryOutcome::ChallengeTwice, last},
        {"short reply with 0x41 at byte 4", "short-challenge", down(1), End::Reply, 1, QueryOutcome::Garbage, last},
        {"garbage", "garbage", down(1), End::Reply, 1, QueryOutcome::Garbage, last},
        {"split header", "split", down(1), End::Reply, 1, QueryOutcome::Garbage, last},
        {"oversized reply is dropped", "oversized", down(0), End::Early, 1, QueryOutcome::NoReply, 0},
        {"silent", "silent", down(0), End::Deadline, 1, QueryOutcome::NoReply, 0},
        // One deadline for both exchanges: the first challenge takes 500 ms, so the second
        // reply (due at 1000 ms) never comes in time. A fresh 900 ms per receive would get it.
        {"slow challenge twice", "challenge-twice delay=500", down(0), End::Deadline, 2, QueryOutcome::NoReply, 0},
        {"m then I", "m-then-I map=de_train players=2 max=8", up("de_train", 2, 8), End::Reply, 1, QueryOutcome::Online, 1},
        {"delayed 120 ms", "delayed delay=120 map=de_aztec players=1 max=2", up("de_aztec", 1, 2, 120),
         End::Reply, 1, QueryOutcome::Online, last},
        {"map with spaces around", "source map='  de_inferno  '", up("de_inferno", 0, 32), End::Reply, 1, QueryOutcome::Online, last},
        {"map of 30 letters", "source map=" + letters30, up(letters30.substr(0, 24), 0, 32), End::Reply, 1, QueryOutcome::Online, last},
        {"empty map, full server", "source map='' players=255 max=255", up(dash, 255, 255), End::Reply, 1, QueryOutcome::Online, last},
        {"non-ASCII map", "goldsource map=de_\xC4\x8Dierna", up("de_\xC4\x8Dierna", 0, 32), End::Reply, 1, QueryOutcome::Online, last},
        {"map with an ampersand", "source map=de_&x", up("de_&x", 0, 32), End::Reply, 1, QueryOutcome::Online, last},
    };
    std::vector<std::string> specs;
    for (const LiveCase& c : cases) specs.push_back("127.0.0.1:0 " + c.Mode);
    Standin standin;
    ASSERT_TRUE(startStandin(standin, specs));

    std::vector<Outcome> outcomes = queryAll(standin.Ports);
    std::vector<LoggedDatagram> log = readLog(standin);
    Clock::time_point firstDeadlineEnd = Clock::time_point::max();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].Ends == End::Deadline) firstDeadlineEnd = std::min(firstDeadlineEnd, outcomes[i].Ended);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const LiveCase& c = cases[i];
        ServerStatus got = outcomes[i].Status;
        int64_t elapsed = outcomes[i].Elapsed.count();
        if (c.Ends == End::Reply) {
            EXPECT_GE(got.PingMS, c.Expected.PingMS) << c.Name;
            EXPECT_LE(got.PingMS, std::max<int64_t>(elapsed, 1)) << c.Name;
            got.PingMS = c.Expected.PingMS;
        }
        if (c.Ends == End::Deadline) {
            EXPECT_GE(elapsed, 900) << c.Name;
        } else {
            EXPECT_LT(outcomes[i].Ended, firstDeadlineEnd) << c.Name << ": waited for the deadline";
        }
        EXPECT_EQ(got, c.Expected) << c.Name;
        EXPECT_EQ(outcomes[i].How, c.Outcome) << c.Name;
        const std::vector<Bytes> replies = datagrams(log, standin.Ports[i], false);
        const size_t read = c.Read == last ? replies.size() : c.Read;
        ASSERT_LE(read, replies.size()) << c.Name;
        EXPECT_EQ(outcomes[i].ReplyBytes, read == 0 ? 0 : int64_t(replies[read - 1].size())) << c.Name;
        std::vector<Bytes> requests = datagrams(log, standin.Ports[i], true);
        ASSERT_EQ(requests.size(), c.Requests) << c.Name;
        EXPECT_EQ(requests[0], infoRequest()) << c.Name;
    }
}

// The echo is the 25 bytes again plus bytes 5..8 of the challenge reply, sent once.
TEST(QueryServer, challengeIsEchoedExactlyOnce) {
    Standin standin;
    ASSERT_TRUE(startStandin(standin, {"127.0.0.1:0 challenge-then-source challenge=DE00AD7F map=de_cbble",
                                       "127.0.0.1:0 challenge-twice"}));
    for (int64_t port : standin.Ports) {
        queryServer(Server{"stand-in", "TEST", "127.0.0.1", "localhost", port, gameCS16});
    }
    std::vector<LoggedDatagram> log = readLog(standin);
    for (int64_t port : standin.Ports) {
        std::vector<Bytes> in = datagrams(log, port, true);
        std::vector<Bytes> out = datagrams(log, port, false);
        ASSERT_EQ(in.size(), 2u) << port;
        ASSERT_EQ(out.size(), 2u) << port;
        Bytes challenge(out[0].begin() + 5, out[0].begin() + 9);
        EXPECT_EQ(in[1].size(), 29u) << port;
        EXPECT_EQ(in[1], infoRequest(challenge)) << port;
    }
    EXPECT_EQ(datagrams(log, standin.Ports[0], true)[1], infoRequest(Bytes{0xDE, 0x00, 0xAD, 0x7F}));
}

// The ping is the round trip of the exchange that brought the reply: a server that asks for a
// challenge first shows one round trip, not two. Each exchange waits out the server's 200 ms,
// so the first alone took that long: a ping counting both cannot fit in what is left.
TEST(QueryServer, challengedServerShowsOneRoundTripAsPing) {
    Standin standin;
    ASSERT_TRUE(startStandin(standin, {"127.0.0.1:0 challenge-then-source delay=200 map=de_nuke"}));
    std::vector<Outcome> outcomes = queryAll(standin.Ports);
    const ServerStatus& challenged = outcomes[0].Status;
    const int64_t elapsed = outcomes[0].Elapsed.count();
    ASSERT_EQ(challenged.State, serverOnline);
    ASSERT_EQ(datagrams(readLog(standin), standin.Ports[0], true).size(), 2u) << "two exchanges";
    EXPECT_GE(challenged.PingMS, 200) << "the second exchange's own wait";
    EXPECT_LE(challenged.PingMS, elapsed - 200)
        << "ping " << challenged.PingMS << " ms of a query that took " << elapsed << " ms";
}

int64_t closedPort() {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t size = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
    close(fd);
    return ntohs(addr.sin_port);
}

// Failures before any reply: nothing measured, and no waiting for the deadline: refused ends on
// the peer's "port unreachable" (before a silent server's deadline that runs beside it), an
// address that cannot be a socket's has no socket to wait on.
TEST(QueryServer, failuresWithoutAReplyAreAllZero) {
    struct Case {
        const char* Name;
        std::string IP;
        int64_t Port;
        QueryOutcome Outcome;
    };
    const std::vector<Case> cases = {
        {"nobody listens", "127.0.0.1", closedPort(), QueryOutcome::Refused},
        {"host name instead of an address", "localhost", 27015, QueryOutcome::NoSocket},
        {"address out of range", "127.0.0.256", 27015, QueryOutcome::NoSocket},
        {"port 0", "127.0.0.1", 0, QueryOutcome::NoSocket},
        {"port above 65535", "127.0.0.1", 65536 + 27015, QueryOutcome::NoSocket},
    };
    Standin standin;
    ASSERT_TRUE(startStandin(standin, {"127.0.0.1:0 silent"}));
    std::vector<Outcome> silent;
    std::thread beside([&] { silent = queryAll(standin.Ports); });
    Clock::time_point refusedEnded{};
    for (const Case& c : cases) {
        QueryReport got = queryServerReport(Server{"x", "X", c.IP, "localhost", c.Port, gameCS16});
        const Clock::time_point ended = Clock::now();
        EXPECT_EQ(got.Status, (ServerStatus{serverOffline, dash, 0, 0, 0})) << c.Name;
        EXPECT_EQ(got.Outcome, c.Outcome) << c.Name;
        EXPECT_EQ(got.ReplyBytes, 0) << c.Name;
        if (c.Outcome == QueryOutcome::Refused) refusedEnded = ended;
    }
    beside.join();
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_EQ(silent[0].How, QueryOutcome::NoReply);
    EXPECT_LT(refusedEnded, silent[0].Ended) << "the refused query waited for the deadline";
}

} // namespace
