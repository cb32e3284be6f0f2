// Child processes: started by full path, hidden, killed (with their whole tree) at a deadline.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ProcessResult {
    bool Started = false;  // the process could be created
    bool TimedOut = false; // the deadline passed and it was killed
    int64_t ExitCode = -1; // valid when Started and not TimedOut
    std::string Output;    // standard output, byte for byte, when captured
};

// Runs program with args (quoted by the standard Windows command-line rules), no console
// window. program must be a full path ("C:\..." or "\\server\share\..."; on the host "/...")
// and is started as it is, never looked up through the executable search path or the
// current folder: any other name does not start. captureOutput: stdout is captured whole;
// otherwise stdin/stdout/stderr are the null device (with capture, stdin and stderr still
// are). Killed when timeoutMS passes (counted from just before the start). The child and
// everything it started belong to the run: whatever of that tree is still alive when the
// call returns is killed too.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMS, bool captureOutput);

// The Windows system folder (GetSystemDirectoryW), e.g. "C:\windows\system32"; empty when
// it cannot be read. The host build answers "C:\windows\system32".
std::string systemDirectory();
