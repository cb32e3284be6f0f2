// Placeholders until the Steam work lands.
#include "detect.h"
#include "shell.h"

void openURI(const std::string& target) {}
void msgBox(const std::string& text, const std::string& title) {}
void launchSelectedGame() {}
void connectServer(int64_t index) {}
void openCS16Folder() {}
void startDetectSteam() {}
