#include "winsock_win.h"

#include <winsock2.h>

#include <mutex>

#include "base/diagnostics.h"
#include "base/system_libraries_win.h"

bool winsockReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        if (!systemLibraryReady(SystemLibrary::Ws2_32)) return;
        WSADATA data;
        const int started = WSAStartup(MAKEWORD(2, 2), &data);
        if (started != 0) diagnose("servers", "WSAStartup failed: " + errorText(static_cast<uint32_t>(started)));
        ready = started == 0;
    });
    return ready;
}
