// The launcher's end while threads still work: under Wine the CRT's exit spins for ever now and
// then (about one end in seven with busy threads); ending the process itself never does.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

std::wstring besideThisTest(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + name;
}

// Runs the program; its exit code, or -1 when it has not ended within 5 s (then it is ended).
long long endsWith(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return -2;
    }
    long long result = -1;
    if (WaitForSingleObject(process.hProcess, 5000) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result = code;
    } else {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

TEST(ProcessEnd, EndsAtOnceWhileThreadsAllocate) {
    const std::wstring program = besideThisTest(L"busy_exit.exe");
    for (int run = 0; run < 40; ++run) {
        ASSERT_EQ(endsWith(program), 0) << "run " << run << " (-1: still running after 5 s)";
    }
}

} // namespace
