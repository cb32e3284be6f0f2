// Stand-in powershell.exe for the tests. The end-to-end tests copy it into the Wine prefix at
// C:\windows\system32\WindowsPowerShell\v1.0\powershell.exe (Wine's own is a stub that exits 0);
// process tests run copies of it from folders of their own.
//
// Every run appends its arguments, as CommandLineToArgvW splits them, one per line, and then
// the line "----" to <exe path>.log (UTF-8). It then follows <exe folder>\standin.cfg, one
// directive per line, in order (no file, or its end: exit status 0):
//   exit N       end with exit status N
//   sleep S      wait S seconds (fractions allowed: "sleep 0.5")
//   print TEXT   write TEXT and CRLF to standard output
//   flood N      write N bytes "x" to standard output, in 4 KiB writes
//   streams      append one line per standard stream to the log: "stdin char noconsole eof",
//                i.e. the stream, its file type (char, disk, pipe, unknown or none), whether it
//                is a console, and for stdin what a one-byte read gives (eof, data or error)
//   signal H     SetEvent on handle value H (decimal): a test hands an inheritable event it
//                did not mean the child to get, and sees whether the child could set it
//   spawn        start a copy of itself that only sleeps 60 s (it logs nothing), and append
//                "grandchild <process id>" to the log: a test can then check whether the copy
//                lives on or died with the tree
//   spawn-breakaway   the same, started with CREATE_BREAKAWAY_FROM_JOB (as a script may start
//                Steam or the game to outlive it); "grandchild failed <error>" when refused
//   note TEXT    append TEXT and a line feed to the log (e.g. to show a run got that far)
//   cwd          append "cwd <current folder>" to the log: the folder it was started in
#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/utf16.h"

namespace {

std::wstring selfPath() {
    wchar_t self[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    return std::wstring(self, length);
}

std::wstring folderOf(const std::wstring& path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

std::string narrow(const wchar_t* text) {
    return utf8(reinterpret_cast<const char16_t*>(text));
}

void appendLog(const std::string& text) {
    FILE* f = _wfopen((selfPath() + L".log").c_str(), L"ab");
    if (f == nullptr) return;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
}

void logArguments() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string text;
    for (int i = 1; args != nullptr && i < count; ++i) text += narrow(args[i]) + "\n";
    LocalFree(args);
    appendLog(text + "----\n");
}

const char* fileTypeName(HANDLE stream) {
    if (stream == nullptr || stream == INVALID_HANDLE_VALUE) return "none";
    switch (GetFileType(stream)) {
    case FILE_TYPE_CHAR: return "char";
    case FILE_TYPE_DISK: return "disk";
    case FILE_TYPE_PIPE: return "pipe";
    default: return "unknown";
    }
}

std::string describeStream(const char* name, DWORD which) {
    HANDLE stream = GetStdHandle(which);
    DWORD mode = 0;
    std::string line = std::string(name) + " " + fileTypeName(stream) + " " +
                       (GetConsoleMode(stream, &mode) ? "console" : "noconsole");
    if (which == STD_INPUT_HANDLE) {
        char byte = 0;
        DWORD got = 0;
        BOOL read = ReadFile(stream, &byte, 1, &got, nullptr);
        line += !read ? " error" : got == 0 ? " eof" : " data";
    }
    return line + "\n";
}

void writeOut(const std::string& text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
              &written, nullptr);
}

void flood(long long count) {
    std::string block(4096, 'x');
    for (long long left = count; left > 0; left -= static_cast<long long>(block.size())) {
        writeOut(left < static_cast<long long>(block.size()) ? block.substr(0, left) : block);
    }
}

void spawnGrandchild(DWORD flags) {
    std::wstring line = L"\"" + selfPath() + L"\" --grandchild";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(selfPath().c_str(), line.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW | flags, nullptr, nullptr, &startup, &process)) {
        appendLog("grandchild failed " + std::to_string(GetLastError()) + "\n");
        return;
    }
    appendLog("grandchild " + std::to_string(process.dwProcessId) + "\n");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// Runs one directive; returns false when the run ends here (exitCode is then set).
bool follow(const std::string& line, int& exitCode) {
    size_t space = line.find(' ');
    std::string word = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "exit") {
        exitCode = std::atoi(rest.c_str());
        return false;
    }
    if (word == "sleep") Sleep(static_cast<DWORD>(std::atof(rest.c_str()) * 1000));
    if (word == "print") writeOut(rest + "\r\n");
    if (word == "flood") flood(std::atoll(rest.c_str()));
    if (word == "spawn") spawnGrandchild(0);
    if (word == "spawn-breakaway") spawnGrandchild(CREATE_BREAKAWAY_FROM_JOB);
    if (word == "note") appendLog(rest + "\n");
    if (word == "cwd") {
        wchar_t folder[MAX_PATH];
        DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
        appendLog("cwd " + narrow(std::wstring(folder, length < MAX_PATH ? length : 0).c_str()) + "\n");
    }
    if (word == "signal") {
        SetEvent(reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::atoll(rest.c_str()))));
    }
    if (word == "streams") {
        appendLog(describeStream("stdin", STD_INPUT_HANDLE) +
                  describeStream("stdout", STD_OUTPUT_HANDLE) +
                  describeStream("stderr", STD_ERROR_HANDLE));
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wstring(argv[1]) == L"--grandchild") {
        Sleep(60000);
        return 0;
    }
    logArguments();
    std::ifstream config(std::filesystem::path(folderOf(selfPath()) + L"\\standin.cfg"));
    std::string line;
    int exitCode = 0;
    while (std::getline(config, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!follow(line, exitCode)) break;
    }
    return exitCode;
}
