// Win32 twin of the process runner. The child is created suspended inside a job of its own, so
// nothing it starts escapes the deadline: at the deadline the whole job is ended, all but what
// the child started to break away from it. Until the child runs, the job kills on close: a
// launcher that ends between the creation and the resume (its window closed just then) leaves
// no suspended process behind. Once the child runs the job no longer kills on close, so a child
// that ends on its own (or a launcher that exits) leaves what the child started running. Its
// standard streams are NUL.
#include <windows.h>

#include <cctype>
#include <vector>

#include "base/cmdline.h"
#include "base/diagnostics.h"
#include "base/process.h"
#include "base/process_win.h"
#include "base/win.h"

namespace {

// Closes a kernel handle when the scope ends.
struct OwnedHandle {
    HANDLE H = nullptr;
    ~OwnedHandle() {
        if (H != nullptr && H != INVALID_HANDLE_VALUE) CloseHandle(H);
    }
};

HANDLE openNullDevice() {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inheritable, OPEN_EXISTING, 0, nullptr);
}

// The child inherits exactly the handles in the list, not every inheritable handle of this
// process, so a handle of another run started meanwhile on another thread never leaks into it;
// and it is created inside the job (none: outside any).
struct StartAttributes {
    std::vector<char> Storage;
    HANDLE Inherited[1] = {};
    HANDLE Jobs[1] = {};
};

LPPROC_THREAD_ATTRIBUTE_LIST makeStartAttributes(StartAttributes& a, HANDLE only, HANDLE job) {
    const DWORD count = job != nullptr ? 2 : 1;
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, count, 0, &size);
    a.Storage.resize(size);
    auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(a.Storage.data());
    if (!InitializeProcThreadAttributeList(attributes, count, 0, &size)) return nullptr;
    a.Inherited[0] = only;
    a.Jobs[0] = job;
    if (!UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, a.Inherited,
                                   sizeof a.Inherited, nullptr, nullptr) ||
        (job != nullptr && !UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, a.Jobs,
                                                      sizeof a.Jobs, nullptr, nullptr))) {
        DeleteProcThreadAttributeList(attributes);
        return nullptr;
    }
    return attributes;
}

// "X:\..." or "\\server\share\...": CreateProcessW would complete any other name from the
// current folder.
bool isFullPath(const std::string& path) {
    bool drive = path.size() > 2 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                 path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return drive || path.starts_with("\\\\");
}

DWORD remainingMS(ULONGLONG start, int timeoutMS) {
    ULONGLONG elapsed = GetTickCount64() - start;
    if (timeoutMS <= 0 || elapsed >= static_cast<ULONGLONG>(timeoutMS)) return 0;
    return static_cast<DWORD>(static_cast<ULONGLONG>(timeoutMS) - elapsed);
}

bool createSuspended(const std::string& program, const std::vector<std::string>& args, HANDLE nul,
                     const std::string& folder, HANDLE job, PROCESS_INFORMATION& process) {
    std::optional<std::u16string> application = utf16(program);
    std::optional<std::u16string> line = utf16(buildCommandLine(program, args));
    std::optional<std::u16string> current = utf16(folder);
    if (!application || !line || !current || !isFullPath(program) || !isFullPath(folder)) {
        SetLastError(ERROR_BAD_PATHNAME);
        return false;
    }
    StartAttributes storage;
    LPPROC_THREAD_ATTRIBUTE_LIST attributes = makeStartAttributes(storage, nul, job);
    if (attributes == nullptr) return false;
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = nul;
    startup.StartupInfo.hStdOutput = nul;
    startup.StartupInfo.hStdError = nul;
    startup.lpAttributeList = attributes;
    DWORD flags = CREATE_NO_WINDOW | CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT |
                  EXTENDED_STARTUPINFO_PRESENT;
    // The application name is the full path, so no search path or current folder is consulted.
    // The child's current folder is the one given, never the launcher's own: started from
    // Explorer that is where the zip was unpacked (often Downloads), and a DLL the system folders
    // lack would still be looked for there.
    BOOL created = CreateProcessW(reinterpret_cast<LPCWSTR>(application->c_str()),
                                  reinterpret_cast<LPWSTR>(line->data()), nullptr, nullptr, TRUE,
                                  flags, nullptr, reinterpret_cast<LPCWSTR>(current->c_str()),
                                  &startup.StartupInfo, &process);
    const DWORD error = GetLastError();
    DeleteProcThreadAttributeList(attributes);
    SetLastError(error);
    return created != 0;
}

// The job's limits: a program the script starts on purpose to outlive it (Steam, the game) asks
// to leave the job (CREATE_BREAKAWAY_FROM_JOB), and without this limit that start fails; what
// stays is still ended at the deadline. killOnClose: the job ends its processes when its last
// handle closes, which is this process's end too.
bool setJobLimits(HANDLE job, bool killOnClose) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_BREAKAWAY_OK | (killOnClose ? JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE : 0);
    return SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) != 0;
}

// Waits for the child until the deadline; at the deadline the whole job is ended.
void waitOrEnd(const PROCESS_INFORMATION& process, HANDLE job, ULONGLONG start, int timeoutMS,
               ProcessResult& result) {
    DWORD waited = WaitForSingleObject(process.hProcess, remainingMS(start, timeoutMS));
    if (waited == WAIT_OBJECT_0) {
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.ExitCode = code;
        return;
    }
    result.TimedOut = waited == WAIT_TIMEOUT;
    if (job != nullptr) TerminateJobObject(job, 1);
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
}

} // namespace

bool startSuspendedChild(const std::string& program, const std::vector<std::string>& args, HANDLE nul,
                         const std::string& folder, SuspendedChild& child) {
    child.Job = CreateJobObjectW(nullptr, nullptr);
    if (child.Job != nullptr && !setJobLimits(child.Job, true)) {
        CloseHandle(child.Job);
        child.Job = nullptr;
    }
    if (createSuspended(program, args, nul, folder, child.Job, child.Process)) return true;
    if (child.Job == nullptr) return false;
    // A job the system will not put a child in (this process may sit in one that forbids it):
    // without it the deadline still ends the child itself.
    const DWORD refused = GetLastError();
    CloseHandle(child.Job);
    child.Job = nullptr;
    if (refused != ERROR_DIRECTORY && createSuspended(program, args, nul, folder, nullptr, child.Process)) {
        return true;
    }
    SetLastError(refused);
    return false;
}

namespace {

// The child in folder; when the system refuses that folder as a current folder (gone since it
// was found, or too long for one: ERROR_DIRECTORY), in the system folder instead.
bool startInFolder(const std::string& program, const std::vector<std::string>& args, HANDLE nul,
                   const std::string& folder, SuspendedChild& child) {
    const std::string system = systemDirectory();
    const std::string first = folder.empty() ? system : folder;
    if (startSuspendedChild(program, args, nul, first, child)) return true;
    const DWORD refused = GetLastError();
    if (refused != ERROR_DIRECTORY || first == system) return false;
    diagnose("process", "the system refused " + first + " as " + program + "'s current folder (" +
                            errorText(refused) + "): it starts in " + system);
    return startSuspendedChild(program, args, nul, system, child);
}

} // namespace

void letChildRun(SuspendedChild& child) {
    ResumeThread(child.Process.hThread);
    // Running now: from here on the launcher's end leaves the script (and what it started) be.
    if (child.Job != nullptr && !setJobLimits(child.Job, false)) {
        diagnose("tools", "the script's job still ends it with the launcher: " + errorText(GetLastError()));
    }
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMS, const std::string& folder) {
    ULONGLONG start = GetTickCount64();
    ProcessResult result;
    OwnedHandle nul{openNullDevice()};
    if (nul.H == INVALID_HANDLE_VALUE) {
        result.StartError = GetLastError();
        return result;
    }
    SuspendedChild child;
    if (!startInFolder(program, args, nul.H, folder, child)) {
        result.StartError = GetLastError();
        return result;
    }
    OwnedHandle processHandle{child.Process.hProcess}, threadHandle{child.Process.hThread}, job{child.Job};
    result.Started = true;
    letChildRun(child);
    waitOrEnd(child.Process, child.Job, start, timeoutMS, result);
    return result;
}

std::string systemDirectory() {
    wchar_t buffer[MAX_PATH];
    UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    return utf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}
