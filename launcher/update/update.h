// The HTTPS update check and the sidebar's update button.
#pragma once
#include "update/http.h"

// UI thread: starts a check unless one runs (then the request is dropped). Returns at once.
// Without a fetch, this build's fetchManifest is used.
void startUpdateCheck();
void startUpdateCheck(FetchFn fetch);
// Opens the download address in updateAvailable; otherwise checks again.
void handleUpdateClick();
void handleUpdateClick(FetchFn fetch);
