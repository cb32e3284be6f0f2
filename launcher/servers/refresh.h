// Parallel status refresh of every catalogue server.
#pragma once

// UI thread: starts a refresh unless one runs (then the request is dropped). Returns at once.
void startRefresh();
