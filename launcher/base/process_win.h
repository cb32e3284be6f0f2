// The process runner's first two steps (Win32): a child is made suspended inside a job that ends
// it with the launcher, and only then let run, so no child is ever left suspended or unjobbed.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A child created but not yet run, and its job (null when it runs without one).
struct SuspendedChild {
    PROCESS_INFORMATION Process{};
    HANDLE Job = nullptr;
};

// Creates program suspended inside a new job that ends it if this process ends before
// letChildRun: a suspended child is never left behind. nul is its standard streams, folder (a
// full path) its current folder. False with the system's error (GetLastError) when it cannot
// start.
bool startSuspendedChild(const std::string& program, const std::vector<std::string>& args, HANDLE nul,
                         const std::string& folder, SuspendedChild& child);

// Resumes the child; from then on the launcher's end no longer ends it.
void letChildRun(SuspendedChild& child);
