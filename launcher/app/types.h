// Ids, message numbers and records shared by every subsystem. Portable: no <windows.h>.
#pragma once
#include <cstdint>
#include <string>

// Opaque Win32 handles; only app/ and the *_win.cpp files know what they point to.
using WindowHandle = void*;
using DcHandle = void*;
using FontHandle = void*;
using IconHandle = void*;

inline constexpr int gameCS16 = 0;
inline constexpr int gameCS2 = 1;

inline constexpr int pageOverview = 0;
inline constexpr int pageServers = 1;
inline constexpr int pageTools = 2;

inline constexpr int updateIdle = 0;
inline constexpr int updateChecking = 1;
inline constexpr int updateUpToDate = 2;
inline constexpr int updateAvailable = 3;
inline constexpr int updateFailed = 4;

inline constexpr unsigned msgRefreshDone = 0x8001;
inline constexpr unsigned msgDetectDone = 0x8002;
inline constexpr unsigned msgToolDone = 0x8003;
inline constexpr unsigned msgUpdateDone = 0x8004;

inline constexpr unsigned refreshTimerID = 1;
inline constexpr unsigned refreshPeriodMS = 30000;

inline constexpr int clientWidth = 1180;
inline constexpr int clientHeight = 760;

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
