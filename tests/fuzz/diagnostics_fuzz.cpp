// Fuzz target: the diagnostic line made of a peer's text (a map, a content type, a version, a
// path). The input is the area and the text, one a line.
#include <string>

#include "base/diagnostics.h"
#include "fuzz_support.h"

namespace {

// The length of the well-formed UTF-8 character at the start of text (from the encoding's
// table), or 0 when none starts there.
size_t characterAt(std::string_view text) {
    for (size_t n = 1; n <= 4 && n <= text.size(); ++n) {
        if (validUtf8Model(text.substr(0, n))) return n;
    }
    return 0;
}

// The line as a model makes it from well-formed text: each C0 or C1 control and DEL as "?",
// then cut before the first character that would pass the bound.
std::string lineModel(std::string_view whole) {
    std::string shown;
    for (size_t at = 0; at < whole.size();) {
        const size_t n = characterAt(whole.substr(at));
        const std::string_view c = whole.substr(at, n);
        const std::string_view piece = controlAtStartModel(c) == n ? std::string_view("?") : c;
        if (shown.size() + piece.size() > maxDiagnosticBytes) break;
        shown += piece;
        at += n;
    }
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string_view> texts = splitInput(asText(data, size), '\n', 2);
    const std::string_view area = texts[0], what = texts[1];
    const std::string line = diagnosticLine(area, what);

    require(line.size() <= maxDiagnosticBytes, "a line is never longer than its bound");
    require(!holdsControlModel(line), "a line holds no control character (no CR or LF of a peer's)");
    const std::string opening = "kavrin: " + std::string(area) + ": ";
    if (opening.size() <= maxDiagnosticBytes && validUtf8Model(opening) && !holdsControlModel(opening)) {
        require(line.starts_with(opening), "a line opens with its area");
    }
    const std::string whole = opening + std::string(what);
    if (validUtf8Model(whole)) {
        require(validUtf8Model(line), "a line never ends in a cut character");
        require(line == lineModel(whole), "a line is the text, controls as ?, cut at the last whole character");
    }
    return 0;
}
