// Diagnostic lines: one line per event worth knowing, for a player or an admin who asks why
// (DebugView on Windows; under Wine, WINEDEBUG=warn+seh prints them). Nothing is written to a
// file or the registry. Form: "kavrin: <area>: <what happened>", English, one line, with the
// facts that explain it. Never a secret: only what the launcher already reads.
// Twins: diagnostics_win.cpp (OutputDebugStringW), diagnostics_host.cpp (recorded for tests).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What one line may hold: a hostile peer's text (a content type, a map) cannot make it long,
// and Wine's debug output shows a line of this length whole (it cuts its strings near 300).
inline constexpr size_t maxDiagnosticBytes = 280;

// The line for area and what: "kavrin: area: what", control characters (a CR or LF a peer
// sent, a tab) shown as '?', cut to maxDiagnosticBytes before a character it would split.
std::string diagnosticLine(std::string_view area, std::string_view what);

// Says one line. Any thread; never blocks on anything but the system's own call.
void diagnose(std::string_view area, std::string_view what);

// The twin's output of one finished line.
void emitDiagnosticLine(const std::string& line);

// An error number with its name where the launcher knows it (Win32, WinHTTP, Winsock), as
// "ERROR_WINHTTP_TIMEOUT 12002"; just "error 12345" otherwise.
std::string errorText(uint32_t code);

// Milliseconds as a line says them: "5003 ms".
std::string millisecondsText(int64_t ms);
