// Host twin of the shell: records hand-overs and boxes instead of calling Win32.
#include "shell_host.h"

#include <mutex>

#include "shell.h"
#include "shell_wine.h"

namespace {

struct ShellRecord {
    std::mutex lock;
    std::vector<std::string> opens;
    std::vector<MessageBoxCall> boxes;
    ShellResult openResult{true, 0, 0};
    std::vector<std::string> desktopOpens;
    bool desktopResult = true;
    std::vector<WindowHandle> flashed;
    int sounds = 0;
    void (*boxHook)() = nullptr;
};

ShellRecord& shellRecord = *new ShellRecord;

} // namespace

ShellResult shellOpen(const std::string& target) {
    std::lock_guard guard(shellRecord.lock);
    shellRecord.opens.push_back(target);
    return shellRecord.openResult;
}

bool openOnLinuxDesktop(const std::string& target) {
    std::lock_guard guard(shellRecord.lock);
    shellRecord.desktopOpens.push_back(target);
    return shellRecord.desktopResult;
}

std::vector<std::string> takeDesktopOpens() {
    std::lock_guard guard(shellRecord.lock);
    std::vector<std::string> taken;
    taken.swap(shellRecord.desktopOpens);
    return taken;
}

void setDesktopOpenResult(bool opened) {
    std::lock_guard guard(shellRecord.lock);
    shellRecord.desktopResult = opened;
}

void showMessageBox(const std::string& text, const std::string& title) {
    void (*hook)() = nullptr;
    {
        std::lock_guard guard(shellRecord.lock);
        shellRecord.boxes.push_back(MessageBoxCall{text, title});
        hook = shellRecord.boxHook;
    }
    if (hook != nullptr) hook();
}

std::vector<std::string> takeShellOpens() {
    std::lock_guard guard(shellRecord.lock);
    std::vector<std::string> taken;
    taken.swap(shellRecord.opens);
    return taken;
}

std::vector<MessageBoxCall> takeMessageBoxes() {
    std::lock_guard guard(shellRecord.lock);
    std::vector<MessageBoxCall> taken;
    taken.swap(shellRecord.boxes);
    return taken;
}

void setShellOpenResult(const ShellResult& result) {
    std::lock_guard guard(shellRecord.lock);
    shellRecord.openResult = result;
}

void setMessageBoxHook(void (*hook)()) {
    std::lock_guard guard(shellRecord.lock);
    shellRecord.boxHook = hook;
}

void flashUntilFront(WindowHandle window) {
    std::lock_guard guard(shellRecord.lock);
    shellRecord.flashed.push_back(window);
}

void playNotificationSound() {
    std::lock_guard guard(shellRecord.lock);
    ++shellRecord.sounds;
}

std::vector<WindowHandle> takeFlashedWindows() {
    std::lock_guard guard(shellRecord.lock);
    std::vector<WindowHandle> taken;
    taken.swap(shellRecord.flashed);
    return taken;
}

int takeNotificationSounds() {
    std::lock_guard guard(shellRecord.lock);
    const int taken = shellRecord.sounds;
    shellRecord.sounds = 0;
    return taken;
}
