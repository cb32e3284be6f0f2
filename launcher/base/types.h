// Ids, message numbers and records shared by every subsystem. Portable: no <windows.h>.
#pragma once
#include <cstdint>
#include <string>

#include "base/settings.h" // refreshPeriodMS: a build setting

// Opaque Win32 handles: pointers to types that are never defined, so a font cannot be passed
// where a window is meant. Only app/ and the *_win.cpp files convert them (base/win.h).
struct OpaqueWindow;
struct OpaqueFont;
struct OpaqueIcon;
struct OpaqueDeviceContext;
using WindowHandle = OpaqueWindow*;
using FontHandle = OpaqueFont*;
using IconHandle = OpaqueIcon*;
using DeviceContext = OpaqueDeviceContext*;

// The enumerators are brought into scope (using enum) so code reads gameCS16, pageTools,
// updateFailed, while a Game can never be passed where a Page or an index is meant.
enum class Game { gameCS16 = 0, gameCS2 = 1 };
using enum Game;

enum class Page { pageOverview = 0, pageServers = 1, pageTools = 2 };
using enum Page;

enum class UpdateState {
    updateIdle = 0,      // no check yet
    updateChecking = 1,
    updateUpToDate = 2,
    updateAvailable = 3,
    updateFailed = 4,
};
using enum UpdateState;

// Steam's app id of each game: the launch hand-over and the overview's badge use it.
constexpr int64_t steamAppID(Game game) {
    return game == gameCS2 ? 730 : 10;
}

inline constexpr unsigned msgRefreshDone = 0x8001;
inline constexpr unsigned msgDetectDone = 0x8002;
inline constexpr unsigned msgToolDone = 0x8003;
inline constexpr unsigned msgUpdateDone = 0x8004;
inline constexpr unsigned msgDetailsDone = 0x8005;   // a part of a server's details was stored
inline constexpr unsigned msgSlotCheckDone = 0x8007; // a slot check was stored; wParam: its server

inline constexpr unsigned refreshTimerID = 1;
inline constexpr unsigned slotTimerID = 2; // runs while a slot wait or its ending notice does

struct UpdateManifest {
    std::string Product;
    std::string Channel;
    std::string LatestVersion;
    std::string SetupVersion;
    std::string DownloadURL;
    std::string LauncherURL;
    std::string SetupURL;
    std::string LauncherSHA256;
    std::string SetupSHA256;
    std::string PublishedAt;
    bool Signed = false;

    bool operator==(const UpdateManifest&) const = default;
};

// The folders detection found; empty where nothing was found.
struct DetectedPaths {
    std::string Steam;
    std::string CS16;
    std::string CS2;
    // Under Wine: Steam is the native Linux Steam (none in the prefix), and CS16 is the Linux
    // game of a native Linux Steam (no Windows game folder).
    bool NativeSteam = false;
    bool NativeCS16 = false;

    bool operator==(const DetectedPaths&) const = default;
};

// The update check's state and the manifest it holds.
struct UpdateSnapshot {
    UpdateState State = updateIdle;
    UpdateManifest Manifest;
};
