// WinHTTP twin of fetchManifest.
// The request runs asynchronously: this thread starts each call and waits for its completion
// until the deadline. At the deadline a call still in flight is cut: the request's connection
// is shut down and its handle closed. Closing the handle is how Windows cancels a request;
// Wine 8 cancels nothing on close, in either mode, and lets the call run on until its socket
// gives out, which the shutdown makes happen at once. The fetch returns only after WinHTTP's
// last callback for the request, so nothing of it outlives the call.
// The header and drain limits are WinHTTP's own on Windows. Wine 8 ignores both and reports
// no progress while it reads headers, so there a header flood runs until the deadline cut,
// and headers past the limit are refused once read.
// Certificate checks are WinHTTP's defaults and must never be relaxed: the manifest decides
// which address the launcher opens.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "base/win.h"

#include <winhttp.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>

#include "base/winsock_win.h"
#include "http.h"

namespace {

struct Handles {
    HINTERNET Session = nullptr;
    HINTERNET Connection = nullptr;
    HINTERNET Request = nullptr;
};

struct Target {
    std::wstring Host;
    std::wstring PathAndQuery;
    INTERNET_PORT Port = 0;
    bool Secure = false;
};

// What WinHTTP's callbacks tell the fetch thread. The fetch thread holds one reference, the
// request handle another (its context value) until the last callback, HANDLE_CLOSING.
struct Exchange {
    std::mutex Lock;
    std::condition_variable Changed;
    bool Completed = true;   // no call is in flight: the last one has finished
    DWORD Error = 0;         // and failed with this (0: it succeeded)
    DWORD Count = 0;         // bytes it found available or read
    bool Closed = false;     // WinHTTP is done with the request
    char Chunk[16384];       // a read may land here after the fetch gave up on it
};
using ExchangeRef = std::shared_ptr<Exchange>;

// Callbacks run on WinHTTP's threads, or on the fetch thread inside the call that started
// them; each only records what happened.
void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, void* info, DWORD length) {
    if (context == 0) return;
    auto* ref = reinterpret_cast<ExchangeRef*>(context);
    Exchange& x = **ref;
    {
        std::lock_guard guard(x.Lock);
        switch (status) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
            x.Completed = true;
            break;
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
            x.Count = *static_cast<const DWORD*>(info);
            x.Completed = true;
            break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            x.Count = length;
            x.Completed = true;
            break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            x.Error = std::max<DWORD>(static_cast<const WINHTTP_ASYNC_RESULT*>(info)->dwError, 1);
            x.Completed = true;
            break;
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
            x.Closed = true;
            break;
        default:
            return;
        }
    }
    x.Changed.notify_all();
    if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) delete ref;
}

constexpr DWORD watchedStatus = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;

// Hands the request's callbacks to x and returns the request's context value; 0 when WinHTTP
// refuses (then no callback reaches x).
DWORD_PTR watch(HINTERNET request, const ExchangeRef& x) {
    if (WinHttpSetStatusCallback(request, onStatus, watchedStatus, 0) == WINHTTP_INVALID_STATUS_CALLBACK) return 0;
    auto* ref = new ExchangeRef(x);
    DWORD_PTR context = reinterpret_cast<DWORD_PTR>(ref);
    if (WinHttpSetOption(request, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context)) return context;
    delete ref;
    return 0;
}

// Starts one call and waits for its completion: false when it fails or at the deadline. The
// lock is not held while the call starts: its callback may run inside it, on this thread.
template <typename Call>
bool step(Exchange& x, Deadline deadline, Call call) {
    {
        std::lock_guard guard(x.Lock);
        x.Completed = false;
        x.Error = 0;
        x.Count = 0;
    }
    if (!call()) {
        std::lock_guard guard(x.Lock);
        x.Completed = true; // refused at once: nothing is in flight
        return false;
    }
    std::unique_lock lock(x.Lock);
    x.Changed.wait_until(lock, deadline, [&x] { return x.Completed; });
    return x.Completed && x.Error == 0;
}

// Milliseconds left, or 0 when the deadline has passed (0 would mean "no limit" to WinHTTP,
// so callers stop instead of passing it on).
int millisecondsLeft(Deadline deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, updateCheckLimit.count()));
}

// Every time-out of the request (name, connect, send, receive, and the wait for the response
// headers, which Wine otherwise leaves unlimited) becomes what is left of the deadline, so
// even a phase the cut cannot reach ends by itself.
bool limitNextPhase(HINTERNET request, Deadline deadline) {
    int ms = millisecondsLeft(deadline);
    if (ms <= 0) return false;
    DWORD wait = static_cast<DWORD>(ms);
    return WinHttpSetTimeouts(request, ms, ms, ms, ms) &&
           WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &wait, sizeof wait);
}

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

// WinHTTP does not hand out its socket, but names the connection's two addresses, and no other
// socket has both. Handle values are small multiples of 4; a value that is no socket is
// refused by Winsock without being touched. The socket stays WinHTTP's to close: a shutdown
// only ends its traffic, so a blocked or busy call returns.
void shutDownConnection(HINTERNET request) {
    WINHTTP_CONNECTION_INFO info{};
    info.cbSize = sizeof info;
    DWORD size = sizeof info;
    if (!winsockReady() || !WinHttpQueryOption(request, WINHTTP_OPTION_CONNECTION_INFO, &info, &size)) return;
    for (ULONG_PTR value = 4; value < 0x10000; value += 4) {
        if (isConnection(static_cast<SOCKET>(value), info)) {
            shutdown(static_cast<SOCKET>(value), SD_BOTH);
            return;
        }
    }
}

bool crack(const std::string& url, Target& target) {
    std::optional<std::u16string> wide = utf16(url);
    if (!wide) return false;
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(wideOrNull(wide), 0, 0, &parts) || parts.dwHostNameLength == 0) return false;
    target.Host.assign(parts.lpszHostName, parts.dwHostNameLength);
    target.PathAndQuery.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    if (parts.dwExtraInfoLength > 0) target.PathAndQuery.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (target.PathAndQuery.empty()) target.PathAndQuery = L"/";
    target.Port = parts.nPort;
    target.Secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    return true;
}

// Windows 7 and 8.1 stop at TLS 1.0/1.1 by default, which current servers refuse: ask for
// TLS 1.2 and 1.3; a system that refuses 1.3 gets 1.2 alone; one that refuses both keeps its
// defaults.
void enableModernTLS(HINTERNET session) {
    constexpr DWORD tls12 = 0x00000800; // WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2
    constexpr DWORD tls13 = 0x00002000; // WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3
    for (DWORD protocols : {tls12 | tls13, tls12}) {
        if (WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) {
            return;
        }
    }
}

// The system's proxy configuration. Systems older than Windows 8.1 refuse the automatic
// kind; they get the registry's static setting instead.
HINTERNET openSession() {
    constexpr DWORD async = WINHTTP_FLAG_ASYNC;
    HINTERNET session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                    WINHTTP_NO_PROXY_BYPASS, async);
    if (session == nullptr) {
        session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                              WINHTTP_NO_PROXY_BYPASS, async);
    }
    if (session != nullptr) enableModernTLS(session);
    return session;
}

bool addHeaders(HINTERNET request) {
    for (const HttpHeader& header : manifestRequestHeaders()) {
        std::optional<std::u16string> line = utf16(header.Name + ": " + header.Value);
        if (!line || !WinHttpAddRequestHeaders(request, wideOrNull(line), static_cast<DWORD>(-1),
                                               WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE)) {
            return false;
        }
    }
    return true;
}

// The bounds a server cannot move, where WinHTTP keeps them (Wine accepts and ignores both).
// Without keep-alive the connection ends with the request instead of waiting in WinHTTP's
// pool (on Wine, with a thread of its own) for a reuse that never comes.
void setBounds(HINTERNET request) {
    DWORD headers = maxResponseHeaderBytes;
    DWORD drain = maxDrainBytes;
    DWORD noKeepAlive = WINHTTP_DISABLE_KEEP_ALIVE;
    WinHttpSetOption(request, WINHTTP_OPTION_MAX_RESPONSE_HEADER_SIZE, &headers, sizeof headers);
    WinHttpSetOption(request, WINHTTP_OPTION_MAX_RESPONSE_DRAIN_SIZE, &drain, sizeof drain);
    WinHttpSetOption(request, WINHTTP_OPTION_DISABLE_FEATURE, &noKeepAlive, sizeof noKeepAlive);
}

bool openRequest(Handles& h, const Target& target) {
    h.Session = openSession();
    if (h.Session == nullptr) return false;
    h.Connection = WinHttpConnect(h.Session, target.Host.c_str(), target.Port, 0);
    if (h.Connection == nullptr) return false;
    h.Request = WinHttpOpenRequest(h.Connection, L"GET", target.PathAndQuery.c_str(), nullptr, WINHTTP_NO_REFERER,
                                   WINHTTP_DEFAULT_ACCEPT_TYPES, target.Secure ? WINHTTP_FLAG_SECURE : 0);
    if (h.Request == nullptr) return false;
    setBounds(h.Request);
    return addHeaders(h.Request);
}

// The final response's headers as WinHTTP keeps them, in characters; Windows refuses more than
// the limit while reading, Wine only lets it be seen here.
bool headersWithinLimit(HINTERNET request) {
    DWORD size = 0;
    WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER,
                        &size, WINHTTP_NO_HEADER_INDEX);
    return size / sizeof(wchar_t) <= maxResponseHeaderBytes;
}

void readStatusAndType(HINTERNET request, HttpResponse& response) {
    DWORD status = 0;
    DWORD size = sizeof status;
    WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                        &status, &size, WINHTTP_NO_HEADER_INDEX);
    response.Status = static_cast<int>(status);
    wchar_t type[512]; // a value longer than any real media type counts as missing
    size = sizeof type;
    if (WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX, type, &size,
                            WINHTTP_NO_HEADER_INDEX)) {
        response.ContentType = utf8(std::u16string_view(reinterpret_cast<const char16_t*>(type), size / sizeof(wchar_t)));
    }
}

// Reads until the end of the body; false on an error, at the deadline, or past
// maxManifestBytes. Only what has already arrived is asked for: Wine's WinHttpReadData
// otherwise keeps waiting until the whole buffer is full.
bool readBody(HINTERNET request, Exchange& x, Deadline deadline, std::string& body) {
    while (true) {
        if (!limitNextPhase(request, deadline) ||
            !step(x, deadline, [request] { return WinHttpQueryDataAvailable(request, nullptr); })) {
            return false;
        }
        DWORD ready = std::min<DWORD>(x.Count, sizeof x.Chunk);
        if (ready == 0) return true;
        if (!limitNextPhase(request, deadline) ||
            !step(x, deadline, [request, &x, ready] { return WinHttpReadData(request, x.Chunk, ready, nullptr); })) {
            return false;
        }
        if (x.Count == 0) return true;
        if (body.size() + x.Count > maxManifestBytes) return false;
        body.append(x.Chunk, x.Count);
    }
}

HttpResponse exchange(HINTERNET request, Exchange& x, DWORD_PTR context, Deadline deadline) {
    HttpResponse response;
    if (!limitNextPhase(request, deadline) ||
        !step(x, deadline, [request, context] {
            return WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, context);
        })) {
        return response;
    }
    if (!limitNextPhase(request, deadline) ||
        !step(x, deadline, [request] { return WinHttpReceiveResponse(request, nullptr); }) ||
        !headersWithinLimit(request)) {
        return response;
    }
    readStatusAndType(request, response);
    if (!readBody(request, x, deadline, response.Body)) return HttpResponse{};
    response.Received = true;
    return response;
}

// Ends the request however far it got and waits for WinHTTP's last callback. A call still in
// flight (the deadline passed) is cut first.
void endRequest(HINTERNET request, Exchange& x) {
    bool inFlight = false;
    {
        std::lock_guard guard(x.Lock);
        inFlight = !x.Completed;
    }
    if (inFlight) shutDownConnection(request);
    WinHttpCloseHandle(request);
    std::unique_lock lock(x.Lock);
    x.Changed.wait(lock, [&x] { return x.Closed; });
}

void closeHandles(Handles& h) {
    if (h.Request != nullptr) WinHttpCloseHandle(h.Request);
    if (h.Connection != nullptr) WinHttpCloseHandle(h.Connection);
    if (h.Session != nullptr) WinHttpCloseHandle(h.Session);
}

} // namespace

HttpResponse fetchManifest(const std::string& url, Deadline deadline) {
    Target target;
    Handles handles;
    HttpResponse response;
    auto x = std::make_shared<Exchange>();
    DWORD_PTR context = 0;
    if (crack(url, target) && openRequest(handles, target) && (context = watch(handles.Request, x)) != 0) {
        // WinHttpSendRequest sets the context value as well, so it is handed the same one.
        response = exchange(handles.Request, *x, context, deadline);
        endRequest(handles.Request, *x);
        handles.Request = nullptr;
    }
    closeHandles(handles);
    return response;
}
