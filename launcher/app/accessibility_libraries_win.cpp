// Binding the COM and accessibility functions by name.
#include "app/accessibility_libraries_win.h"

#include "base/system_libraries_win.h"

namespace {

template <typename F>
bool bind(F& target, HMODULE library, const char* name) {
    FARPROC found = library != nullptr ? GetProcAddress(library, name) : nullptr;
    target = reinterpret_cast<F>(reinterpret_cast<void*>(found));
    return target != nullptr;
}

// The libraries stay loaded for the process: objects handed to readers point into them.
bool load(AccessibilityCalls& calls) {
    HMODULE oleaut32 = loadSystemLibrary(L"oleaut32.dll");
    HMODULE oleacc = loadSystemLibrary(L"oleacc.dll");
    return bind(calls.SysAllocStringLen, oleaut32, "SysAllocStringLen") &&
           bind(calls.LresultFromObject, oleacc, "LresultFromObject") &&
           bind(calls.CreateStdAccessibleObject, oleacc, "CreateStdAccessibleObject");
}

} // namespace

const AccessibilityCalls* accessibilityCalls() {
    static AccessibilityCalls calls;
    static const bool loaded = load(calls);
    return loaded ? &calls : nullptr;
}
