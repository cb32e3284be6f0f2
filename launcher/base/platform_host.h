// Host twin of the window side of the shared state: what postUI and invalidate would have
// done, recorded so that tests can see it. Thread-safe.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::vector<unsigned> takePostedMessages();
// The wParam of each message posted since the last take, in order.
std::vector<uint64_t> takePostedParams();
int takeInvalidateCount();
// Called on the posting thread with each message right after it is recorded; null: none.
// Lets a test look at other state at the very moment a message goes out.
void setPostObserver(void (*observer)(unsigned message));
// The window timers started and stopped since the last take, in order: "start ID PERIOD",
// "stop ID".
std::vector<std::string> takeTimerCalls();
