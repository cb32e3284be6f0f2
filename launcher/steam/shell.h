// Everything that leaves the window goes through the Windows shell.
#include <cstdint>
#include <string>
#pragma once

// Hands target to the shell ("open"); on a result of 32 or less shows the hand-over failure box.
void openURI(const std::string& target);
// Modal information box owned by the main window; returns when it is closed.
void msgBox(const std::string& text, const std::string& title);
void launchSelectedGame();
void connectServer(int64_t index);
void openCS16Folder();
