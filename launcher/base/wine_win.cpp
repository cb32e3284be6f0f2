// Win32 twin: Wine's ntdll exports wine_get_version; Windows' does not.
#include "base/wine.h"

#include "base/win.h"

namespace {

using WineGetVersion = const char*(__cdecl*)();

WineGetVersion wineGetVersion() {
    static const WineGetVersion found = [] {
        HMODULE ntdll = GetModuleHandleW(L"ntdll.dll"); // always loaded: no search, no planting
        FARPROC call = ntdll != nullptr ? GetProcAddress(ntdll, "wine_get_version") : nullptr;
        return reinterpret_cast<WineGetVersion>(reinterpret_cast<void*>(call));
    }();
    return found;
}

} // namespace

bool runningUnderWine() { return wineGetVersion() != nullptr; }

std::string wineVersion() {
    const WineGetVersion call = wineGetVersion();
    const char* version = call != nullptr ? call() : nullptr;
    return version != nullptr ? version : "";
}
