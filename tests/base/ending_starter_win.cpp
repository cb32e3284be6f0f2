// A process that starts a child as the tool runner does and ends itself (as the launcher ends
// once its window has closed) at one of two moments:
//   ending_starter.exe suspended PROGRAM PIDFILE   after the child's creation, before it runs
//   ending_starter.exe running PROGRAM PIDFILE     after the child runs
// The child's process id is written to PIDFILE first.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/process.h"
#include "base/process_end.h"
#include "base/process_win.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &inheritable, OPEN_EXISTING, 0, nullptr);
    SuspendedChild child;
    if (!startSuspendedChild(argv[2], {}, nul, systemDirectory(), child)) return 3;
    if (std::strcmp(argv[1], "running") == 0) letChildRun(child);
    FILE* out = std::fopen(argv[3], "w");
    if (out == nullptr) return 4;
    std::fprintf(out, "%lu\n", static_cast<unsigned long>(child.Process.dwProcessId));
    std::fclose(out);
    endThisProcess(0);
}
