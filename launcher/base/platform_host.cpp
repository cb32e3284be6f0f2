// Host twin: records posted messages and repaint requests instead of calling Win32.
#include "platform_host.h"

#include <atomic>
#include <mutex>

#include "repaint.h"
#include "state.h"

namespace {

struct PlatformRecord {
    std::mutex lock;
    std::vector<unsigned> posted;
    int invalidates = 0;
    std::atomic<void (*)(unsigned)> observer{nullptr};
};

PlatformRecord& platformRecord = *new PlatformRecord;

} // namespace

void postWindowMessage(WindowHandle, unsigned message) {
    {
        std::lock_guard guard(platformRecord.lock);
        platformRecord.posted.push_back(message);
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

int takeInvalidateCount() {
    std::lock_guard guard(platformRecord.lock);
    int count = platformRecord.invalidates;
    platformRecord.invalidates = 0;
    return count;
}
