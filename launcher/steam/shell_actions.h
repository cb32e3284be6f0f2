// The Steam and folder actions of the window's buttons, each handed to the shell.
#pragma once
#include <cstdint>

#include "base/types.h"

// Hands the game's Steam launch address to the shell.
void launchGame(Game game);
// index: a catalogue position; one outside the catalogue is ignored.
void connectServer(int64_t index);
void openCS16Folder();
