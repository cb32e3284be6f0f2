// The Windows build's refresh round, for scripts/bench-servers to run under Wine beside the
// native one. Prints one time sample in microseconds per line and a last line "# online N of M".
//   refresh_bench ROUNDS          full refresh rounds of the catalogue: from startRefresh until
//                                 the UI thread receives msgRefreshDone, as the launcher's window does
//   refresh_bench threads ROUNDS  the floor of a round here: start 8 threads, wait for them
#include "base/win.h"

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "base/state.h"
#include "servers/catalogue.h"
#include "servers/status_table.h"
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

// The same wait as the refresh's (a mutex and a condition variable; see servers/refresh.cpp).
// Static, so a thread still leaving the mutex never outlives it.
std::mutex floorLock;
std::condition_variable floorDone;
size_t floorPending = 0;

int benchThreads(int rounds) {
    for (int round = -3; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        std::unique_lock held(floorLock);
        floorPending = servers.size();
        for (size_t i = 0; i < servers.size(); ++i) {
            std::thread([] {
                std::lock_guard counted(floorLock);
                if (--floorPending == 0) floorDone.notify_one();
            }).detach();
        }
        floorDone.wait(held, [] { return floorPending == 0; });
        held.unlock();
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
    hwndMain.store(windowHandleOf(window));
    for (int round = -3; round < rounds; ++round) { // three warm-up rounds
        Clock::time_point start = Clock::now();
        startRefresh();
        waitForRefreshDone();
        int64_t us = microsSince(start);
        if (round >= 0) std::printf("%lld\n", static_cast<long long>(us));
    }
    std::vector<ServerStatus> table = copyStatuses();
    int online = 0;
    for (const ServerStatus& s : table) online += s.State == serverOnline ? 1 : 0;
    std::printf("# online %d of %zu\n", online, table.size());
    return 0;
}
