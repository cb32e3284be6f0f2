// Diagnostic lines: their form, and the names of the errors they report.
#include "base/diagnostics.h"

#include <utility>

#include "base/utf16.h"

namespace {

struct NamedError {
    uint32_t Code;
    const char* Name;
};

// The errors a check, a query or a process start can end with: enough to tell a cause from
// the line alone. Anything else is given by its number.
constexpr NamedError namedErrors[] = {
    {2, "ERROR_FILE_NOT_FOUND"},
    {3, "ERROR_PATH_NOT_FOUND"},
    {5, "ERROR_ACCESS_DENIED"},
    {8, "ERROR_NOT_ENOUGH_MEMORY"},
    {32, "ERROR_SHARING_VIOLATION"},
    {87, "ERROR_INVALID_PARAMETER"},
    {126, "ERROR_MOD_NOT_FOUND"},
    {127, "ERROR_PROC_NOT_FOUND"},
    {193, "ERROR_BAD_EXE_FORMAT"},
    {258, "WAIT_TIMEOUT"},
    {267, "ERROR_DIRECTORY"},
    {995, "ERROR_OPERATION_ABORTED"},
    {1155, "ERROR_NO_ASSOCIATION"},
    {1156, "ERROR_DDE_FAIL"},
    {1157, "ERROR_DLL_NOT_FOUND"},
    {1223, "ERROR_CANCELLED"},
    {1460, "ERROR_TIMEOUT"},
    {10004, "WSAEINTR"},
    {10013, "WSAEACCES"},
    {10022, "WSAEINVAL"},
    {10035, "WSAEWOULDBLOCK"},
    {10040, "WSAEMSGSIZE"},
    {10049, "WSAEADDRNOTAVAIL"},
    {10050, "WSAENETDOWN"},
    {10051, "WSAENETUNREACH"},
    {10053, "WSAECONNABORTED"},
    {10054, "WSAECONNRESET"},
    {10055, "WSAENOBUFS"},
    {10057, "WSAENOTCONN"},
    {10060, "WSAETIMEDOUT"},
    {10061, "WSAECONNREFUSED"},
    {10065, "WSAEHOSTUNREACH"},
    {10091, "WSASYSNOTREADY"},
    {10093, "WSANOTINITIALISED"},
    {11001, "WSAHOST_NOT_FOUND"},
    {11002, "WSATRY_AGAIN"},
    {12001, "ERROR_WINHTTP_OUT_OF_HANDLES"},
    {12002, "ERROR_WINHTTP_TIMEOUT"},
    {12004, "ERROR_WINHTTP_INTERNAL_ERROR"},
    {12005, "ERROR_WINHTTP_INVALID_URL"},
    {12006, "ERROR_WINHTTP_UNRECOGNIZED_SCHEME"},
    {12007, "ERROR_WINHTTP_NAME_NOT_RESOLVED"},
    {12017, "ERROR_WINHTTP_OPERATION_CANCELLED"},
    {12018, "ERROR_WINHTTP_INCORRECT_HANDLE_TYPE"},
    {12019, "ERROR_WINHTTP_INCORRECT_HANDLE_STATE"},
    {12029, "ERROR_WINHTTP_CANNOT_CONNECT"},
    {12030, "ERROR_WINHTTP_CONNECTION_ERROR"},
    {12032, "ERROR_WINHTTP_RESEND_REQUEST"},
    {12037, "ERROR_WINHTTP_SECURE_CERT_DATE_INVALID"},
    {12038, "ERROR_WINHTTP_SECURE_CERT_CN_INVALID"},
    {12044, "ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED"},
    {12045, "ERROR_WINHTTP_SECURE_INVALID_CA"},
    {12057, "ERROR_WINHTTP_SECURE_CERT_REV_FAILED"},
    {12152, "ERROR_WINHTTP_INVALID_SERVER_RESPONSE"},
    {12156, "ERROR_WINHTTP_REDIRECT_FAILED"},
    {12157, "ERROR_WINHTTP_SECURE_CHANNEL_ERROR"},
    {12169, "ERROR_WINHTTP_SECURE_INVALID_CERT"},
    {12170, "ERROR_WINHTTP_SECURE_CERT_REVOKED"},
    {12175, "ERROR_WINHTTP_SECURE_FAILURE"},
    {12178, "ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR"},
    {12180, "ERROR_WINHTTP_AUTODETECTION_FAILED"},
    {12181, "ERROR_WINHTTP_HEADER_COUNT_EXCEEDED"},
    {12182, "ERROR_WINHTTP_HEADER_SIZE_OVERFLOW"},
    {12183, "ERROR_WINHTTP_CHUNKED_ENCODING_HEADER_SIZE_OVERFLOW"},
    {12184, "ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW"},
};

} // namespace

std::string diagnosticLine(std::string_view area, std::string_view what) {
    std::string line = "kavrin: ";
    line.append(area).append(": ").append(what);
    std::string shown;
    shown.reserve(line.size());
    for (size_t at = 0; at < line.size();) {
        Utf8Char c = decodeUtf8(std::string_view(line).substr(at));
        const bool control = c.CodePoint < 0x20 || c.CodePoint == 0x7F ||
                             (c.CodePoint >= 0x80 && c.CodePoint < 0xA0);
        const std::string_view piece = control ? std::string_view("?")
                                               : std::string_view(line).substr(at, c.Length);
        if (shown.size() + piece.size() > maxDiagnosticBytes) break;
        shown.append(piece);
        at += c.Length;
    }
    return shown;
}

void diagnose(std::string_view area, std::string_view what) {
    emitDiagnosticLine(diagnosticLine(area, what));
}

std::string errorText(uint32_t code) {
    for (const NamedError& e : namedErrors) {
        if (e.Code == code) return std::string(e.Name) + " " + std::to_string(code);
    }
    return "error " + std::to_string(code);
}

std::string millisecondsText(int64_t ms) {
    return std::to_string(ms) + " ms";
}
