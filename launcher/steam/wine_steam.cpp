// The native Linux Steam's places and markers (see wine_steam.h).
#include "steam/wine_steam.h"

#include "steam/detect_ops.h"

std::vector<std::string> nativeSteamCandidates(const DetectOps& ops, const std::string& home) {
    std::vector<std::string> found;
    const std::string base = home.ends_with('/') ? home : home + "/";
    for (const char* folder : nativeSteamFolders) {
        std::optional<std::string> mapped = ops.DosPath(base + folder);
        if (mapped) found.push_back(std::move(*mapped));
    }
    return found;
}

std::string libraryPathFromValue(const DetectOps& ops, const std::string& home, const std::string& value) {
    if (home.empty() || !value.starts_with('/')) return value;
    return ops.DosPath(value).value_or(value);
}
