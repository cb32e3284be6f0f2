// Host twin: records posted messages and repaint requests instead of calling Win32.
#include "platform_host.h"

#include <atomic>
#include <mutex>

#include "repaint.h"
#include "state.h"
#include "window_timer.h"

namespace {

struct PlatformRecord {
    std::mutex lock;
    std::vector<unsigned> posted;
    std::vector<uint64_t> params; // each posted message's wParam
    int invalidates = 0;
    std::vector<std::string> timers;
    std::atomic<void (*)(unsigned)> observer{nullptr};
};

PlatformRecord& platformRecord = *new PlatformRecord;

} // namespace

void postWindowMessage(WindowHandle, unsigned message, uint64_t param) {
    {
        std::lock_guard guard(platformRecord.lock);
        platformRecord.posted.push_back(message);
        platformRecord.params.push_back(param);
    }
    if (auto observer = platformRecord.observer.load()) observer(message);
}

void setPostObserver(void (*observer)(unsigned message)) { platformRecord.observer.store(observer); }

void invalidate() {
    std::lock_guard guard(platformRecord.lock);
    ++platformRecord.invalidates;
}

std::vector<unsigned> takePostedMessages() {
    std::lock_guard guard(platformRecord.lock);
    std::vector<unsigned> taken;
    taken.swap(platformRecord.posted);
    return taken;
}

std::vector<uint64_t> takePostedParams() {
    std::lock_guard guard(platformRecord.lock);
    std::vector<uint64_t> taken;
    taken.swap(platformRecord.params);
    return taken;
}

int takeInvalidateCount() {
    std::lock_guard guard(platformRecord.lock);
    int count = platformRecord.invalidates;
    platformRecord.invalidates = 0;
    return count;
}

void startWindowTimer(unsigned id, unsigned periodMS) {
    std::lock_guard guard(platformRecord.lock);
    platformRecord.timers.push_back("start " + std::to_string(id) + " " + std::to_string(periodMS));
}

void stopWindowTimer(unsigned id) {
    std::lock_guard guard(platformRecord.lock);
    platformRecord.timers.push_back("stop " + std::to_string(id));
}

std::vector<std::string> takeTimerCalls() {
    std::lock_guard guard(platformRecord.lock);
    std::vector<std::string> taken;
    taken.swap(platformRecord.timers);
    return taken;
}
