// Background threads: each started detached, and a start the system refuses is a reported
// failure, not an exception (nothing may cross the window procedure or leave a feature waiting
// for a thread that never ran).
#pragma once
#include <functional>
#include <string>
#include <string_view>

// Starts body on a detached thread of its own. False when the system refuses the thread: then
// body never runs, a diagnostic line names what (e.g. "the update check") and why, and the
// caller reports its feature's failure.
bool startThread(std::string_view what, std::function<void()> body);

// The twin's start of one detached thread that runs body once; false with why (the system's
// error) when it does not start. threads_win.cpp asks Windows; threads_host.cpp uses std::thread
// (and can be told to refuse starts, as a system out of threads does).
bool startDetachedThread(std::function<void()> body, std::string& why);
