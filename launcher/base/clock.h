// The steady clock a deadline of ours is measured on, and the bounded wait for it. Twins:
// clock_win.cpp (the system's steady clock) and clock_host.cpp (the same clock, which a test
// may move forward to pass a deadline without waiting it out).
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

using SteadyTime = std::chrono::steady_clock::time_point;

SteadyTime steadyNow();

// Waits on changed (lock held, as for std::condition_variable) until done() holds or the
// deadline has passed on steadyNow's clock; returns done().
bool waitUntilDeadline(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, SteadyTime deadline,
                       const std::function<bool()>& done);
