// What detection asks of the platform, as one record of operations (steam/detect.h searches with
// it; steam/wine_steam.h maps the native Linux Steam's paths with it).
#pragma once
#include <optional>
#include <string>

// What detection asks of the platform, passed in as one record (platformDetectOps(): this
// build's environment, registry and files), so the order and the rules of the search are
// decided apart from the system that answers.
struct DetectOps {
    // The variable's value; empty when unset.
    std::string (*Environment)(const std::string& name);
    // The registry text value name under key ("HKCU\\..." or "HKLM\\..."), or nothing.
    std::optional<std::string> (*RegistryText)(const std::string& key, const std::string& name);
    // All bytes of the file, or nothing when it cannot be read.
    std::optional<std::string> (*ReadFile)(const std::string& path);
    // Whether anything exists at path.
    bool (*PathExists)(const std::string& path);
    // Under Wine, the player's Unix home ("/home/ana"), where a native Linux Steam may lie;
    // empty on Windows, where nothing native is looked for.
    std::string (*UnixHome)();
    // Under Wine, the DOS path of a Unix path, links resolved; nothing when Wine maps none.
    std::optional<std::string> (*DosPath)(const std::string& unixPath);
};
