// The shell hand-over and the message box, with the failure box every hand-over shares.
#include "base/shell.h"

#include "base/state.h"
#include "base/texts.h"

void openURI(const std::string& target) {
    if (shellOpen(target) <= 32) {
        msgBox(textHandOverFailed, textWindowTitle);
    }
}

void msgBox(const std::string& text, const std::string& title) {
    showMessageBox(text, title);
}

void askForAttention() {
    flashUntilFront(hwndMain.load());
    playNotificationSound();
}
