// The HTTPS update check and the sidebar's update button.
#pragma once

// UI thread: starts a check unless one runs (then the request is dropped). Returns at once.
void startUpdateCheck();
// Opens the download address in updateAvailable; otherwise checks again.
void handleUpdateClick();
