// Launch, connect and the game folder: steam:// addresses and the folder handed to the shell.
#include "steam/shell_actions.h"

#include <string>

#include "base/shell.h"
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
    std::string folder = getDetectedPaths().CS16;
    if (folder.empty()) {
        msgBox(textFolderMissing, textFolderBoxTitle);
        return;
    }
    openURI(folder);
}
