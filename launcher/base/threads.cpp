// Starting background threads, and saying when the system refuses one.
#include "base/threads.h"

#include <string>
#include <system_error>
#include <thread>

#include "base/diagnostics.h"

bool startThread(std::string_view what, std::function<void()> body) {
    std::string refused;
    if (threadStartAllowed()) {
        try {
            std::thread(std::move(body)).detach();
            return true;
        } catch (const std::system_error& e) {
            refused = e.what();
        }
    } else {
        refused = "refused";
    }
    diagnose("threads", "could not start a thread for " + std::string(what) + ": " + refused);
    return false;
}
