// Win32 twin of the process runner. The child is created suspended and put into a job before it
// can run a single instruction, so nothing it starts escapes the deadline: at the deadline the
// whole job is ended, all but what the child started to break away from it. The job does not
// kill on close, so a child that ends on its own (or a launcher that exits) leaves what the
// child started running. Its standard streams are NUL.
#include <windows.h>

#include <cctype>
#include <vector>

#include "base/cmdline.h"
#include "base/process.h"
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
// process, so a handle of another run started meanwhile on another thread never leaks into it.
struct InheritList {
    std::vector<char> Storage;
    HANDLE Handles[1] = {};
};

LPPROC_THREAD_ATTRIBUTE_LIST makeInheritList(InheritList& list, HANDLE only) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    list.Storage.resize(size);
    auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.Storage.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) return nullptr;
    list.Handles[0] = only;
    if (!UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, list.Handles,
                                   sizeof list.Handles, nullptr, nullptr)) {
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

bool createSuspended(const std::string& program, const std::vector<std::string>& args,
                     HANDLE nul, PROCESS_INFORMATION& process) {
    std::optional<std::u16string> application = utf16(program);
    std::optional<std::u16string> line = utf16(buildCommandLine(program, args));
    if (!application || !line || !isFullPath(program)) return false;
    InheritList list;
    LPPROC_THREAD_ATTRIBUTE_LIST attributes = makeInheritList(list, nul);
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
    BOOL created = CreateProcessW(reinterpret_cast<LPCWSTR>(application->c_str()),
                                  reinterpret_cast<LPWSTR>(line->data()), nullptr, nullptr, TRUE,
                                  flags, nullptr, nullptr, &startup.StartupInfo, &process);
    DeleteProcThreadAttributeList(attributes);
    return created != 0;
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

// A program the script starts on purpose to outlive it (Steam, the game) asks to leave the job
// (CREATE_BREAKAWAY_FROM_JOB); without this limit that start fails. What stays is still ended.
void allowBreakaway(HANDLE job) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_BREAKAWAY_OK;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMS) {
    ULONGLONG start = GetTickCount64();
    ProcessResult result;
    OwnedHandle nul{openNullDevice()};
    if (nul.H == INVALID_HANDLE_VALUE) return result;
    PROCESS_INFORMATION process{};
    if (!createSuspended(program, args, nul.H, process)) return result;
    OwnedHandle processHandle{process.hProcess}, threadHandle{process.hThread};
    result.Started = true;
    // Without the job (none could be made, or this process sits in one that forbids it) the
    // deadline still ends the child itself.
    OwnedHandle job{CreateJobObjectW(nullptr, nullptr)};
    if (job.H != nullptr) allowBreakaway(job.H); // refused: the job still ends the whole tree
    if (job.H != nullptr && !AssignProcessToJobObject(job.H, process.hProcess)) {
        CloseHandle(job.H);
        job.H = nullptr;
    }
    ResumeThread(process.hThread);
    waitOrEnd(process, job.H, start, timeoutMS, result);
    return result;
}

std::string systemDirectory() {
    wchar_t buffer[MAX_PATH];
    UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    return utf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}
