// The update check: judging the manifest, the background run and the update button's click.
#include "update/check.h"

#include <thread>

#include "base/settings.h"
#include "base/shell.h"
#include "update/manifest.h"
#include "update/update.h"
#include "update/version.h"

namespace {

bool isJSONMediaType(const std::string& contentType) {
    std::string lower = contentType;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lower.find("application/json") != std::string::npos;
}

// Runs on its own detached thread. The flag is cleared last, after the final state is
// stored, so a click arriving in between is still dropped.
void runUpdateCheck(FetchFn fetch) {
    UpdateSnapshot verdict = checkManifest(fetch, updateManifestURL);
    setUpdateState(verdict.State, verdict.Manifest);
    updateRunning.store(false);
}

} // namespace

UpdateSnapshot judgeResponse(const HttpResponse& response) {
    const UpdateSnapshot failed{updateFailed, UpdateManifest{}};
    if (!response.Received || response.Status != 200 || !isJSONMediaType(response.ContentType)) {
        return failed;
    }
    std::optional<UpdateManifest> manifest = decodeManifest(response.Body);
    if (!manifest) return failed;
    std::string_view latest = shownVersion(manifest->LatestVersion);
    if (latest.empty() || manifest->DownloadURL.empty()) return failed;
    if (!isNewerVersion(latest, appVersion)) return UpdateSnapshot{updateUpToDate, *manifest};
    // Only a newer version is ever opened, so only then must its address be safe to open.
    if (!isSafeDownloadURL(manifest->DownloadURL)) return failed;
    return UpdateSnapshot{updateAvailable, *manifest};
}

UpdateSnapshot checkManifest(FetchFn fetch, const std::string& url) {
    Deadline deadline = std::chrono::steady_clock::now() + updateCheckLimit;
    return judgeResponse(fetch(url, deadline));
}

void startUpdateCheck() { startUpdateCheck(fetchManifest); }

void startUpdateCheck(FetchFn fetch) {
    bool idle = false;
    if (!updateRunning.compare_exchange_strong(idle, true)) return;
    setUpdateState(updateChecking, UpdateManifest{});
    std::thread(runUpdateCheck, fetch).detach();
}

void handleUpdateClick() { handleUpdateClick(fetchManifest); }

void handleUpdateClick(FetchFn fetch) {
    UpdateSnapshot current = getUpdateState();
    if (current.State == updateAvailable && !current.Manifest.DownloadURL.empty()) {
        openURI(current.Manifest.DownloadURL);
        return;
    }
    startUpdateCheck(fetch);
}
