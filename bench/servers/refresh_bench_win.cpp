// The Windows build's refresh round, for scripts/bench-servers to run under Wine beside the
// native one. Prints one time sample in microseconds per line and a last line "# online N of M".
//   refresh_bench ROUNDS          full refresh rounds of the catalogue: from startRefresh until
//                                 the UI thread receives msgRefreshDone, as the launcher's window does
//   refresh_bench threads ROUNDS  the floor of a round here: start 8 threads, wait on a latch
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <latch>
#include <thread>
#include <vector>

#include "base/state.h"
#include "servers/catalogue.h"
#include "servers/refresh.h"

namespace {

using Clock = std::chrono::steady_clock;

// A message-only window stands in for the launcher's: the refresh posts its end to it and
// invalidates it, so the round costs what it costs in the launcher.
HWND makeWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KavrinRefreshBench";
    RegisterClassW(&wc);
    return CreateWindowW(wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

void waitForRefreshDone() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == msgRefreshDone) return;
        DispatchMessageW(&msg);
    }
}

int64_t microsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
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
        if (round >= 0) std::printf("%lld\n", static_cast<long long>(us));
    }
    Sleep(50); // let the last threads leave
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wcscmp(argv[1], L"threads") == 0) return benchThreads(_wtoi(argv[2]));
    int rounds = argc == 2 ? _wtoi(argv[1]) : 0;
    HWND window = makeWindow();
    if (rounds <= 0 || window == nullptr) {
        std::fprintf(stderr, "usage: refresh_bench ROUNDS | threads ROUNDS\n");
        return 2;
    }
    hwndMain.store(window);
    for (int round = -3; round < rounds; ++round) { // three warm-up rounds
        Clock::time_point start = Clock::now();
        startRefresh();
        waitForRefreshDone();
        int64_t us = microsSince(start);
        if (round >= 0) std::printf("%lld\n", static_cast<long long>(us));
    }
    std::vector<ServerStatus> table = copyStatuses();
    int online = 0;
    for (const ServerStatus& s : table) online += s.Online ? 1 : 0;
    std::printf("# online %d of %zu\n", online, table.size());
    return 0;
}
