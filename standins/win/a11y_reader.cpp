// A screen reader's view of the launcher, from another process through MSAA: one line per child
// of the client area, "role<TAB>name<TAB>left top width height[<TAB>focused]", in UTF-8.
//   a11y_reader.exe                 lists the children
//   a11y_reader.exe --invoke NAME   lists them, then performs the default action of NAME
// Exit status: 0, 1 when the window or its object is missing, 2 when NAME is not a child.
#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                   0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

VARIANT child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::wstring nameOf(IAccessible* client, long id) {
    BSTR name = nullptr;
    client->get_accName(child(id), &name);
    std::wstring text = name ? std::wstring(name, SysStringLen(name)) : L"";
    SysFreeString(name);
    return text;
}

const char* roleName(IAccessible* client, long id) {
    VARIANT role;
    VariantInit(&role);
    client->get_accRole(child(id), &role);
    if (role.vt != VT_I4) return "?";
    switch (role.lVal) {
    case ROLE_SYSTEM_PUSHBUTTON:
        return "button";
    case ROLE_SYSTEM_STATICTEXT:
        return "text";
    case ROLE_SYSTEM_CLIENT:
        return "client";
    default:
        return "other";
    }
}

void printChild(IAccessible* client, long id) {
    LONG left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, child(id));
    VARIANT state;
    VariantInit(&state);
    client->get_accState(child(id), &state);
    bool focused = state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_FOCUSED);
    std::string line = std::string(roleName(client, id)) + "\t" + utf8(nameOf(client, id)) +
                       "\t" + std::to_string(left) + " " + std::to_string(top) + " " +
                       std::to_string(width) + " " + std::to_string(height) +
                       (focused ? "\tfocused" : "") + "\n";
    fwrite(line.data(), 1, line.size(), stdout);
}

int read(const wchar_t* invoke) {
    HWND window = FindWindowW(L"KavrinGameLauncherWindow", nullptr);
    IAccessible* client = nullptr;
    if (!window || FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                     IID_IAccessible,
                                                     reinterpret_cast<void**>(&client)))) {
        printf("no accessible client\n");
        return 1;
    }
    LONG count = 0;
    client->get_accChildCount(&count);
    printChild(client, CHILDID_SELF);
    long target = 0;
    for (long id = 1; id <= count; ++id) {
        printChild(client, id);
        if (invoke && nameOf(client, id) == invoke) target = id;
    }
    int status = 0;
    if (invoke) {
        HRESULT done = target ? client->accDoDefaultAction(child(target)) : E_INVALIDARG;
        printf("invoke\t%s\t0x%08lx\n", utf8(invoke).c_str(), static_cast<unsigned long>(done));
        status = SUCCEEDED(done) ? 0 : 2;
    }
    fflush(stdout);
    client->Release();
    return status;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const wchar_t* invoke = argc == 3 && std::wstring(argv[1]) == L"--invoke" ? argv[2] : nullptr;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = read(invoke);
    CoUninitialize();
    return status;
}
