// How the launcher's process ends once its window has closed.
#pragma once

// Ends this process with the given code at once, background threads and all. No code runs
// after the threads are gone: no static destructors, no CRT exit, no DLL detach, which could
// wait for a lock an ended thread held.
[[noreturn]] void endThisProcess(unsigned code);
