// WinHTTP twin of fetchManifest.
// The request runs asynchronously: this thread starts each call and waits for its completion
// until the deadline. At the deadline a call still in flight is cut by closing the request's
// handle, which is how Windows cancels a request. Wine 8 cancels nothing on close, so under
// Wine the connection is shut down first (update/wine_http_win.cpp). The fetch then waits for
// WinHTTP's last callback, at most endRequestMargin past the deadline; what WinHTTP still holds
// after that is freed by that callback whenever it comes.
// The header and drain limits are WinHTTP's own on Windows; Wine 8 ignores both, so there a
// header flood runs until the deadline's cut, and headers past the limit are refused once read.
// Certificate checks are WinHTTP's defaults and must never be relaxed: the manifest decides
// which address the launcher opens.
#include "base/win.h"

#include <winhttp.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/diagnostics.h"
#include "base/system_libraries_win.h"
#include "base/wine.h"
#include "update/http.h"
#include "update/http_win.h"
#include "update/wine_http_win.h"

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
    bool Completed = true;          // no call is in flight: the last one has finished
    DWORD Error = 0;                // and failed with this (0: it succeeded)
    DWORD Count = 0;                // bytes it found available or read
    bool Closed = false;            // WinHTTP is done with the request
    bool Secure = false;            // the request is HTTPS: a handshake follows the connection
    FetchPhase Phase = FetchPhase::Opening;
    DWORD CertificateFlags = 0;     // a secure failure's flags
    char Chunk[16384];              // a read may land here after the fetch gave up on it
};
using ExchangeRef = std::shared_ptr<Exchange>;

// The phase a progress notification starts; Done for one that starts none.
FetchPhase phaseOf(DWORD status, bool secure) {
    switch (status) {
    case WINHTTP_CALLBACK_STATUS_RESOLVING_NAME: return FetchPhase::ResolvingName;
    case WINHTTP_CALLBACK_STATUS_CONNECTING_TO_SERVER: return FetchPhase::Connecting;
    case WINHTTP_CALLBACK_STATUS_CONNECTED_TO_SERVER:
        return secure ? FetchPhase::SecureHandshake : FetchPhase::Sending;
    case WINHTTP_CALLBACK_STATUS_SENDING_REQUEST: return FetchPhase::Sending;
    case WINHTTP_CALLBACK_STATUS_REQUEST_SENT:
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE: return FetchPhase::WaitingForHeaders;
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE: return FetchPhase::ReadingBody;
    default: return FetchPhase::Done;
    }
}

// Callbacks run on WinHTTP's threads, or on the fetch thread inside the call that started
// them; each only records what happened.
void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, void* info, DWORD length) {
    if (context == 0) return;
    auto* ref = reinterpret_cast<ExchangeRef*>(context);
    Exchange& x = **ref;
    {
        std::lock_guard guard(x.Lock);
        const FetchPhase phase = phaseOf(status, x.Secure);
        if (phase != FetchPhase::Done) x.Phase = phase;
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
        case WINHTTP_CALLBACK_STATUS_SECURE_FAILURE:
            if (info != nullptr && length >= sizeof(DWORD)) x.CertificateFlags = *static_cast<const DWORD*>(info);
            return;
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

constexpr DWORD watchedStatus = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES |
                                WINHTTP_CALLBACK_FLAG_RESOLVE_NAME | WINHTTP_CALLBACK_FLAG_CONNECT_TO_SERVER |
                                WINHTTP_CALLBACK_FLAG_SEND_REQUEST | WINHTTP_CALLBACK_FLAG_SECURE_FAILURE;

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
        const DWORD refused = GetLastError();
        std::lock_guard guard(x.Lock);
        x.Completed = true; // refused at once: nothing is in flight
        x.Error = std::max<DWORD>(refused, 1);
        return false;
    }
    std::unique_lock lock(x.Lock);
    x.Changed.wait_until(lock, deadline, [&x] { return x.Completed; });
    return x.Completed && x.Error == 0;
}

// Milliseconds left before the deadline plus WinHTTP's margin, or 0 once the deadline has
// passed (0 would mean "no limit" to WinHTTP, so callers stop instead of passing it on).
int timeoutLeft(Deadline deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 0;
    return static_cast<int>(std::min(left + winHttpTimeoutMargin, updateCheckLimit + winHttpTimeoutMargin).count());
}

// Every time-out of the request (name, connect, send, receive, and the wait for the response
// headers, which WinHTTP otherwise keeps for 90 s) ends a little after the deadline, so even a
// phase the deadline's cut cannot reach ends by itself.
bool limitNextPhase(HINTERNET request, Deadline deadline) {
    int ms = timeoutLeft(deadline);
    if (ms <= 0) return false;
    DWORD wait = static_cast<DWORD>(ms);
    return WinHttpSetTimeouts(request, ms, ms, ms, ms) &&
           WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &wait, sizeof wait);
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

// TLS 1.3 where the system offers it (Windows 11), else TLS 1.2 alone (Windows 10 refuses the
// pair); a system that refuses both keeps its defaults.
void enableModernTLS(HINTERNET session) {
    constexpr DWORD tls12 = 0x00000800; // WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2
    constexpr DWORD tls13 = 0x00002000; // WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3
    for (DWORD protocols : {tls12 | tls13, tls12}) {
        if (WinHttpSetOption(session, WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols)) {
            return;
        }
    }
}

// The system's proxy configuration, automatic proxies included.
HINTERNET openSession() {
    HINTERNET session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                    WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC);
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
bool readBody(HINTERNET request, Exchange& x, Deadline deadline, HttpResponse& response) {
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
        if (response.Body.size() + x.Count > maxManifestBytes) {
            response.BodyTooLarge = true;
            return false;
        }
        response.Body.append(x.Chunk, x.Count);
        response.BodyBytes = response.Body.size();
    }
}

bool exchange(HINTERNET request, Exchange& x, DWORD_PTR context, Deadline deadline, HttpResponse& response) {
    if (!limitNextPhase(request, deadline) ||
        !step(x, deadline, [request, context] {
            return WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, context);
        })) {
        return false;
    }
    if (!limitNextPhase(request, deadline) ||
        !step(x, deadline, [request] { return WinHttpReceiveResponse(request, nullptr); })) {
        return false;
    }
    if (runningUnderWine() && !headersWithinLimitUnderWine(request)) {
        response.HeadersTooLarge = true;
        return false;
    }
    readStatusAndType(request, response);
    return readBody(request, x, deadline, response);
}

// What a fetch that ended without a response reached, and why.
void noteFailure(Exchange& x, Deadline deadline, HttpResponse& response) {
    std::lock_guard guard(x.Lock);
    response.Phase = x.Phase;
    response.Error = x.Error;
    response.CertificateFlags = x.CertificateFlags;
    // A call still in flight, or none started because the deadline had passed.
    response.CutAtDeadline = !x.Completed || (x.Error == 0 && std::chrono::steady_clock::now() >= deadline);
}

// Ends the request however far it got and waits for WinHTTP's last callback, until the plan's
// bound. A call still in flight (the deadline passed) is cut first.
void endRequest(HINTERNET request, Exchange& x, Deadline deadline, CutFn cut) {
    bool inFlight = false;
    {
        std::lock_guard guard(x.Lock);
        inFlight = !x.Completed;
    }
    const RequestEnd plan = planRequestEnd(inFlight, runningUnderWine(), deadline);
    if (plan.CutSocket) cut(request);
    WinHttpCloseHandle(request);
    std::unique_lock lock(x.Lock);
    if (!x.Changed.wait_until(lock, plan.WaitUntil, [&x] { return x.Closed; })) {
        diagnose("update", "WinHTTP still held the request " + millisecondsText(endRequestMargin.count()) +
                               " after the deadline; the check lets go of it");
    }
}

void closeHandles(Handles& h) {
    if (h.Request != nullptr) WinHttpCloseHandle(h.Request);
    if (h.Connection != nullptr) WinHttpCloseHandle(h.Connection);
    if (h.Session != nullptr) WinHttpCloseHandle(h.Session);
}

void cutUnderWine(void* request) { cutConnectionUnderWine(static_cast<HINTERNET>(request)); }

} // namespace

HttpResponse fetchManifest(const std::string& url, Deadline deadline) {
    return fetchManifestCutBy(url, deadline, cutUnderWine);
}

HttpResponse fetchManifestCutBy(const std::string& url, Deadline deadline, CutFn cut) {
    Target target;
    Handles handles;
    HttpResponse response;
    if (!systemLibraryReady(SystemLibrary::WinHttp)) {
        response.Error = ERROR_MOD_NOT_FOUND;
        return response;
    }
    auto x = std::make_shared<Exchange>();
    DWORD_PTR context = 0;
    if (!crack(url, target)) {
        response.Error = ERROR_WINHTTP_INVALID_URL;
    } else if (!openRequest(handles, target) || (context = watch(handles.Request, x)) == 0) {
        response.Error = GetLastError();
    } else {
        x->Secure = target.Secure;
        // WinHttpSendRequest sets the context value as well, so it is handed the same one.
        const bool received = exchange(handles.Request, *x, context, deadline, response);
        if (received) {
            response.Received = true;
            response.Phase = FetchPhase::Done;
        } else {
            noteFailure(*x, deadline, response); // only why it failed is kept
            response.Status = 0;
            response.ContentType.clear();
            response.Body.clear();
        }
        endRequest(handles.Request, *x, deadline, cut);
        handles.Request = nullptr;
    }
    closeHandles(handles);
    return response;
}
