// Splitting a line at its set-apart parts, and placing the parts (see text_runs.h).
#include "ui/draw/text_runs.h"

#include <numeric>

namespace {

constexpr std::string_view firstStrongIsolate = "\xE2\x81\xA8";    // U+2068
constexpr std::string_view popDirectionalIsolate = "\xE2\x81\xA9"; // U+2069

// The DrawTextW format bits that decide where a line goes.
constexpr unsigned formatCenter = 0x1;       // DT_CENTER
constexpr unsigned formatRight = 0x2;        // DT_RIGHT

void addRun(std::vector<TextRun>& runs, std::string_view text, bool outside) {
    if (!text.empty()) runs.push_back({text, outside});
}

} // namespace

bool hasIsolates(std::string_view text) {
    return text.find(firstStrongIsolate) != std::string_view::npos;
}

std::vector<TextRun> textRuns(std::string_view text) {
    std::vector<TextRun> runs;
    while (!text.empty()) {
        const size_t open = text.find(firstStrongIsolate);
        addRun(runs, text.substr(0, open), false);
        if (open == std::string_view::npos) break;
        text.remove_prefix(open + firstStrongIsolate.size());
        const size_t close = text.find(popDirectionalIsolate);
        addRun(runs, text.substr(0, close), true);
        if (close == std::string_view::npos) break;
        text.remove_prefix(close + popDirectionalIsolate.size());
    }
    return runs;
}

size_t overflowingRun(std::span<const int> widths, int room) {
    int used = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        used += widths[i];
        if (used > room) return i;
    }
    return widths.size();
}

std::vector<int> runLefts(std::span<const int> widths, int left, int right, unsigned format) {
    const int slack = right - left - std::accumulate(widths.begin(), widths.end(), 0);
    int x = left;
    if (slack > 0 && (format & formatCenter) != 0) x += slack / 2;
    if (slack > 0 && (format & formatRight) != 0) x += slack;
    std::vector<int> lefts;
    for (int width : widths) {
        lefts.push_back(x);
        x += width;
    }
    return lefts;
}
