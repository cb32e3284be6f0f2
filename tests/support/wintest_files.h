// Files for the Windows-tier tests: a fresh folder per test (with spaces and brackets in its
// path, as under "Program Files (x86)"), the stand-in programs of this build, whole-file reads and writes.
#pragma once
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// <build>\standins\<name>, found from this test program at <build>\tests\<dir>\<test>.exe.
inline std::wstring standinPath(const std::wstring& name) {
    wchar_t self[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    for (int up = 0; up < 3; ++up) path = path.substr(0, path.find_last_of(L'\\'));
    return path + L"\\standins\\" + name;
}

// A new empty folder under "<temp>\kavrin <test program> (x86)", which the first call of each
// run empties, so logs of earlier runs never mix in.
inline std::wstring freshFolder() {
    static std::atomic<int> counter{0};
    static const std::filesystem::path root = [] {
        wchar_t temp[MAX_PATH], self[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::filesystem::path folder = std::filesystem::path(temp) /
            (L"kavrin " + std::filesystem::path(self).stem().wstring() + L" (x86)");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder, ignored);
        return folder;
    }();
    std::filesystem::path folder = root / (L"run " + std::to_wstring(counter++));
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder.wstring();
}

inline std::string readWholeFile(const std::wstring& path) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeWholeFile(const std::wstring& path, const std::string& text) {
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    out << text;
}

// Polls until path holds a line end (the writer appends whole lines); its text, or "".
inline std::string waitForLine(const std::wstring& path, int timeoutMS) {
    for (int waited = 0; waited < timeoutMS; waited += 50) {
        std::string text = readWholeFile(path);
        if (text.find('\n') != std::string::npos) return text;
        Sleep(50);
    }
    return "";
}
