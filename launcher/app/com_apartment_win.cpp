// The UI thread's apartment; ole32 bound by name from System32 at the first call.
#include "app/com_apartment_win.h"

#include <objbase.h>

#include "base/diagnostics.h"
#include "base/system_libraries_win.h"

namespace {

struct ComCalls {
    HRESULT(WINAPI* CoInitializeEx)(LPVOID, DWORD) = nullptr;
    void(WINAPI* CoUninitialize)() = nullptr;
};

// ole32 stays loaded for the process: the reader's objects and the shell's handlers use it.
const ComCalls* comCalls() {
    static ComCalls calls;
    static const bool bound = [] {
        HMODULE ole32 = loadSystemLibrary(L"ole32.dll");
        if (ole32 == nullptr) return false;
        calls.CoInitializeEx = reinterpret_cast<decltype(calls.CoInitializeEx)>(
            reinterpret_cast<void*>(GetProcAddress(ole32, "CoInitializeEx")));
        calls.CoUninitialize = reinterpret_cast<decltype(calls.CoUninitialize)>(
            reinterpret_cast<void*>(GetProcAddress(ole32, "CoUninitialize")));
        return calls.CoInitializeEx != nullptr && calls.CoUninitialize != nullptr;
    }();
    return bound ? &calls : nullptr;
}

bool inApartment = false; // UI thread only
bool failureSaid = false;

} // namespace

bool enterComApartment() {
    if (inApartment) return true;
    const ComCalls* calls = comCalls();
    const HRESULT entered = calls != nullptr ? calls->CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)
                                             : HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    inApartment = SUCCEEDED(entered); // S_FALSE too: the thread already was one, counted once more
    if (!inApartment && !failureSaid) {
        failureSaid = true;
        diagnose("com", "the UI thread is not a single-threaded apartment (" + errorText(static_cast<uint32_t>(entered)) +
                            "): the shell's COM handlers and screen readers may not work");
    }
    return inApartment;
}

void leaveComApartment() {
    if (inApartment) comCalls()->CoUninitialize();
    inApartment = false;
}
