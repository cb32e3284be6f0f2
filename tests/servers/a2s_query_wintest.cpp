// queryServer through Winsock against the A2S stand-in that run_wintest.py started; it
// passes the ports in KAVRIN_A2S_PORTS, in the order of the cases below.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "servers/a2s.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string dash = "\xE2\x80\x94";

struct WinCase {
    const char* Name;
    ServerStatus Expected; // PingMS: 1 = measured (at least 1), 0 = none
    bool ReachesDeadline;  // else it ends before any query beside it that waits for the deadline
    QueryOutcome Outcome;
};

// Must match the specs in run_wintest.py, position for position.
const std::vector<WinCase> cases = {
    {"source", {serverOnline, "de_dust2", 12, 32, 1}, false, QueryOutcome::Online},
    {"challenge then source", {serverOnline, "de_mirage", 5, 10, 1}, false, QueryOutcome::Online},
    {"goldsource", {serverOnline, "cs_italy", 3, 20, 1}, false, QueryOutcome::Online},
    {"silent", {serverOffline, dash, 0, 0, 0}, true, QueryOutcome::NoReply},
    {"oversized reply is dropped", {serverOffline, dash, 0, 0, 0}, false, QueryOutcome::NoReply},
    {"slow challenge twice hits the one deadline", {serverOffline, dash, 0, 0, 0}, true, QueryOutcome::NoReply},
};

std::vector<int64_t> standinPorts() {
    std::vector<int64_t> ports;
    const char* text = std::getenv("KAVRIN_A2S_PORTS");
    std::istringstream in(text ? text : "");
    std::string port;
    while (std::getline(in, port, ',')) {
        ports.push_back(std::stoll(port));
    }
    return ports;
}

TEST(QueryServerWin, againstTheStandin) {
    std::vector<int64_t> ports = standinPorts();
    ASSERT_EQ(ports.size(), cases.size()) << "run through tests/servers/run_wintest.py";
    std::vector<QueryReport> got(cases.size());
    std::vector<int64_t> elapsed(cases.size());
    std::vector<Clock::time_point> ended(cases.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < cases.size(); ++i) {
        threads.emplace_back([&, i] {
            Clock::time_point start = Clock::now();
            got[i] = queryServerReport(Server{"stand-in", "TEST", "127.0.0.1", "localhost", ports[i], gameCS16});
            ended[i] = Clock::now();
            elapsed[i] = std::chrono::duration_cast<std::chrono::milliseconds>(ended[i] - start).count();
        });
    }
    for (std::thread& t : threads) t.join();
    Clock::time_point firstDeadlineEnd = Clock::time_point::max();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (cases[i].ReachesDeadline) firstDeadlineEnd = std::min(firstDeadlineEnd, ended[i]);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const WinCase& c = cases[i];
        EXPECT_EQ(got[i].Outcome, c.Outcome) << c.Name;
        ServerStatus s = got[i].Status;
        if (c.Expected.PingMS > 0) {
            EXPECT_GE(s.PingMS, 1) << c.Name;
            s.PingMS = 1;
        }
        EXPECT_EQ(s, c.Expected) << c.Name;
        if (c.ReachesDeadline) {
            EXPECT_GE(elapsed[i], 890) << c.Name; // the clock of Wine may tick a little coarser
        } else {
            EXPECT_LT(ended[i], firstDeadlineEnd) << c.Name << ": waited for the deadline";
        }
    }
}

TEST(QueryServerWin, badAddressFailsAtTheConnectStep) {
    QueryReport r = queryServerReport(Server{"x", "X", "not-an-address", "localhost", 27015, gameCS16});
    EXPECT_EQ(r.Status, (ServerStatus{serverOffline, dash, 0, 0, 0}));
    EXPECT_EQ(r.Outcome, QueryOutcome::NoSocket);
}

} // namespace
