// Steam and game folder detection: candidates from the environment, fixed paths, the registry,
// under Wine the native Linux Steam's folders, and libraryfolders.vdf; then the first folders
// that hold steam.exe, hl.exe and cs2.exe, or under Wine the native Steam's markers.
#include "steam/detect.h"

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/registry.h"
#include "base/threads.h"
#include "base/wine_paths.h"
#include "steam/detect_parse.h"
#include "steam/wine_steam.h"

namespace {

constexpr const char* programFilesVariables[] = {"ProgramFiles(x86)", "ProgramFiles"};
constexpr const char* fixedCandidates[] = {"C:\\Program Files (x86)\\Steam",
                                           "C:\\Program Files\\Steam"};
// Each key with the value Steam writes there: SteamPath under the user's key (written when that
// Windows user first runs Steam), InstallPath under the machine's (written by Steam's installer).
struct RegistryValue {
    const char* Key;
    const char* Name;
};
constexpr RegistryValue steamRegistryValues[] = {
    {"HKCU\\Software\\Valve\\Steam", "SteamPath"},
    {"HKLM\\SOFTWARE\\WOW6432Node\\Valve\\Steam", "InstallPath"},
};

using PathList = std::vector<std::string>;

// What one detection asks and finds beyond the lists and the results: under Wine the Unix home
// (empty on Windows), the native Steam's folders, and whether CS2 is the native game.
struct Search {
    const DetectOps& Ops;
    std::string Home;
    PathList NativeFolders;
    bool NativeCS2 = false;
};

void addRegistryCandidates(const DetectOps& ops, PathList& candidates) {
    for (const RegistryValue& asked : steamRegistryValues) {
        std::optional<std::string> value = ops.RegistryText(asked.Key, asked.Name);
        if (value) addCandidate(candidates, *value);
    }
}

PathList libraryValuesOf(const Search& search, const std::string& folder) {
    std::optional<std::string> vdf =
        search.Ops.ReadFile(joinPath(folder, {"steamapps", "libraryfolders.vdf"}));
    PathList values = vdf ? libraryPathValues(*vdf) : PathList{};
    for (std::string& value : values) value = libraryPathFromValue(search.Ops, search.Home, value);
    return values;
}

PathList collectCandidates(Search& search) {
    const DetectOps& ops = search.Ops;
    PathList candidates;
    for (const char* variable : programFilesVariables) {
        std::string value = ops.Environment(variable);
        if (!value.empty()) addCandidate(candidates, joinPath(value, {"Steam"}));
    }
    for (const char* fixed : fixedCandidates) addCandidate(candidates, fixed);
    addRegistryCandidates(ops, candidates);
    // After the Windows ones: a Windows Steam in the prefix keeps going first.
    if (!search.Home.empty()) {
        for (const std::string& folder : nativeSteamCandidates(ops, search.Home)) {
            if (addCandidate(candidates, folder)) search.NativeFolders.push_back(candidates.back());
        }
    }
    // Only the folders known before this pass are read in it.
    size_t known = candidates.size();
    for (size_t i = 0; i < known; ++i) {
        for (const std::string& value : libraryValuesOf(search, candidates[i])) {
            addCandidate(candidates, value);
        }
    }
    return candidates;
}

// All candidates, then what their libraryfolders.vdf files name (untrimmed), cleaned and
// without repeats; the first occurrence keeps its place.
PathList collectLibraries(const Search& search, const PathList& candidates) {
    PathList found = candidates;
    for (const std::string& candidate : candidates) {
        for (std::string& value : libraryValuesOf(search, candidate)) {
            found.push_back(std::move(value));
        }
    }
    PathList libraries;
    for (const std::string& entry : found) {
        std::string clean = cleanPath(entry);
        if (!containsPath(libraries, clean)) libraries.push_back(std::move(clean));
    }
    return libraries;
}

std::string firstSteamFolder(const DetectOps& ops, const PathList& candidates, std::string_view marker) {
    for (const std::string& candidate : candidates) {
        if (ops.PathExists(joinPath(candidate, {marker}))) return candidate;
    }
    return {};
}

// The first library's game folder in which the marker exists; empty when none has it.
std::string firstGameFolder(const DetectOps& ops, const PathList& libraries, std::string_view game,
                            std::string_view marker) {
    for (const std::string& library : libraries) {
        std::string folder = joinPath(library, {"steamapps", "common", game});
        if (ops.PathExists(joinPath(folder, {marker}))) return folder;
    }
    return {};
}

// "head: a; b; c", a few folders a line, so that each line stays whole wherever it is read
// (Wine's debug output shows about 300 characters of a line, each backslash doubled; a native
// Steam's folders under a Linux home are long). Later lines say "head (more): ...".
void sayFolders(const std::string& head, const PathList& folders) {
    constexpr size_t folderBytesPerLine = 160;
    std::string text;
    bool more = false;
    for (const std::string& folder : folders) {
        if (!text.empty() && text.size() + 2 + folder.size() > folderBytesPerLine) {
            diagnose("steam", head + (more ? " (more): " : ": ") + text);
            text.clear();
            more = true;
        }
        text += (text.empty() ? "" : "; ") + folder;
    }
    diagnose("steam", head + (more ? " (more): " : ": ") + text);
}

// Where a folder was looked for and what was found: a line for each.
void sayWhatWasFound(const Search& search, const PathList& candidates, const PathList& libraries,
                     const DetectedPaths& found) {
    const bool native = !search.Home.empty();
    if (native) {
        if (search.NativeFolders.empty()) {
            diagnose("steam", "under Wine: the native Linux Steam looked for under " + search.Home + ": Wine maps none of its folders");
        } else {
            sayFolders("under Wine: the native Linux Steam looked for under " + search.Home, search.NativeFolders);
        }
    }
    sayFolders("Steam looked for in " + std::to_string(candidates.size()) + " folders", candidates);
    diagnose("steam", found.Steam.empty()
                          ? (native ? "Steam not found: no steam.exe or steam.sh in any of them"
                                    : "Steam not found: no steam.exe in any of them")
                          : "Steam found at " + found.Steam + (found.NativeSteam ? " (the native Linux Steam: steam.sh)" : ""));
    sayFolders("games looked for in " + std::to_string(libraries.size()) + " libraries", libraries);
    diagnose("steam", found.CS16.empty()
                          ? std::string("Counter-Strike 1.6 not found: no Half-Life\\hl.exe") +
                                (native ? " or Half-Life\\hl_linux" : "") + " in them"
                          : "Counter-Strike 1.6 found at " + found.CS16 + (found.NativeCS16 ? " (native: hl_linux)" : ""));
    diagnose("steam", found.CS2.empty()
                          ? std::string("Counter-Strike 2 not found: no Counter-Strike Global "
                                        "Offensive\\game\\bin\\win64\\cs2.exe") +
                                (native ? " or game\\bin\\linuxsteamrt64\\cs2" : "") + " in them"
                          : "Counter-Strike 2 found at " + found.CS2 +
                                (search.NativeCS2 ? " (native: game\\bin\\linuxsteamrt64\\cs2)" : ""));
}

// Under Wine, the native Steam's markers where no Windows one was found.
void takeNativeWhereNothingElse(Search& search, const PathList& candidates, const PathList& libraries,
                                DetectedPaths& found) {
    if (search.Home.empty()) return;
    const DetectOps& ops = search.Ops;
    if (found.Steam.empty()) {
        found.Steam = firstSteamFolder(ops, candidates, nativeSteamMarker);
        found.NativeSteam = !found.Steam.empty();
    }
    if (found.CS16.empty()) {
        found.CS16 = firstGameFolder(ops, libraries, "Half-Life", nativeCS16Marker);
        found.NativeCS16 = !found.CS16.empty();
    }
    if (found.CS2.empty()) {
        found.CS2 = firstGameFolder(ops, libraries, "Counter-Strike Global Offensive", nativeCS2Marker);
        search.NativeCS2 = !found.CS2.empty();
    }
}

} // namespace

DetectedPaths detectSteam(const DetectOps& ops) {
    Search search{ops, ops.UnixHome(), {}};
    PathList candidates = collectCandidates(search);
    PathList libraries = collectLibraries(search, candidates);
    DetectedPaths found;
    // Each game takes the first library that holds it; the two may come from different ones.
    found.Steam = firstSteamFolder(ops, candidates, "steam.exe");
    found.CS16 = firstGameFolder(ops, libraries, "Half-Life", "hl.exe");
    found.CS2 = firstGameFolder(ops, libraries, "Counter-Strike Global Offensive", "game\\bin\\win64\\cs2.exe");
    takeNativeWhereNothingElse(search, candidates, libraries, found);
    sayWhatWasFound(search, candidates, libraries, found);
    return found;
}

DetectOps platformDetectOps() {
    return DetectOps{environmentVariable, registryText, readWholeFile, pathExists, wineUnixHome, wineDosPath};
}

void startDetectSteam() { startDetectSteam(platformDetectOps()); }

void startDetectSteam(const DetectOps& ops) {
    // The record is copied: the thread may outlive the caller's copy.
    const bool started = startThread("Steam detection", [ops] {
        setDetectedPaths(detectSteam(ops));
        postUI(msgDetectDone);
    });
    if (!started) postUI(msgDetectDone); // nothing found: the window says so
}
