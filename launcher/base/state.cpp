// Shared application state and its locks (see state.h for the lifetime rule).
#include "state.h"

#include <mutex>
#include <shared_mutex>

std::atomic<WindowHandle> hwndMain{nullptr};

namespace {

struct Shared {
    std::shared_mutex pathsLock;
    DetectedPaths paths;

    std::shared_mutex updateLock;
    UpdateSnapshot update;
};

// Deliberately leaked: background threads may still use it while the process exits.
Shared& shared = *new Shared;

} // namespace

void setDetectedPaths(const std::string& steam, const std::string& cs16, const std::string& cs2) {
    setDetectedPaths(DetectedPaths{steam, cs16, cs2});
}

void setDetectedPaths(const DetectedPaths& paths) {
    std::unique_lock lock(shared.pathsLock);
    shared.paths = paths;
}

DetectedPaths getDetectedPaths() {
    std::shared_lock lock(shared.pathsLock);
    return shared.paths;
}

void setUpdateState(UpdateState state, const UpdateManifest& manifest) {
    {
        std::unique_lock lock(shared.updateLock);
        shared.update = UpdateSnapshot{state, manifest};
    }
    postUI(msgUpdateDone);
}

UpdateSnapshot getUpdateState() {
    std::shared_lock lock(shared.updateLock);
    return shared.update;
}

void postUI(unsigned message, uint64_t param) {
    WindowHandle window = hwndMain.load();
    if (window != nullptr) {
        postWindowMessage(window, message, param);
    }
}
