// The manifest request and what came back: the seam between the check and the network.
// The check is handed the fetch to use (FetchFn); fetchManifest is this build's own:
// http_win.cpp speaks WinHTTP, the host build has none (http_host.cpp).
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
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
// WinHTTP's own time-outs run this far past the deadline: the deadline's cut ends a phase first,
// and the two never race at the same instant. Short, because a phase the cut cannot reach (Wine's
// TLS handshake goes on after its socket is shut down) ends only by WinHTTP's time-out.
inline constexpr std::chrono::milliseconds winHttpTimeoutMargin{250};
// How long past the deadline the fetch waits for WinHTTP to let go of a request it cut. Past
// it the fetch returns anyway (what WinHTTP still holds is freed by its last callback), so a
// cut that cannot reach the connection never holds the check.
inline constexpr std::chrono::milliseconds endRequestMargin{2000};

struct HttpHeader {
    std::string Name;
    std::string Value;
};

// How far a fetch got: where a failure or the deadline stopped it.
enum class FetchPhase {
    Opening,           // the URL and the request's handles
    ResolvingName,
    Connecting,
    SecureHandshake,   // TLS and the certificate check
    Sending,
    WaitingForHeaders,
    ReadingBody,
    Done,
};

// Received is false for any transport failure (name, connection, TLS, certificate, time-out,
// redirects, a body past maxManifestBytes); otherwise the final response's status, its
// "Content-Type" value ("" when missing) and the whole body. The rest says why a fetch failed,
// for the diagnostic line.
struct HttpResponse {
    bool Received = false;
    int Status = 0;
    std::string ContentType;
    std::string Body;
    FetchPhase Phase = FetchPhase::Opening; // the phase reached
    uint32_t Error = 0;                     // the system's error number (WinHTTP, Win32); 0: none
    uint32_t CertificateFlags = 0;          // WinHTTP's secure-failure flags; 0: none reported
    bool CutAtDeadline = false;             // the deadline passed with a call in flight
    bool HeadersTooLarge = false;           // headers past maxResponseHeaderBytes
    bool BodyTooLarge = false;              // a body past maxManifestBytes
    std::size_t BodyBytes = 0;              // what was read of the body
};

// What a diagnostic line says of how a fetch failed: the phase, the error by name, the
// certificate's flags, the cut; "" for a received response.
std::string fetchFailureText(const HttpResponse& response);
std::string fetchPhaseText(FetchPhase phase);

// How the fetch lets go of its request: the socket is cut only for a call in flight under
// Wine, where closing the handle cancels nothing (on Windows closing it is the cancel), and
// WinHTTP's last callback is awaited until WaitUntil, no longer.
struct RequestEnd {
    bool CutSocket = false;
    Deadline WaitUntil;
};
RequestEnd planRequestEnd(bool callInFlight, bool underWine, Deadline deadline);

// The only headers the launcher sets, each replacing any value already there.
std::vector<HttpHeader> manifestRequestHeaders();

// GET url with manifestRequestHeaders(), certificates verified, redirects followed, the
// system's proxy settings; everything done by deadline or it is a transport failure. It
// returns only once the request has ended: no connection, thread or call of it remains.
HttpResponse fetchManifest(const std::string& url, Deadline deadline);

// A fetch as the check calls it: fetchManifest, or another in its place. It runs on the check's
// own thread and may block; while it has not returned, no other check starts.
using FetchFn = HttpResponse (*)(const std::string& url, Deadline deadline);
