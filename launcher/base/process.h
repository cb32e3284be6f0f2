// Child processes: started by full path, hidden, with the null device as every standard stream;
// the deadline, and only the deadline, ends the child and everything it started.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ProcessResult {
    bool Started = false;  // the process could be created
    bool TimedOut = false; // the deadline passed and its whole tree was ended
    int64_t ExitCode = -1; // valid when Started and not TimedOut
    uint32_t StartError = 0; // when not Started: the system's error number, for a diagnostic line
};

// Runs program with args (quoted by the standard Windows command-line rules), no console
// window, stdin/stdout/stderr the null device. program must be a full path ("C:\..." or
// "\\server\share\..."; on the host "/...") and is started as it is, never looked up through
// the executable search path or the current folder: any other name does not start. When
// timeoutMS passes (counted from just before the start) the child and everything it started
// are ended. A child that ends on its own leaves what it started running, and so does the
// launcher when it exits while a child runs: a script may start Steam or the game, or still be
// writing game files. The child's current folder is folder (a full path), or the system folder
// when folder is empty or the system refuses it as a current folder; never the launcher's own.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMS, const std::string& folder = "");

// The Windows system folder (GetSystemDirectoryW), e.g. "C:\windows\system32"; empty when
// it cannot be read. The host build answers "C:\windows\system32".
std::string systemDirectory();
