// Loading the system's DLLs from System32 only, and delay-load failures as feature failures.
#include "base/system_libraries_win.h"

#include <delayimp.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "base/diagnostics.h"

namespace {

struct Library {
    const char* Name;    // as the delay-import tables name it
    const wchar_t* Wide; // the same, for LoadLibraryExW
    std::atomic<bool> Failed{false};
    bool Tried = false;
    bool Loaded = false;
};

Library libraries[] = {{"shell32.dll", L"shell32.dll"}, {"ws2_32.dll", L"ws2_32.dll"}, {"winhttp.dll", L"winhttp.dll"}};
std::mutex loadLock; // never held by the loader's callbacks: no lock order with the loader lock

Library* libraryNamed(const char* name) {
    for (Library& library : libraries) {
        if (name != nullptr && _stricmp(library.Name, name) == 0) return &library;
    }
    return nullptr;
}

std::string wideName(const wchar_t* name) {
    std::string text;
    for (; *name != 0; ++name) text += *name < 0x80 ? static_cast<char>(*name) : '?';
    return text;
}

// What a function that could not be bound does if it is called after all: nothing, and a
// result of 0 with ERROR_PROC_NOT_FOUND. Callers ask systemLibraryReady first and never get here.
extern "C" intptr_t unboundFunction() {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return 0;
}

// The helper loads a delay-loaded library through this first: from System32, whatever the
// process's search path.
FARPROC WINAPI onDelayLoadNotice(unsigned notice, PDelayLoadInfo info) {
    if (notice != dliNotePreLoadLibrary || info == nullptr || info->szDll == nullptr) return nullptr;
    HMODULE module = LoadLibraryExA(info->szDll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return reinterpret_cast<FARPROC>(module); // null: the helper tries itself, then reports failure
}

// A library or function the helper could not have: instead of its exception (0xC06D007E or
// 0xC06D007F, which would end the launcher), the library is marked failed and the function
// bound to unboundFunction. A library that did not load is replaced by this exe's own module,
// whose lookups then fail one by one into the same place.
FARPROC WINAPI onDelayLoadFailure(unsigned notice, PDelayLoadInfo info) {
    if (info == nullptr) return nullptr;
    Library* library = libraryNamed(info->szDll);
    const std::string dll = info->szDll != nullptr ? info->szDll : "?";
    const bool firstFailure = library == nullptr || !library->Failed.exchange(true);
    if (notice == dliFailLoadLib) {
        diagnose("libraries", "could not load " + dll + " from System32: " + errorText(info->dwLastError) +
                                  "; its features fail");
        return reinterpret_cast<FARPROC>(GetModuleHandleW(nullptr));
    }
    if (notice == dliFailGetProc) {
        if (firstFailure || info->hmodCur != GetModuleHandleW(nullptr)) {
            const std::string function = info->dlp.fImportByName && info->dlp.szProcName != nullptr
                                             ? info->dlp.szProcName
                                             : std::string("ordinal ").append(std::to_string(info->dlp.dwOrdinal));
            diagnose("libraries", dll + " has no " + function + ": " + errorText(info->dwLastError) +
                                      "; its features fail");
        }
        return reinterpret_cast<FARPROC>(&unboundFunction);
    }
    return nullptr;
}

} // namespace

// mingw's delay-load helper reads these two (declared with C linkage in delayimp.h).
PfnDliHook __pfnDliNotifyHook2 = onDelayLoadNotice;
PfnDliHook __pfnDliFailureHook2 = onDelayLoadFailure;

void searchSystemLibrariesOnly() {
    if (!SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        diagnose("libraries", "SetDefaultDllDirectories failed: " + errorText(GetLastError()));
    }
}

HMODULE loadSystemLibrary(const wchar_t* name) {
    HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        diagnose("libraries", "could not load " + wideName(name) + " from System32: " + errorText(GetLastError()));
    }
    return module;
}

// The library is loaded once from System32 and kept (the delay-load helper finds it loaded); a
// function it lacks is known only when first called, and from then on the library is not ready.
bool systemLibraryReady(SystemLibrary which) {
    Library& library = libraries[static_cast<int>(which)];
    {
        std::lock_guard guard(loadLock);
        if (!library.Tried) {
            library.Tried = true;
            library.Loaded = loadSystemLibrary(library.Wide) != nullptr;
        }
    }
    return library.Loaded && !library.Failed.load();
}
