// The system's DLLs, loaded from System32 only: the exe's own folder is wherever a player
// unpacked it (often Downloads), where any file may lie, and Windows searches it first for a
// DLL that is not a KnownDLL (winhttp.dll, oleacc.dll, ...).
#pragma once
#include "base/win.h"

// The libraries the launcher imports delay-loaded, each at its first call (cmake/delay_imports).
enum class SystemLibrary { Shell32, Ws2_32, WinHttp };

// The first statement of wWinMain: every later load by name, mingw's delay-load helper's plain
// LoadLibraryA included, searches System32 alone.
void searchSystemLibrariesOnly();

// A system DLL by name (L"oleacc.dll"), from System32 only; null when it cannot be had (a
// diagnostic line says why).
HMODULE loadSystemLibrary(const wchar_t* name);

// Whether library can be used: it loads from System32 (the first call loads it, for good) and
// none of its functions was found missing. A library or function that cannot be had is said in
// a diagnostic line and makes this false from then on, so its feature fails its own way ("update
// failed", servers offline, the hand-over's message) instead of the delay-load helper's exception
// ending the launcher; a call to a missing function returns 0 (ERROR_PROC_NOT_FOUND).
bool systemLibraryReady(SystemLibrary library);
