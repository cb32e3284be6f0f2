// Processes a test's stand-in started, seen from the Windows-tier tests: the stand-in
// powershell.exe logs "grandchild <id>" for a process it started and left running.
#pragma once
#include <windows.h>

#include <string>

// The process id after "grandchild " in the stand-in's log; 0 when there is none.
inline DWORD grandchildOf(const std::string& log) {
    size_t at = log.find("grandchild ");
    return at == std::string::npos ? 0 : std::stoul(log.substr(at + 11));
}

// Whether the process has ended, or ends within waitMS (0: whether it has ended now).
inline bool processEnded(DWORD pid, DWORD waitMS) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (process == nullptr) return true; // gone already
    bool ended = WaitForSingleObject(process, waitMS) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// Ends a process a test left running, so none outlives the test.
inline void endProcess(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, pid);
    if (process == nullptr) return;
    TerminateProcess(process, 0);
    CloseHandle(process);
}
