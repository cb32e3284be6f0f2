// Starting background threads, and saying when the system refuses one.
#include "base/threads.h"

#include <string>

#include "base/diagnostics.h"

bool startThread(std::string_view what, std::function<void()> body) {
    std::string why;
    if (startDetachedThread(std::move(body), why)) return true;
    diagnose("threads", "could not start a thread for " + std::string(what) + ": " + why);
    return false;
}
