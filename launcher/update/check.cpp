// The update check: judging the manifest, the background run and the update button's click.
#include "update/check.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "base/settings.h"
#include "base/shell.h"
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

// The fetch ends its own work by the deadline, but may take a moment longer to let go (a cut
// connection, WinHTTP's last callback). Until it has returned the check is still running: the
// flag is cleared only then, after the verdict is stored, so no second fetch ever runs beside
// it and a click meanwhile is dropped.
void runFetch(std::shared_ptr<CheckRun> run, FetchFn fetch, std::string url, Deadline deadline) {
    HttpResponse response = fetch(url, deadline);
    bool late = std::chrono::steady_clock::now() > deadline;
    finish(*run, late ? UpdateSnapshot{updateFailed, UpdateManifest{}} : judgeResponse(response));
    updateRunning.store(false);
}

// The verdict is due at the deadline, whenever the fetch returns.
void watchDeadline(std::shared_ptr<CheckRun> run, Deadline deadline) {
    {
        std::unique_lock lock(run->Lock);
        run->Ended.wait_until(lock, deadline, [&run] { return run->Done; });
    }
    finish(*run, UpdateSnapshot{updateFailed, UpdateManifest{}});
}

} // namespace

UpdateSnapshot judgeResponse(const HttpResponse& response) {
    const UpdateSnapshot failed{updateFailed, UpdateManifest{}};
    if (!response.Received || response.Status != 200 || !isJSONMediaType(response.ContentType)) {
        return failed;
    }
    std::optional<UpdateManifest> manifest = decodeManifest(response.Body);
    if (!manifest) return failed;
    if (manifest->LatestVersion.empty() || manifest->DownloadURL.empty()) return failed;
    // The version rules read the text as it came (they drop its one "v"); the label shows
    // shownVersion's form of it.
    if (!isNewerVersion(manifest->LatestVersion, appVersion)) return UpdateSnapshot{updateUpToDate, *manifest};
    // Only a newer version is ever opened, so only then must its address be safe to open.
    if (!isSafeDownloadURL(manifest->DownloadURL)) return failed;
    return UpdateSnapshot{updateAvailable, *manifest};
}

UpdateSnapshot checkManifest(FetchFn fetch, const std::string& url) {
    Deadline deadline = std::chrono::steady_clock::now() + updateCheckLimit;
    return judgeResponse(fetch(url, deadline));
}

bool isUpdateRunning() {
    return updateRunning.load();
}

void startUpdateCheck() { startUpdateCheck(fetchManifest, updateManifestURL); }

void startUpdateCheck(FetchFn fetch, const std::string& url) {
    bool idle = false;
    if (!updateRunning.compare_exchange_strong(idle, true)) return;
    setUpdateState(updateChecking, UpdateManifest{});
    Deadline deadline = std::chrono::steady_clock::now() + updateCheckLimit;
    auto run = std::make_shared<CheckRun>();
    std::thread(runFetch, run, fetch, url, deadline).detach();
    std::thread(watchDeadline, run, deadline).detach();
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
