// Host twin: the same end without Win32.
#include "process_end.h"

#include <cstdlib>

void endThisProcess(unsigned code) {
    std::_Exit(static_cast<int>(code));
}
