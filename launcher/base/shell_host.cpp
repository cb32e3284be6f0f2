// Host twin of the shell: records hand-overs and boxes instead of calling Win32.
#include "shell_host.h"

#include <mutex>

#include "shell.h"

namespace {

struct Record {
    std::mutex lock;
    std::vector<std::string> opens;
    std::vector<MessageBoxCall> boxes;
    int openResult = 42;
    void (*boxHook)() = nullptr;
};

Record& record = *new Record;

} // namespace

int shellOpen(const std::string& target) {
    std::lock_guard guard(record.lock);
    record.opens.push_back(target);
    return record.openResult;
}

void showMessageBox(const std::string& text, const std::string& title) {
    void (*hook)() = nullptr;
    {
        std::lock_guard guard(record.lock);
        record.boxes.push_back(MessageBoxCall{text, title});
        hook = record.boxHook;
    }
    if (hook != nullptr) hook();
}

std::vector<std::string> takeShellOpens() {
    std::lock_guard guard(record.lock);
    std::vector<std::string> taken;
    taken.swap(record.opens);
    return taken;
}

std::vector<MessageBoxCall> takeMessageBoxes() {
    std::lock_guard guard(record.lock);
    std::vector<MessageBoxCall> taken;
    taken.swap(record.boxes);
    return taken;
}

void setShellOpenResult(int result) {
    std::lock_guard guard(record.lock);
    record.openResult = result;
}

void setMessageBoxHook(void (*hook)()) {
    std::lock_guard guard(record.lock);
    record.boxHook = hook;
}
