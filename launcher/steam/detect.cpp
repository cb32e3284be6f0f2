// Steam and game folder detection: candidates from the environment, fixed paths, the registry
// and libraryfolders.vdf, then the first folders that hold steam.exe, hl.exe and cs2.exe.
#include "steam/detect.h"

#include "base/diagnostics.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/registry.h"
#include "base/threads.h"
#include "steam/detect_parse.h"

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

void addRegistryCandidates(const DetectOps& ops, PathList& candidates) {
    for (const RegistryValue& asked : steamRegistryValues) {
        std::optional<std::string> value = ops.RegistryText(asked.Key, asked.Name);
        if (value) addCandidate(candidates, *value);
    }
}

PathList libraryValuesOf(const DetectOps& ops, const std::string& folder) {
    std::optional<std::string> vdf =
        ops.ReadFile(joinPath(folder, {"steamapps", "libraryfolders.vdf"}));
    return vdf ? libraryPathValues(*vdf) : PathList{};
}

PathList collectCandidates(const DetectOps& ops) {
    PathList candidates;
    for (const char* variable : programFilesVariables) {
        std::string value = ops.Environment(variable);
        if (!value.empty()) addCandidate(candidates, joinPath(value, {"Steam"}));
    }
    for (const char* fixed : fixedCandidates) addCandidate(candidates, fixed);
    addRegistryCandidates(ops, candidates);
    // Only the folders known before this pass are read in it.
    size_t known = candidates.size();
    for (size_t i = 0; i < known; ++i) {
        for (const std::string& value : libraryValuesOf(ops, candidates[i])) {
            addCandidate(candidates, value);
        }
    }
    return candidates;
}

// All candidates, then what their libraryfolders.vdf files name (untrimmed), cleaned and
// without repeats; the first occurrence keeps its place.
PathList collectLibraries(const DetectOps& ops, const PathList& candidates) {
    PathList found = candidates;
    for (const std::string& candidate : candidates) {
        for (std::string& value : libraryValuesOf(ops, candidate)) {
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

std::string firstSteamFolder(const DetectOps& ops, const PathList& candidates) {
    for (const std::string& candidate : candidates) {
        if (ops.PathExists(joinPath(candidate, {"steam.exe"}))) return candidate;
    }
    return {};
}

// The game folder under library when the marker inside it exists; empty otherwise.
std::string gameFolder(const DetectOps& ops, const std::string& library, std::string_view game,
                       std::initializer_list<std::string_view> marker) {
    std::string folder = joinPath(library, {"steamapps", "common", game});
    std::string markerPath = folder;
    for (std::string_view part : marker) markerPath = joinPath(markerPath, {part});
    return ops.PathExists(markerPath) ? folder : std::string();
}

std::string listed(const PathList& folders) {
    std::string text;
    for (const std::string& folder : folders) {
        if (!text.empty()) text += "; ";
        text += folder;
    }
    return text;
}

// Where a folder was looked for and what was found: a line for each.
void sayWhatWasFound(const PathList& candidates, const PathList& libraries, const DetectedPaths& found) {
    diagnose("steam", "Steam looked for in " + std::to_string(candidates.size()) + " folders: " + listed(candidates));
    diagnose("steam", found.Steam.empty() ? "Steam not found: no steam.exe in any of them"
                                          : "Steam found at " + found.Steam);
    diagnose("steam", "games looked for in " + std::to_string(libraries.size()) + " libraries: " + listed(libraries));
    diagnose("steam", found.CS16.empty() ? "Counter-Strike 1.6 not found: no Half-Life\\hl.exe in them"
                                         : "Counter-Strike 1.6 found at " + found.CS16);
    diagnose("steam", found.CS2.empty() ? "Counter-Strike 2 not found: no Counter-Strike Global "
                                          "Offensive\\game\\bin\\win64\\cs2.exe in them"
                                        : "Counter-Strike 2 found at " + found.CS2);
}

} // namespace

DetectedPaths detectSteam(const DetectOps& ops) {
    PathList candidates = collectCandidates(ops);
    PathList libraries = collectLibraries(ops, candidates);
    DetectedPaths found;
    found.Steam = firstSteamFolder(ops, candidates);
    for (const std::string& library : libraries) {
        if (found.CS16.empty()) found.CS16 = gameFolder(ops, library, "Half-Life", {"hl.exe"});
        if (found.CS2.empty()) {
            found.CS2 = gameFolder(ops, library, "Counter-Strike Global Offensive",
                                   {"game", "bin", "win64", "cs2.exe"});
        }
    }
    sayWhatWasFound(candidates, libraries, found);
    return found;
}

DetectOps platformDetectOps() {
    return DetectOps{environmentVariable, registryText, readWholeFile, pathExists};
}

void startDetectSteam() { startDetectSteam(platformDetectOps()); }

void startDetectSteam(const DetectOps& ops) {
    // The record is copied: the thread may outlive the caller's copy.
    const bool started = startThread("Steam detection", [ops] {
        DetectedPaths found = detectSteam(ops);
        setDetectedPaths(found.Steam, found.CS16, found.CS2);
        postUI(msgDetectDone);
    });
    if (!started) postUI(msgDetectDone); // nothing found: the window says so
}
