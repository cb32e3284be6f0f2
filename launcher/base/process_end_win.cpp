// Win32: the process ends itself the way another process would end it.
#include "process_end.h"

#include <windows.h>

#include <cstdlib>

void endThisProcess(unsigned code) {
    TerminateProcess(GetCurrentProcess(), code);
    std::_Exit(static_cast<int>(code)); // only if the system refused
}
