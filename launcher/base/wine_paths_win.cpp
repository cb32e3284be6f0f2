// Wine's mapping between Unix and DOS paths (see wine_paths.h): kernel32's
// wine_get_dos_file_name and wine_get_unix_file_name, which exist only under Wine, found by name
// at their first use. Each returns a copy on the process heap, freed here.
#include "base/wine_paths.h"

#include "base/wine.h"
#include "base/win.h"

namespace {

using WineGetDosFileName = WCHAR*(__cdecl*)(const char* unixPath);
using WineGetUnixFileName = char*(__cdecl*)(const WCHAR* dosPath);

template <typename Call>
Call wineExport(const char* name) {
    if (!runningUnderWine()) return nullptr;
    HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll"); // always loaded: no search, no planting
    FARPROC found = kernel32 != nullptr ? GetProcAddress(kernel32, name) : nullptr;
    return reinterpret_cast<Call>(reinterpret_cast<void*>(found));
}

WineGetDosFileName dosFileName() {
    static const WineGetDosFileName found = wineExport<WineGetDosFileName>("wine_get_dos_file_name");
    return found;
}

WineGetUnixFileName unixFileName() {
    static const WineGetUnixFileName found = wineExport<WineGetUnixFileName>("wine_get_unix_file_name");
    return found;
}

// The Unix path Wine gives a DOS or NT path ("\??\Z:\home\ana" too); empty when none.
std::string unixPathOf(const std::u16string& dosPath) {
    const WineGetUnixFileName call = unixFileName();
    if (dosPath.empty()) return "";
    char* unixPath = call != nullptr ? call(reinterpret_cast<const WCHAR*>(dosPath.c_str())) : nullptr;
    if (unixPath == nullptr) return "";
    std::string copy = unixPath; // Wine's Unix paths are UTF-8
    HeapFree(GetProcessHeap(), 0, unixPath);
    return copy;
}

std::u16string variable(const wchar_t* name) {
    wchar_t value[4096];
    const DWORD length = GetEnvironmentVariableW(name, value, 4096);
    if (length == 0 || length >= 4096) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(value), length);
}

// The folder path with its links resolved ("\\?\Z:\..." made "Z:\..."), or nothing when it
// cannot be opened.
std::optional<std::u16string> finalPathOf(const std::u16string& path) {
    HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(path.c_str()), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    wchar_t buffer[4096];
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer, 4096, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(handle);
    if (length == 0 || length >= 4096) return std::nullopt;
    std::u16string final(reinterpret_cast<const char16_t*>(buffer), length);
    constexpr std::u16string_view unc = u"\\\\?\\UNC\\", local = u"\\\\?\\";
    if (final.starts_with(unc)) return u"\\\\" + final.substr(unc.size());
    if (final.starts_with(local)) return final.substr(local.size());
    return final;
}

} // namespace

std::string wineUnixHome() {
    if (!runningUnderWine()) return "";
    // Wine sets WINEHOMEDIR to the home's NT path ("\??\Z:\home\ana").
    std::string home = unixPathOf(variable(L"WINEHOMEDIR"));
    if (home.empty()) home = unixPathOf(variable(L"USERPROFILE"));
    return home;
}

std::optional<std::string> wineDosPath(const std::string& unixPath) {
    const WineGetDosFileName call = dosFileName();
    WCHAR* dosPath = call != nullptr ? call(unixPath.c_str()) : nullptr;
    if (dosPath == nullptr) return std::nullopt;
    std::u16string mapped(reinterpret_cast<const char16_t*>(dosPath));
    HeapFree(GetProcessHeap(), 0, dosPath);
    return utf8(finalPathOf(mapped).value_or(mapped));
}
