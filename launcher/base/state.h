// Shared application state: what background tasks hand to the UI thread, behind its locks.
// Everything here lives until the process ends and is never destroyed, so a background
// thread that is still running while the process exits never touches a dead object.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "types.h"

// Set on the UI thread in WM_CREATE before any task starts; read by postUI on any thread.
extern std::atomic<WindowHandle> hwndMain;

void setDetectedPaths(const std::string& steam, const std::string& cs16, const std::string& cs2);
void setDetectedPaths(const DetectedPaths& paths);
DetectedPaths getDetectedPaths();

// Stores state and manifest together, then posts msgUpdateDone. Leaves the check's own run flag
// alone.
void setUpdateState(UpdateState state, const UpdateManifest& manifest);
UpdateSnapshot getUpdateState();

// Posts message to hwndMain, its wParam param (0: none; lParam 0); dropped while hwndMain is 0.
void postUI(unsigned message, uint64_t param = 0);

// Window twin (platform_win.cpp / platform_host.cpp); repainting is base/repaint.h.
void postWindowMessage(WindowHandle window, unsigned message, uint64_t param);
