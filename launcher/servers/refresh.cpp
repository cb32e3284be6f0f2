// Status refresh: every catalogue server queried at once, the table replaced in one step.
#include "refresh.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "a2s.h"
#include "base/repaint.h"
#include "base/state.h"
#include "catalogue.h"
#include "status_table.h"

namespace {

// One refresh at a time: set by compare-and-swap when one is accepted, cleared by its
// coordinator once the results are stored.
std::atomic<bool> refreshRunning{false};

// One refresh's own table and wait counter. Shared by the coordinator and its workers, so
// it is freed only when the last of them lets go: no thread ever touches a dead one, also
// while the process exits, and nothing piles up from refresh to refresh.
// The counter is a mutex and a condition variable, not std::latch: mingw's GCC 12 builds
// std::latch on an atomic wait without a futex, whose waiter can miss the last count_down
// for good (GCC bug 106183); under Wine that left a refresh running for ever.
struct RefreshRun {
    std::vector<ServerStatus> Results;
    std::vector<uint64_t> Stamps; // when each result became known (status_table.h)
    std::mutex Lock;
    std::condition_variable AllDone;
    size_t Pending;

    explicit RefreshRun(size_t count) : Results(count), Stamps(count), Pending(count) {}
};

void runWorker(std::shared_ptr<RefreshRun> run, size_t index) {
    Server server = servers[index];
    ServerStatus status = queryServer(server);
    const uint64_t stamp = newStatusStamp();
    std::lock_guard lock(run->Lock);
    run->Results[index] = std::move(status);
    run->Stamps[index] = stamp;
    if (--run->Pending == 0) {
        run->AllDone.notify_one();
    }
}

void runCoordinator() {
    auto run = std::make_shared<RefreshRun>(servers.size());
    for (size_t i = 0; i < servers.size(); ++i) {
        std::thread(runWorker, run, i).detach();
    }
    {
        std::unique_lock lock(run->Lock);
        run->AllDone.wait(lock, [&run] { return run->Pending == 0; });
    }
    // Entry by entry: a slot check that ended after a worker keeps its newer result.
    storeStatuses(run->Results, run->Stamps);
    refreshRunning.store(false);
    postUI(msgRefreshDone);
}

} // namespace

bool isRefreshRunning() {
    return refreshRunning.load();
}

void startRefresh() {
    bool idle = false;
    if (!refreshRunning.compare_exchange_strong(idle, true)) {
        return; // one runs already: dropped, nothing queued
    }
    std::thread(runCoordinator).detach();
    invalidate(); // the footer shows the refresh while it runs
}
