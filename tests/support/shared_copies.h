// Copies of the shared state for the window's tests: what one message of the window would have
// copied, made by the test instead of read from the shared tables.
#pragma once
#include <vector>

#include "servers/catalogue.h"
#include "ui/input/window_view.h"

// The start: nothing found, no update check, no refresh, no server queried, no card.
inline SharedCopy startCopy() {
    SharedCopy copy;
    copy.Statuses = std::vector<ServerStatus>(servers.size());
    return copy;
}
