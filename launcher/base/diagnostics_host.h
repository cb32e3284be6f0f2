// Host twin of the diagnostic lines: recorded in order, so tests can read what was said.
// Thread-safe.
#pragma once
#include <string>
#include <vector>

// Every line said since the last take, whole ("kavrin: area: what").
std::vector<std::string> takeDiagnosticLines();
