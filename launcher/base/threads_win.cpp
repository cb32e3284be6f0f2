// Win32 twin of the thread start: a thread of the system's own (_beginthreadex), never
// std::thread. mingw's std::thread is winpthreads' pthread_create, and std::thread::detach its
// pthread_detach: when a short thread has ended before its creator detaches it, winpthreads
// recycles the thread's record while the ended thread's own exit callback still works on it,
// and a thread started next may then run another thread's function (twice) or none. A refresh
// worker that never ran left its server unasked and the refresh waiting; one that ran twice
// ended the launcher. A thread of the system's own has no such record.
#include "base/threads.h"

#include <process.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "base/diagnostics.h"
#include "base/win.h"

namespace {

unsigned __stdcall runBody(void* started) {
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(started));
    (*body)();
    return 0;
}

} // namespace

bool startDetachedThread(std::function<void()> body, std::string& why) {
    auto owned = std::make_unique<std::function<void()>>(std::move(body));
    const uintptr_t thread = _beginthreadex(nullptr, 0, runBody, owned.get(), 0, nullptr);
    if (thread == 0) {
        const int error = errno;
        why = std::string(std::strerror(error)) + " (errno " + std::to_string(error) + ", " +
              errorText(static_cast<uint32_t>(GetLastError())) + ")";
        return false;
    }
    owned.release(); // the thread owns it now
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}
