// Parallel status refresh of every catalogue server.
#pragma once

// UI thread: starts a refresh unless one runs (then the request is dropped) and repaints, so the
// footer shows it running. Returns at once.
void startRefresh();

// Whether a refresh runs now (the footer's notice). Any thread.
bool isRefreshRunning();
