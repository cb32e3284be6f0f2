// Status refresh: every catalogue server queried at once, the table replaced in one step.
#include "refresh.h"

#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include "a2s.h"
#include "base/state.h"
#include "catalogue.h"

namespace {

// One refresh's own table and wait counter. Shared by the coordinator and its workers, so
// it is freed only when the last of them lets go: no thread ever touches a dead one, also
// while the process exits, and nothing piles up from refresh to refresh.
struct RefreshRun {
    std::vector<ServerStatus> Results;
    std::latch Pending;

    explicit RefreshRun(size_t count) : Results(count), Pending(static_cast<std::ptrdiff_t>(count)) {}
};

void runWorker(std::shared_ptr<RefreshRun> run, size_t index) {
    Server server = servers[index];
    run->Results[index] = queryServer(server);
    run->Pending.count_down();
}

void runCoordinator() {
    auto run = std::make_shared<RefreshRun>(servers.size());
    for (size_t i = 0; i < servers.size(); ++i) {
        std::thread(runWorker, run, i).detach();
    }
    run->Pending.wait();
    {
        std::unique_lock lock(statusLock);
        statuses = run->Results;
    }
    refreshRunning.store(false);
    postUI(msgRefreshDone);
}

} // namespace

void startRefresh() {
    bool idle = false;
    if (!refreshRunning.compare_exchange_strong(idle, true)) {
        return; // one runs already: dropped, nothing queued
    }
    std::thread(runCoordinator).detach();
    invalidate(); // the footer shows the refresh while it runs
}
