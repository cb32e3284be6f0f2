// Background threads: each started detached, and a start the system refuses is a reported
// failure, not an exception (std::thread throws std::system_error then, and nothing may cross
// the window procedure or leave a feature waiting for a thread that never ran).
#pragma once
#include <functional>
#include <string_view>

// Starts body on a detached thread of its own. False when the system refuses the thread: then
// body never runs, a diagnostic line names what (e.g. "the update check") and the caller
// reports its feature's failure.
bool startThread(std::string_view what, std::function<void()> body);

// The twin's say before each start: false when this start is to be refused as the system
// would refuse it (threads_host.cpp lets tests choose; threads_win.cpp never refuses).
bool threadStartAllowed();
