// The HTTPS update check and the sidebar's update button.
#pragma once
#include <string>

#include "update/http.h"

// UI thread: starts a check of url (updateManifestURL unless another is passed) unless one runs
// (then the request is dropped). Returns at once. The check reaches its final state at most
// updateCheckLimit after it began, whatever the network does; a verdict that comes later is
// dropped. It runs until its fetch has returned, which may be a moment after the final state:
// until then a new request is dropped too. Without a fetch, this build's fetchManifest is used.
void startUpdateCheck();
void startUpdateCheck(FetchFn fetch, const std::string& url);
// Opens the download address in updateAvailable; otherwise checks again.
void handleUpdateClick();
void handleUpdateClick(FetchFn fetch);
