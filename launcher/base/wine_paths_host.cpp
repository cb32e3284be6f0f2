// Host twin of Wine's path mapping: the native build is never under Wine.
#include "base/wine_paths.h"

std::string wineUnixHome() { return ""; }

std::optional<std::string> wineDosPath(const std::string&) { return std::nullopt; }
