// The manifest request and what came back: the seam between the check and the network.
// The check is handed the fetch to use (FetchFn); fetchManifest is this build's own:
// http_win.cpp speaks WinHTTP, the host build has none (http_host.cpp).
#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

using Deadline = std::chrono::steady_clock::time_point;

// One limit for the whole check: connection, TLS, redirects and the body together.
inline constexpr std::chrono::milliseconds updateCheckLimit{5000};
// A manifest is a few hundred bytes; reading stops (and the check fails) past this size.
inline constexpr std::size_t maxManifestBytes = 1024 * 1024;
// A response's headers: past this the check fails. Real headers are a few hundred bytes; a
// server that sends more only burns time.
inline constexpr std::size_t maxResponseHeaderBytes = 64 * 1024;
// A body the client reads only to throw away (a redirect's): past this it gives up at once.
inline constexpr std::size_t maxDrainBytes = 64 * 1024;

struct HttpHeader {
    std::string Name;
    std::string Value;
};

// Received is false for any transport failure (name, connection, TLS, certificate, time-out,
// redirects, a body past maxManifestBytes); otherwise the final response's status, its
// "Content-Type" value ("" when missing) and the whole body.
struct HttpResponse {
    bool Received = false;
    int Status = 0;
    std::string ContentType;
    std::string Body;
};

// The only headers the launcher sets, each replacing any value already there.
std::vector<HttpHeader> manifestRequestHeaders();

// GET url with manifestRequestHeaders(), certificates verified, redirects followed, the
// system's proxy settings; everything done by deadline or it is a transport failure. It
// returns only once the request has ended: no connection, thread or call of it remains.
HttpResponse fetchManifest(const std::string& url, Deadline deadline);

// A fetch as the check calls it: fetchManifest, or a test's stand-in. It runs on the check's
// own thread and may block; while it has not returned, no other check starts.
using FetchFn = HttpResponse (*)(const std::string& url, Deadline deadline);
