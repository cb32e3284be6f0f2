// Text values of the registry, read through the registry API in UTF-16.
// Twins: registry_win.cpp (RegGetValueW) and registry_host.cpp (no registry).
#pragma once
#include <optional>
#include <string>

// The REG_SZ or REG_EXPAND_SZ (expanded) value named name under key, which starts with its
// root ("HKCU\\..." or "HKLM\\..."), as UTF-8; nothing when the key, the value or a text of that
// type is missing.
std::optional<std::string> registryText(const std::string& key, const std::string& name);
