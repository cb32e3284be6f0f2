// WinHTTP twin of fetchManifest.
// WinHTTP's time-outs are per phase, and a synchronous call blocked inside Wine cannot be cut
// short from another thread. So the one deadline is split up as it runs: before every phase
// each time-out is set to what is left of it, and the body is read only while time is left.
// Phases can still add up past the deadline; the check itself ends at the deadline
// (update/check.cpp) and drops a late answer, and these limits make the worker end soon.
// Certificate checks are WinHTTP's defaults and must never be relaxed: the manifest decides
// which address the launcher opens.
#include "base/win.h"

#include <winhttp.h>

#include <algorithm>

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

void closeHandles(Handles& h) {
    if (h.Request != nullptr) WinHttpCloseHandle(h.Request);
    if (h.Connection != nullptr) WinHttpCloseHandle(h.Connection);
    if (h.Session != nullptr) WinHttpCloseHandle(h.Session);
}

// Milliseconds left, or 0 when the deadline has passed (0 would mean "no limit" to WinHTTP,
// so callers stop instead of passing it on).
int millisecondsLeft(Deadline deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, updateCheckLimit.count()));
}

// Every time-out of the request (name, connect, send, receive, and the wait for the response
// headers, which Wine otherwise leaves unlimited) becomes what is left of the deadline.
bool limitNextPhase(HINTERNET request, Deadline deadline) {
    int ms = millisecondsLeft(deadline);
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
    HINTERNET session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                                    WINHTTP_NO_PROXY_BYPASS, 0);
    if (session == nullptr) {
        session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                              WINHTTP_NO_PROXY_BYPASS, 0);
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

bool openRequest(Handles& h, const Target& target) {
    h.Session = openSession();
    if (h.Session == nullptr) return false;
    h.Connection = WinHttpConnect(h.Session, target.Host.c_str(), target.Port, 0);
    if (h.Connection == nullptr) return false;
    h.Request = WinHttpOpenRequest(h.Connection, L"GET", target.PathAndQuery.c_str(), nullptr, WINHTTP_NO_REFERER,
                                   WINHTTP_DEFAULT_ACCEPT_TYPES, target.Secure ? WINHTTP_FLAG_SECURE : 0);
    return h.Request != nullptr && addHeaders(h.Request);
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

// Reads until the end of the body; false on an error, at the deadline, or past maxManifestBytes.
// Only what has already arrived is asked for: Wine's WinHttpReadData otherwise keeps waiting
// until the whole buffer is full, and a server sending a byte now and then never times it out.
bool readBody(HINTERNET request, Deadline deadline, std::string& body) {
    char chunk[16384];
    while (true) {
        DWORD ready = 0;
        if (!limitNextPhase(request, deadline) || !WinHttpQueryDataAvailable(request, &ready)) return false;
        if (ready == 0) return true;
        if (!limitNextPhase(request, deadline)) return false;
        DWORD got = 0;
        if (!WinHttpReadData(request, chunk, std::min<DWORD>(ready, sizeof chunk), &got)) return false;
        if (got == 0) return true;
        if (body.size() + got > maxManifestBytes) return false;
        body.append(chunk, got);
    }
}

HttpResponse exchange(Handles& h, const std::string& url, Deadline deadline) {
    HttpResponse response;
    Target target;
    if (!crack(url, target) || !openRequest(h, target)) return response;
    if (!limitNextPhase(h.Request, deadline) ||
        !WinHttpSendRequest(h.Request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) {
        return response;
    }
    if (!limitNextPhase(h.Request, deadline) || !WinHttpReceiveResponse(h.Request, nullptr)) return response;
    readStatusAndType(h.Request, response);
    if (!readBody(h.Request, deadline, response.Body)) return HttpResponse{};
    response.Received = true;
    return response;
}

} // namespace

HttpResponse fetchManifest(const std::string& url, Deadline deadline) {
    Handles handles;
    HttpResponse response = exchange(handles, url, deadline);
    closeHandles(handles);
    return response;
}
