// The native Linux Steam as the launcher sees it under Wine: where it lies in the player's Unix
// home, what marks it and its games, and how the Unix paths its libraryfolders.vdf names become
// Wine's DOS paths. Portable: detection (steam/detect.cpp) reaches it only when the platform
// reports a Unix home, i.e. under Wine; on Windows nothing here runs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct DetectOps;

// Where the native Steam lies, under the Unix home, in this order: the links Steam keeps in
// ~/.steam (usually to the third), its own folder, and the Flatpak Steam's.
inline constexpr const char* nativeSteamFolders[] = {
    ".steam/steam", ".steam/root", ".local/share/Steam", ".var/app/com.valvesoftware.Steam/.local/share/Steam"};

// What marks each, inside a Steam folder or a game folder.
inline constexpr const char* nativeSteamMarker = "steam.sh";
inline constexpr const char* nativeCS16Marker = "hl_linux";
inline constexpr const char* nativeCS2Marker = "game\\bin\\linuxsteamrt64\\cs2";

// Each of nativeSteamFolders under home ("/home/ana"), as the DOS path Wine gives it (links
// resolved), in order; one Wine maps to nothing is left out.
std::vector<std::string> nativeSteamCandidates(const DetectOps& ops, const std::string& home);

// A value of a libraryfolders.vdf as a library path: a Unix path ("/mnt/games/SteamLibrary")
// under Wine (home not empty) becomes Wine's DOS path of it; any other value stays as it is.
std::string libraryPathFromValue(const DetectOps& ops, const std::string& home, const std::string& value);
