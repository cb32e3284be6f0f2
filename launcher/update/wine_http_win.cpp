// The update fetch's Wine-only parts (see wine_http_win.h): reached only under Wine.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "update/wine_http_win.h"

#include <cstring>

#include "base/diagnostics.h"
#include "base/winsock_win.h"
#include "update/http.h"

namespace {

bool sameAddress(const sockaddr_storage& a, const sockaddr_storage& b) {
    if (a.ss_family != b.ss_family) return false;
    if (a.ss_family == AF_INET) {
        const auto& x = reinterpret_cast<const sockaddr_in&>(a);
        const auto& y = reinterpret_cast<const sockaddr_in&>(b);
        return x.sin_port == y.sin_port && x.sin_addr.s_addr == y.sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        const auto& x = reinterpret_cast<const sockaddr_in6&>(a);
        const auto& y = reinterpret_cast<const sockaddr_in6&>(b);
        return x.sin6_port == y.sin6_port && std::memcmp(&x.sin6_addr, &y.sin6_addr, sizeof x.sin6_addr) == 0;
    }
    return false;
}

bool isConnection(SOCKET socket, const WINHTTP_CONNECTION_INFO& info) {
    sockaddr_storage local{};
    sockaddr_storage remote{};
    int localSize = sizeof local;
    int remoteSize = sizeof remote;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
           getpeername(socket, reinterpret_cast<sockaddr*>(&remote), &remoteSize) == 0 &&
           sameAddress(local, info.LocalAddress) && sameAddress(remote, info.RemoteAddress);
}

} // namespace

// WinHTTP does not hand out its socket, but names the connection's two addresses, and no other
// socket has both. Wine's handle values are small multiples of 4, and Wine's Winsock refuses a
// value that is no socket without touching it (on Windows a value may name any object: this
// never runs there). The socket stays WinHTTP's to close: a shutdown only ends its traffic, so
// a blocked or busy call returns.
void cutConnectionUnderWine(HINTERNET request) {
    WINHTTP_CONNECTION_INFO info{};
    info.cbSize = sizeof info;
    DWORD size = sizeof info;
    if (!winsockReady()) return;
    if (!WinHttpQueryOption(request, WINHTTP_OPTION_CONNECTION_INFO, &info, &size)) {
        diagnose("update", "the deadline's cut found no connection to shut down: " + errorText(GetLastError()));
        return;
    }
    for (ULONG_PTR value = 4; value < 0x10000; value += 4) {
        if (isConnection(static_cast<SOCKET>(value), info)) {
            shutdown(static_cast<SOCKET>(value), SD_BOTH);
            return;
        }
    }
    diagnose("update", "the deadline's cut found no socket with the connection's addresses");
}

// The headers as WinHTTP keeps them, in characters.
bool headersWithinLimitUnderWine(HINTERNET request) {
    DWORD size = 0;
    WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER,
                        &size, WINHTTP_NO_HEADER_INDEX);
    return size / sizeof(wchar_t) <= maxResponseHeaderBytes;
}
