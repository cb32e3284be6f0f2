// Win32 twin of the file and environment queries: every path and name goes through UTF-16.
#include "base/files.h"
#include "base/win.h"

std::string environmentVariable(const std::string& name) {
    std::optional<std::u16string> wideName = utf16(name);
    if (!wideName) return {};
    std::u16string value(256, u'\0');
    for (;;) {
        DWORD length = GetEnvironmentVariableW(wideOrNull(wideName),
                                               reinterpret_cast<wchar_t*>(value.data()),
                                               static_cast<DWORD>(value.size()));
        if (length == 0) return {}; // unset (or empty)
        if (length < value.size()) {
            value.resize(length);
            return utf8(value);
        }
        value.resize(length); // too small: length is the size needed, terminator included
    }
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::optional<std::u16string> widePath = utf16(path);
    if (!widePath) return std::nullopt;
    HANDLE file = CreateFileW(wideOrNull(widePath), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string data;
    char buffer[16384];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) {
        data.append(buffer, got);
    }
    CloseHandle(file);
    if (!ok) return std::nullopt;
    return data;
}

bool pathExists(const std::string& path) {
    std::optional<std::u16string> widePath = utf16(path);
    return widePath && GetFileAttributesW(wideOrNull(widePath)) != INVALID_FILE_ATTRIBUTES;
}
