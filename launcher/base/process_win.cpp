// Win32 twin of the process runner. The child is created suspended and put into a job that
// kills everything in it when its last handle closes, before it can run a single instruction,
// so nothing it starts can escape the deadline. Its standard streams are NUL, or a pipe for
// standard output that a separate thread drains (a chatty child never blocks on a full pipe).
#include <windows.h>

#include <cctype>
#include <thread>
#include <vector>

#include "base/win.h"
#include "cmdline.h"
#include "process.h"

namespace {

// Closes a kernel handle when the scope ends.
struct OwnedHandle {
    HANDLE H = nullptr;
    ~OwnedHandle() {
        if (H != nullptr && H != INVALID_HANDLE_VALUE) CloseHandle(H);
    }
};

HANDLE createKillOnCloseJob() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

HANDLE openNullDevice() {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       &inheritable, OPEN_EXISTING, 0, nullptr);
}

// An anonymous pipe whose write end alone is inheritable.
bool createOutputPipe(HANDLE& readEnd, HANDLE& writeEnd) {
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return false;
    return SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0) != 0;
}

void drainPipe(HANDLE pipe, std::string* output) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        output->append(buffer, got);
    }
}

// The child inherits exactly the handles in the list, not every inheritable handle of this
// process, so a pipe end of another run started meanwhile on another thread never leaks into
// it (which would keep that pipe open and its reader waiting).
struct InheritList {
    std::vector<char> Storage;
    HANDLE Handles[2] = {};
};

LPPROC_THREAD_ATTRIBUTE_LIST makeInheritList(InheritList& list, HANDLE a, HANDLE b) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    list.Storage.resize(size);
    auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.Storage.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) return nullptr;
    list.Handles[0] = a;
    list.Handles[1] = b;
    SIZE_T count = a == b ? 1 : 2;
    if (!UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, list.Handles,
                                   count * sizeof(HANDLE), nullptr, nullptr)) {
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
                     HANDLE nul, HANDLE out, PROCESS_INFORMATION& process) {
    std::optional<std::u16string> application = utf16(program);
    std::optional<std::u16string> line = utf16(buildCommandLine(program, args));
    if (!application || !line || !isFullPath(program)) return false;
    InheritList list;
    LPPROC_THREAD_ATTRIBUTE_LIST attributes = makeInheritList(list, nul, out);
    if (attributes == nullptr) return false;
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = nul;
    startup.StartupInfo.hStdOutput = out;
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
void waitOrKill(const PROCESS_INFORMATION& process, HANDLE job, ULONGLONG start, int timeoutMS,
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

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         int timeoutMS, bool captureOutput) {
    ULONGLONG start = GetTickCount64();
    ProcessResult result;
    OwnedHandle job{createKillOnCloseJob()};
    OwnedHandle nul{openNullDevice()};
    OwnedHandle outRead, outWrite;
    if (nul.H == INVALID_HANDLE_VALUE) return result;
    if (captureOutput && !createOutputPipe(outRead.H, outWrite.H)) return result;
    PROCESS_INFORMATION process{};
    if (!createSuspended(program, args, nul.H, captureOutput ? outWrite.H : nul.H, process)) {
        return result;
    }
    OwnedHandle processHandle{process.hProcess}, threadHandle{process.hThread};
    result.Started = true;
    // Without the job (none could be made, or this process sits in one that forbids it) the
    // deadline still ends the child itself.
    if (job.H != nullptr && !AssignProcessToJobObject(job.H, process.hProcess)) {
        CloseHandle(job.H);
        job.H = nullptr;
    }
    // Only the child may hold the write end now, so the reader sees the end of the pipe
    // when the child's tree is gone.
    if (outWrite.H != nullptr) {
        CloseHandle(outWrite.H);
        outWrite.H = nullptr;
    }
    std::thread reader;
    if (captureOutput) reader = std::thread(drainPipe, outRead.H, &result.Output);
    ResumeThread(process.hThread);
    waitOrKill(process, job.H, start, timeoutMS, result);
    // Closing the kill-on-close job ends whatever the child left running.
    if (job.H != nullptr) {
        CloseHandle(job.H);
        job.H = nullptr;
    }
    if (reader.joinable()) reader.join();
    return result;
}

std::string systemDirectory() {
    wchar_t buffer[MAX_PATH];
    UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    return utf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), length));
}
