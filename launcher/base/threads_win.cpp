// Win32 twin: the system alone refuses a thread (std::thread's exception says so).
#include "base/threads.h"

bool threadStartAllowed() { return true; }
