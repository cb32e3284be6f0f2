// Win32 twin of the diagnostic lines: OutputDebugStringW, the Windows convention (DebugView
// shows them; without a debugger the call costs little).
#include "base/diagnostics.h"

#include "base/win.h"

void emitDiagnosticLine(const std::string& line) {
    std::optional<std::u16string> wide = utf16(line + "\n");
    if (wide) OutputDebugStringW(wideOrNull(wide));
}
