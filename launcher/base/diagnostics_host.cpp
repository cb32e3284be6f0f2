// Host twin of the diagnostic lines: recorded for tests.
#include "base/diagnostics_host.h"

#include <mutex>

#include "base/diagnostics.h"

namespace {

struct Recorded {
    std::mutex Lock;
    std::vector<std::string> Lines;
};

Recorded& recorded = *new Recorded; // threads may still say something while the process exits

} // namespace

void emitDiagnosticLine(const std::string& line) {
    std::lock_guard guard(recorded.Lock);
    recorded.Lines.push_back(line);
}

std::vector<std::string> takeDiagnosticLines() {
    std::lock_guard guard(recorded.Lock);
    std::vector<std::string> taken;
    taken.swap(recorded.Lines);
    return taken;
}
