// Shell actions: launch, connect, open a folder or page, and the boxes that report failures.
#include "shell.h"

#include "app/state.h"
#include "servers/catalogue.h"

namespace {

constexpr const char* handOverFailedText =
    "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený prehliadač.";
constexpr const char* folderBoxTitle = "Priečinok hry";
constexpr const char* folderMissingText =
    "Counter-Strike 1.6 priečinok nebol automaticky nájdený. Nainštaluj hru cez Steam alebo "
    "slovenský Setup Kavrin.";

} // namespace

void openURI(const std::string& target) {
    if (shellOpen(target) <= 32) {
        msgBox(handOverFailedText, launcherTitle);
    }
}

void msgBox(const std::string& text, const std::string& title) {
    showMessageBox(text, title);
}

void launchSelectedGame() {
    openURI(selectedGame == gameCS2 ? "steam://rungameid/730" : "steam://rungameid/10");
}

// The host name, not the numeric address: Steam shows what it is handed.
void connectServer(int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= servers.size()) return;
    const Server& server = servers[static_cast<size_t>(index)];
    openURI("steam://connect/" + server.Host + ":" + std::to_string(server.Port));
}

void openCS16Folder() {
    std::string folder = getDetectedPaths().CS16;
    if (folder.empty()) {
        msgBox(folderMissingText, folderBoxTitle);
        return;
    }
    openURI(folder);
}
