// The shell hand-over and the message box, with the failure box every hand-over shares.
#include "base/shell.h"

#include "base/diagnostics.h"
#include "base/shell_wine.h"
#include "base/state.h"
#include "base/texts.h"
#include "base/wine.h"

namespace {

std::string shellRefusal(const ShellResult& refused) {
    return errorText(refused.Error) + ", SE_ERR " + std::to_string(refused.Code);
}

} // namespace

void openURI(const std::string& target) {
    const ShellResult result = shellOpen(target);
    if (result.Succeeded) return;
    diagnose("shell", "the shell refused " + target + ": " + shellRefusal(result));
    if (goesToLinuxDesktop(target, result, runningUnderWine(), getDetectedPaths().NativeSteam) &&
        openOnLinuxDesktop(target)) {
        return;
    }
    msgBox(textHandOverFailed, textWindowTitle);
}

void msgBox(const std::string& text, const std::string& title) {
    showMessageBox(text, title);
}

void askForAttention() {
    flashUntilFront(hwndMain.load());
    playNotificationSound();
}
