// Steam, Counter-Strike 1.6 and Counter-Strike 2 folder detection.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/state.h"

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

// The operations of this build's platform (base/files.h, base/registry.h, base/wine_paths.h).
DetectOps platformDetectOps();

// Blocking; touches no shared state. Each field is a folder, or empty when not found. A Windows
// Steam and Windows games come first; under Wine, a native Linux Steam in the Unix home and its
// games are taken where there are none (NativeCS16 then says Counter-Strike 1.6 is the Linux
// game).
DetectedPaths detectSteam(const DetectOps& ops);

// Starts detection on its own thread; it stores the paths once and posts msgDetectDone.
void startDetectSteam();
void startDetectSteam(const DetectOps& ops);
