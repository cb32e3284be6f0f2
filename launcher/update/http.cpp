// The request's fixed headers, shared by every twin of fetchManifest, and what a failed fetch
// tells a diagnostic line.
#include "http.h"

#include <cstdio>

#include "base/diagnostics.h"
#include "base/settings.h"

namespace {

struct CertificateFlag {
    uint32_t Bit;
    const char* Name;
};

// WINHTTP_CALLBACK_STATUS_FLAG_*, as a secure failure reports them.
constexpr CertificateFlag certificateFlags[] = {
    {0x00000001, "CERT_REV_FAILED"},   {0x00000002, "INVALID_CERT"},
    {0x00000004, "CERT_REVOKED"},      {0x00000008, "INVALID_CA"},
    {0x00000010, "CERT_CN_INVALID"},   {0x00000020, "CERT_DATE_INVALID"},
    {0x00000040, "CERT_WRONG_USAGE"},  {0x80000000, "SECURITY_CHANNEL_ERROR"},
};

// The WinHTTP errors of a TLS handshake or a certificate check: whatever the notifications
// said (Wine's say nothing between "connecting" and the failure), the handshake is where it failed.
bool isSecureError(uint32_t error) {
    // One match is enough: fetchFailureText then names the handshake whatever phase was recorded.
    for (uint32_t e : {12037u, 12038u, 12044u, 12045u, 12057u, 12157u, 12169u, 12170u, 12175u}) {
        if (error == e) return true;
    }
    return false;
}

// Bits add up: 0x0000000A gives "certificate flags 0x0000000A (INVALID_CERT INVALID_CA)". A bit
// the table lacks shows only in the hex number, and with no known bit the brackets are dropped.
std::string certificateText(uint32_t flags) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(flags));
    std::string names;
    for (const CertificateFlag& f : certificateFlags) {
        if ((flags & f.Bit) == 0) continue;
        if (!names.empty()) names += ' ';
        names += f.Name;
    }
    return std::string("certificate flags ") + hex + (names.empty() ? "" : " (" + names + ")");
}

} // namespace

// The no-cache entry asks caches on the way to revalidate, so that a stale manifest does not hide
// a newer version.
std::vector<HttpHeader> manifestRequestHeaders() {
    return {
        {"User-Agent", std::string("Kavrin-GameLauncher/") + appVersion},
        {"Accept", "application/json"},
        {"Cache-Control", "no-cache"},
    };
}

std::string fetchPhaseText(FetchPhase phase) {
    switch (phase) {
    case FetchPhase::Opening: return "opening the request";
    case FetchPhase::ResolvingName: return "resolving the host name";
    case FetchPhase::Connecting: return "connecting";
    case FetchPhase::SecureHandshake: return "in the TLS handshake";
    case FetchPhase::Sending: return "sending the request";
    case FetchPhase::WaitingForHeaders: return "waiting for the response headers";
    case FetchPhase::ReadingBody: return "reading the body";
    case FetchPhase::Done: return "done";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "?";
}

// Builds one line from a cause and then whatever details are set. A default HttpResponse, as the
// host twin returns, reads "failed opening the request".
std::string fetchFailureText(const HttpResponse& r) {
    if (r.Received) return "";
    std::string text;
    const FetchPhase phase = isSecureError(r.Error) ? FetchPhase::SecureHandshake : r.Phase;
    // The deadline is tested first: headers found too large just as time runs out can carry both
    // flags, and are then reported as cut.
    if (r.CutAtDeadline) {
        text = "the deadline (" + millisecondsText(updateCheckLimit.count()) + ") cut it " + fetchPhaseText(phase);
    } else if (r.HeadersTooLarge) {
        text = "response headers past " + std::to_string(maxResponseHeaderBytes) + " bytes";
    } else if (r.BodyTooLarge) {
        text = "a body past " + std::to_string(maxManifestBytes) + " bytes";
    } else {
        text = "failed " + fetchPhaseText(phase);
    }
    if (r.Error != 0) text += ": " + errorText(r.Error);
    if (r.CertificateFlags != 0) text += ", " + certificateText(r.CertificateFlags);
    // Uses the corrected phase, so a secure error drops the byte count. A chunk that would pass
    // the limit is not counted, so the number stays within maxManifestBytes.
    if (phase == FetchPhase::ReadingBody) text += ", " + std::to_string(r.BodyBytes) + " body bytes read";
    return text;
}

// The wait is measured from the deadline, not from the failure: a fetch failing 1 s into its 5 s
// may wait up to 6 s more for the last callback.
RequestEnd planRequestEnd(bool callInFlight, bool underWine, Deadline deadline) {
    return RequestEnd{callInFlight && underWine, deadline + endRequestMargin};
}
