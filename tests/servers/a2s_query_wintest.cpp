// queryServer through Winsock against the A2S stand-in that run_wintest.py started; it
// passes the ports in KAVRIN_A2S_PORTS, in the order of the cases below.
#include <gtest/gtest.h>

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
    bool ReachesDeadline;
};

// Must match the specs in run_wintest.py, position for position.
const std::vector<WinCase> cases = {
    {"source", {serverOnline, "de_dust2", 12, 32, 1}, false},
    {"challenge then source", {serverOnline, "de_mirage", 5, 10, 1}, false},
    {"goldsource", {serverOnline, "cs_italy", 3, 20, 1}, false},
    {"silent", {serverOffline, dash, 0, 0, 0}, true},
    {"oversized reply is dropped", {serverOffline, dash, 0, 0, 0}, false},
    {"slow challenge twice hits the one deadline", {serverOffline, dash, 0, 0, 0}, true},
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
    std::vector<ServerStatus> got(cases.size());
    std::vector<int64_t> elapsed(cases.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < cases.size(); ++i) {
        threads.emplace_back([&, i] {
            Clock::time_point start = Clock::now();
            got[i] = queryServer(Server{"stand-in", "TEST", "127.0.0.1", "localhost", ports[i], gameCS16});
            elapsed[i] = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        });
    }
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < cases.size(); ++i) {
        const WinCase& c = cases[i];
        ServerStatus s = got[i];
        if (c.Expected.PingMS > 0) {
            EXPECT_GE(s.PingMS, 1) << c.Name;
            s.PingMS = 1;
        }
        EXPECT_EQ(s, c.Expected) << c.Name;
        if (c.ReachesDeadline) {
            EXPECT_GE(elapsed[i], 890) << c.Name; // the clock of Wine may tick a little coarser
            EXPECT_LT(elapsed[i], 1500) << c.Name;
        } else {
            EXPECT_LT(elapsed[i], 890) << c.Name;
        }
    }
}

TEST(QueryServerWin, badAddressFailsAtTheConnectStep) {
    ServerStatus s = queryServer(Server{"x", "X", "not-an-address", "localhost", 27015, gameCS16});
    EXPECT_EQ(s, (ServerStatus{serverOffline, dash, 0, 0, 0}));
}

} // namespace
