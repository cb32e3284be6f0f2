// Win32 twin of the registry read: the API in UTF-16, so a folder such as "c:/hry/ľubo steam"
// arrives as it is stored (reg.exe's console output would pass it through the OEM code page).
#include "base/registry.h"
#include "base/win.h"

namespace {

// The predefined key a path starts with, and the rest of the path after its backslash.
HKEY rootOf(const std::string& key, std::string& subKey) {
    struct Root {
        const char* Name;
        HKEY Key;
    };
    const Root roots[] = {{"HKCU\\", HKEY_CURRENT_USER}, {"HKLM\\", HKEY_LOCAL_MACHINE}};
    for (const Root& root : roots) {
        if (key.starts_with(root.Name)) {
            subKey = key.substr(std::string(root.Name).size());
            return root.Key;
        }
    }
    return nullptr;
}

} // namespace

std::optional<std::string> registryText(const std::string& key, const std::string& name) {
    std::string subKey;
    HKEY root = rootOf(key, subKey);
    std::optional<std::u16string> wideKey = utf16(subKey);
    std::optional<std::u16string> wideName = utf16(name);
    if (root == nullptr || !wideKey || !wideName) return std::nullopt;
    // RRF_RT_REG_SZ takes REG_EXPAND_SZ too, expanded; the value may grow between the calls.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD bytes = 0;
        LSTATUS status = RegGetValueW(root, wideOrNull(wideKey), wideOrNull(wideName),
                                      RRF_RT_REG_SZ, nullptr, nullptr, &bytes);
        if (status != ERROR_SUCCESS) return std::nullopt;
        std::u16string value(bytes / sizeof(char16_t) + 1, u'\0');
        DWORD size = static_cast<DWORD>(value.size() * sizeof(char16_t));
        status = RegGetValueW(root, wideOrNull(wideKey), wideOrNull(wideName), RRF_RT_REG_SZ,
                              nullptr, value.data(), &size);
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS) return std::nullopt;
        value.resize(std::u16string_view(value).find(u'\0')); // the stored text ends at its NUL
        return utf8(value);
    }
    return std::nullopt;
}
