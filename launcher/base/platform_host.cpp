// Host twin: records posted messages and repaint requests instead of calling Win32.
#include "platform_host.h"

#include <atomic>
#include <mutex>

#include "state.h"

namespace {

struct Record {
    std::mutex lock;
    std::vector<unsigned> posted;
    int invalidates = 0;
    std::atomic<void (*)(unsigned)> observer{nullptr};
};

Record& record = *new Record;

} // namespace

void postWindowMessage(WindowHandle, unsigned message) {
    {
        std::lock_guard guard(record.lock);
        record.posted.push_back(message);
    }
    if (auto observer = record.observer.load()) observer(message);
}

void setPostObserver(void (*observer)(unsigned message)) { record.observer.store(observer); }

void invalidate() {
    std::lock_guard guard(record.lock);
    ++record.invalidates;
}

std::vector<unsigned> takePostedMessages() {
    std::lock_guard guard(record.lock);
    std::vector<unsigned> taken;
    taken.swap(record.posted);
    return taken;
}

int takeInvalidateCount() {
    std::lock_guard guard(record.lock);
    int count = record.invalidates;
    record.invalidates = 0;
    return count;
}
