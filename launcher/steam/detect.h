// Steam, Counter-Strike 1.6 and Counter-Strike 2 folder detection.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "base/state.h"
#include "steam/detect_ops.h"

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
