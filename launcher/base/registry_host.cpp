// Host twin of the registry read: the native build has no registry.
#include "base/registry.h"

std::optional<std::string> registryText(const std::string&, const std::string&) {
    return std::nullopt;
}
