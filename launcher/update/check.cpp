// The update check: judging the manifest, the background run and the update button's click.
#include "update/check.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/clock.h"
#include "base/diagnostics.h"
#include "base/settings.h"
#include "base/shell.h"
#include "base/threads.h"
#include "update/manifest.h"
#include "update/update.h"
#include "update/version.h"

namespace {

// One check at a time: set by compare-and-swap when a check is accepted, cleared once its fetch
// has returned and its verdict is stored.
std::atomic<bool> updateRunning{false};

bool isJSONMediaType(const std::string& contentType) {
    std::string lower = contentType;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lower.find("application/json") != std::string::npos;
}

Judgement failedBecause(std::string reason) {
    return Judgement{UpdateSnapshot{updateFailed, UpdateManifest{}}, std::move(reason)};
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

} // namespace

Judgement judgeResponse(const HttpResponse& response) {
    if (!response.Received) return failedBecause(fetchFailureText(response));
    if (response.Status != 200) return failedBecause("status " + std::to_string(response.Status) + " (200 wanted)");
    if (!isJSONMediaType(response.ContentType)) {
        return failedBecause("content type " + quoted(response.ContentType) + " (application/json wanted)");
    }
    std::optional<UpdateManifest> manifest = decodeManifest(response.Body);
    if (!manifest) {
        return failedBecause("the body (" + std::to_string(response.Body.size()) +
                             " bytes) is no manifest: not a JSON object, or a key of the wrong type");
    }
    if (manifest->LatestVersion.empty() || manifest->DownloadURL.empty()) {
        return failedBecause("latest_version or download_url is missing or empty");
    }
    // The version rules read the text as it came (they drop its one "v"); what is kept of it
    // is the label's, cut, so a huge version is neither kept nor drawn.
    const bool newer = isNewerVersion(manifest->LatestVersion, appVersion);
    manifest->LatestVersion = keptVersion(manifest->LatestVersion);
    const std::string versions = "latest_version " + quoted(manifest->LatestVersion) + ", this version " + appVersion;
    if (!newer) return Judgement{UpdateSnapshot{updateUpToDate, *manifest}, "up to date: " + versions};
    // Only a newer version is ever opened, so only then must its address be safe to open.
    if (!isSafeDownloadURL(manifest->DownloadURL)) {
        return failedBecause(versions + ", and its download address is refused (only https:// with a host, "
                                        "without spaces or control characters, is opened)");
    }
    return Judgement{UpdateSnapshot{updateAvailable, *manifest}, "a newer version: " + versions};
}

namespace {

// One check's run. Its verdict is stored exactly once: by the fetch's answer or by the deadline,
// whichever comes first. Shared by the check's two threads, freed when the later one lets go.
struct CheckRun {
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
};

// The first caller stores its verdict; a later one (a verdict that comes after the deadline,
// or the deadline after the verdict) changes nothing.
void finish(CheckRun& run, const UpdateSnapshot& verdict) {
    {
        std::lock_guard guard(run.Lock);
        if (run.Done) return;
        run.Done = true;
    }
    run.Ended.notify_all();
    setUpdateState(verdict.State, verdict.Manifest);
}

std::string verdictWord(UpdateState state) {
    return state == updateAvailable ? "available" : state == updateUpToDate ? "up to date" : "failed";
}

// The fetch ends its own work by the deadline, and lets go at most endRequestMargin after it.
// Until it has returned the check is still running: the flag is cleared only then, after the
// verdict is stored, so no second fetch ever runs beside it and a click meanwhile is dropped.
void runFetch(std::shared_ptr<CheckRun> run, FetchFn fetch, std::string url, Deadline deadline) {
    HttpResponse response = fetch(url, deadline);
    const SteadyTime now = steadyNow();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - (deadline - updateCheckLimit));
    Judgement judged = judgeResponse(response);
    if (now > deadline && judged.Verdict.State != updateFailed) {
        judged = failedBecause("the answer (" + judged.Reason + ") came after the deadline");
    } else if (now > deadline && response.Received) {
        judged.Reason += "; it came after the deadline";
    }
    finish(*run, judged.Verdict);
    diagnose("update", verdictWord(judged.Verdict.State) + " after " + millisecondsText(elapsed.count()) + ": " +
                           judged.Reason);
    updateRunning.store(false);
}

// The verdict is due at the deadline, whenever the fetch returns.
void watchDeadline(std::shared_ptr<CheckRun> run, Deadline deadline) {
    {
        std::unique_lock lock(run->Lock);
        waitUntilDeadline(run->Ended, lock, deadline, [&run] { return run->Done; });
    }
    finish(*run, UpdateSnapshot{updateFailed, UpdateManifest{}});
}

} // namespace

void startUpdateCheck() { startUpdateCheck(fetchManifest, updateManifestURL); }

void startUpdateCheck(FetchFn fetch, const std::string& url) {
    bool idle = false;
    if (!updateRunning.compare_exchange_strong(idle, true)) return;
    setUpdateState(updateChecking, UpdateManifest{});
    Deadline deadline = steadyNow() + updateCheckLimit;
    auto run = std::make_shared<CheckRun>();
    // Without its watcher the fetch still ends within its bound, a moment past the deadline.
    startThread("the update check's deadline", [run, deadline] { watchDeadline(run, deadline); });
    if (!startThread("the update check", [run, fetch, url, deadline] { runFetch(run, fetch, url, deadline); })) {
        finish(*run, UpdateSnapshot{updateFailed, UpdateManifest{}});
        updateRunning.store(false);
    }
}

void handleUpdateClick() { handleUpdateClick(fetchManifest); }

void handleUpdateClick(FetchFn fetch) {
    UpdateSnapshot current = getUpdateState();
    if (current.State == updateAvailable && !current.Manifest.DownloadURL.empty()) {
        openURI(current.Manifest.DownloadURL);
        return;
    }
    startUpdateCheck(fetch, updateManifestURL);
}
