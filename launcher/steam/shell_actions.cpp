// Launch, connect and the game folder: steam:// addresses and the folder handed to the shell
// (under Wine, a native Linux game folder to the desktop).
#include "steam/shell_actions.h"

#include <string>

#include "base/shell.h"
#include "base/shell_wine.h"
#include "base/state.h"
#include "base/texts.h"
#include "servers/catalogue.h"

void launchGame(Game game) {
    openURI("steam://rungameid/" + std::to_string(steamAppID(game)));
}

// The host name, not the numeric address: Steam shows what it is handed.
void connectServer(int64_t index) {
    if (index < 0 || static_cast<size_t>(index) >= servers.size()) return;
    const Server& server = servers[static_cast<size_t>(index)];
    openURI("steam://connect/" + server.Host + ":" + std::to_string(server.Port));
}

void openCS16Folder() {
    const DetectedPaths paths = getDetectedPaths();
    if (paths.CS16.empty()) {
        msgBox(textFolderMissing, textFolderBoxTitle);
        return;
    }
    // A Linux player's game folder is the desktop's to show, not Wine's own file browser.
    if (paths.NativeCS16) {
        if (!openLinuxFolder(paths.CS16)) msgBox(textHandOverFailed, textWindowTitle);
        return;
    }
    openURI(paths.CS16);
}
