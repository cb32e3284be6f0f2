// Status refresh: every catalogue server queried at once, the table replaced in one step by the
// refresh's deadline.
#include "refresh.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "base/diagnostics.h"
#include "base/repaint.h"
#include "base/state.h"
#include "base/threads.h"
#include "catalogue.h"
#include "status_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// One refresh at a time: set by compare-and-swap when one is accepted, cleared by its
// coordinator once the results are stored.
std::atomic<bool> refreshRunning{false};

// One refresh's own table and wait counter. Shared by the coordinator and its workers, so
// it is freed only when the last of them lets go: no thread ever touches a dead one, also
// while the process exits, and nothing piles up from refresh to refresh. Once the coordinator
// has taken the results (Closed), a late worker's result is dropped.
// The counter is a mutex and a condition variable, not std::latch: mingw's GCC 12 builds
// std::latch on an atomic wait without a futex, whose waiter can miss the last count_down
// for good (GCC bug 106183).
struct RefreshRun {
    std::vector<QueryReport> Reports;
    std::vector<bool> Reported;
    std::vector<uint64_t> Stamps; // when each result became known (status_table.h)
    std::mutex Lock;
    std::condition_variable AllDone;
    size_t Pending;
    bool Closed = false;

    explicit RefreshRun(size_t count) : Reports(count), Reported(count, false), Stamps(count), Pending(count) {}
};

// The last outcome of each server's query, for the line said when it changes. Coordinator
// only (refreshes never overlap); never destroyed.
std::vector<QueryOutcome>& lastOutcomes = *new std::vector<QueryOutcome>;

void store(RefreshRun& run, size_t index, QueryReport report, uint64_t stamp) {
    std::lock_guard lock(run.Lock);
    if (run.Closed) return; // too late: the refresh has ended without it
    run.Reports[index] = std::move(report);
    run.Reported[index] = true;
    run.Stamps[index] = stamp;
    if (--run.Pending == 0) run.AllDone.notify_one();
}

// A worker that could not start: nothing to wait for, and its server reads as not reported.
void giveUp(RefreshRun& run) {
    std::lock_guard lock(run.Lock);
    if (--run.Pending == 0) run.AllDone.notify_one();
}

QueryReport notReported() {
    return QueryReport{ServerStatus{serverOffline, offlineMap, 0, 0, 0}, QueryOutcome::NotReported, 0};
}

std::string outcomeText(const QueryReport& r) {
    const ServerStatus& s = r.Status;
    switch (r.Outcome) {
    case QueryOutcome::Online:
        return "online, map \"" + s.Map + "\", " + std::to_string(s.Players) + "/" + std::to_string(s.Max) +
               " players, " + millisecondsText(s.PingMS);
    case QueryOutcome::NoReply:
        return "offline: no reply within " + millisecondsText(queryDeadline.count());
    case QueryOutcome::Refused:
        return "offline: refused (nothing listens on the port)";
    case QueryOutcome::Garbage:
        return "offline: a reply of " + std::to_string(r.ReplyBytes) + " bytes that is no A2S_INFO reply";
    case QueryOutcome::ChallengeTwice:
        return "offline: answered the echoed challenge with another challenge";
    case QueryOutcome::NoSocket:
        return "offline: no socket could be made for the query";
    case QueryOutcome::NotReported:
        return "offline: no result from its query by the refresh's deadline (" +
               millisecondsText(refreshLimit.count()) + ")";
    }
    return "offline";
}

// One line per server whose outcome differs from its last one: a change, not every 30 s.
void sayChanges(const std::vector<QueryReport>& reports) {
    lastOutcomes.resize(reports.size(), QueryOutcome::NotReported);
    static bool first = true;
    for (size_t i = 0; i < reports.size(); ++i) {
        if (!first && reports[i].Outcome == lastOutcomes[i]) continue;
        lastOutcomes[i] = reports[i].Outcome;
        diagnose("servers", serverLabel(servers[i]) + ": " + outcomeText(reports[i]));
    }
    first = false;
}

void runCoordinator(QueryFn query, Clock::time_point deadline) {
    auto run = std::make_shared<RefreshRun>(servers.size());
    for (size_t i = 0; i < servers.size(); ++i) {
        const bool started = startThread("the query of " + servers[i].Name,
                                         [run, i, query] {
                                             QueryReport report = query(servers[i]);
                                             store(*run, i, std::move(report), newStatusStamp());
                                         });
        if (!started) giveUp(*run);
    }
    std::vector<QueryReport> reports;
    std::vector<uint64_t> stamps;
    {
        std::unique_lock lock(run->Lock);
        run->AllDone.wait_until(lock, deadline, [&run] { return run->Pending == 0; });
        run->Closed = true;
        reports = run->Reports;
        stamps = run->Stamps;
        const uint64_t atDeadline = newStatusStamp();
        for (size_t i = 0; i < reports.size(); ++i) {
            if (run->Reported[i]) continue;
            reports[i] = notReported();
            stamps[i] = atDeadline; // known as not reported now
        }
    }
    std::vector<ServerStatus> table;
    for (QueryReport& r : reports) table.push_back(r.Status);
    // Entry by entry: a slot check that ended after a worker keeps its newer result.
    storeStatuses(table, stamps);
    // Said while this run still holds the run flag: the next run's lines cannot interleave with
    // these (lastOutcomes is this run's alone), and they are said before the window hears "done".
    sayChanges(reports);
    refreshRunning.store(false);
    postUI(msgRefreshDone);
}

} // namespace

bool isRefreshRunning() {
    return refreshRunning.load();
}

void startRefresh() { startRefresh(queryServerReport); }

void startRefresh(QueryFn query) {
    bool idle = false;
    if (!refreshRunning.compare_exchange_strong(idle, true)) {
        return; // one runs already: dropped, nothing queued
    }
    const Clock::time_point deadline = Clock::now() + refreshLimit;
    if (!startThread("the status refresh", [query, deadline] { runCoordinator(query, deadline); })) {
        refreshRunning.store(false); // the statuses stay as they were; the next tick tries again
        return;
    }
    invalidate(); // the footer shows the refresh while it runs
}
