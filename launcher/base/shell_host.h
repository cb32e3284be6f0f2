// Host twin of the shell: what would have been handed to the shell and which boxes would have
// been shown, recorded in order for tests. Thread-safe.
#pragma once
#include <string>
#include <vector>

#include "shell.h"
#include "types.h"

struct MessageBoxCall {
    std::string Text;
    std::string Title;

    bool operator==(const MessageBoxCall&) const = default;
};

// Targets handed to shellOpen since the last take.
std::vector<std::string> takeShellOpens();
// Targets handed to openOnLinuxDesktop since the last take, and what it answers from now on
// (true until set).
std::vector<std::string> takeDesktopOpens();
void setDesktopOpenResult(bool opened);
// Boxes shown since the last take.
std::vector<MessageBoxCall> takeMessageBoxes();
// What shellOpen answers from now on (a success until set).
void setShellOpenResult(const ShellResult& result);
// Called while each box is "open", so a test can look at the state at that moment; null: none.
void setMessageBoxHook(void (*hook)());
// The windows flashed and the notification sounds played since the last take.
std::vector<WindowHandle> takeFlashedWindows();
int takeNotificationSounds();
