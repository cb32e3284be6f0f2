// Prints one time sample in microseconds per line, for scripts/bench-servers to summarise.
//   bench_servers refresh ROUNDS      full refresh rounds of the catalogue (startRefresh until
//                                     the table is stored); the stand-in holds 27015..27022
//   bench_servers raw PORT ROUNDS     one 25-byte request and its reply on a connected socket
//   bench_servers threads ROUNDS      the floor of a round: start 8 threads, wait on a latch
// A last line "# online N of M" tells how many results of the last round were online.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

#include "base/state.h"
#include "servers/a2s.h"
#include "servers/catalogue.h"
#include "servers/status_table.h"
#include "servers/refresh.h"

namespace {

using Clock = std::chrono::steady_clock;

int64_t microsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

int benchRefresh(int rounds) {
    for (int round = -3; round < rounds; ++round) { // three warm-up rounds
        Clock::time_point start = Clock::now();
        startRefresh();
        // Short sleeps rather than a spin: on two cores a spinning waiter slows the workers.
        while (isRefreshRunning()) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        int64_t us = microsSince(start);
        if (round >= 0) {
            std::printf("%lld\n", static_cast<long long>(us));
        }
    }
    const std::vector<ServerStatus> table = copyStatuses();
    int online = 0;
    for (const ServerStatus& s : table) {
        online += s.State == serverOnline ? 1 : 0;
    }
    std::printf("# online %d of %zu\n", online, table.size());
    return 0;
}

int benchRaw(int port, int rounds) {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    timeval limit{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        std::perror("connect");
        return 1;
    }
    std::vector<uint8_t> request = infoRequest();
    uint8_t area[receiveAreaSize];
    int answered = 0;
    for (int round = -20; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        send(fd, request.data(), request.size(), 0);
        ssize_t n = recv(fd, area, sizeof area, 0);
        int64_t us = microsSince(start);
        if (round >= 0) {
            answered += n > 0 ? 1 : 0;
            std::printf("%lld\n", static_cast<long long>(us));
        }
    }
    close(fd);
    std::printf("# online %d of %d\n", answered, rounds);
    return 0;
}

int benchThreads(int rounds) {
    for (int round = -3; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        std::latch pending(static_cast<std::ptrdiff_t>(servers.size()));
        for (size_t i = 0; i < servers.size(); ++i) {
            std::thread([&pending] { pending.count_down(); }).detach();
        }
        pending.wait();
        int64_t us = microsSince(start);
        if (round >= 0) {
            std::printf("%lld\n", static_cast<long long>(us));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let the last threads leave
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "refresh") == 0) {
        return benchRefresh(std::atoi(argv[2]));
    }
    if (argc == 4 && std::strcmp(argv[1], "raw") == 0) {
        return benchRaw(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "threads") == 0) {
        return benchThreads(std::atoi(argv[2]));
    }
    std::fprintf(stderr, "usage: bench_servers refresh ROUNDS | raw PORT ROUNDS | threads ROUNDS\n");
    return 2;
}
