// A delay-loaded library or function that cannot be had: a diagnostic line and a call that
// fails, never the delay-load helper's exception (0xC06D007E / 0xC06D007F) ending the process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/system_libraries_win.h"
#include "../support/debug_lines_win.h"

extern "C" int WINAPI kavrinAbsentFunction(int); // tests/base/delay_absent.def
extern "C" int WINAPI KavrinNoSuchExport(int);    // tests/base/delay_version.def

namespace {

bool anyLineHolds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(DelayLoadFailure, aMissingLibraryFailsItsCallsAndSaysSo) {
    catchDebugLines();
    takeDebugLines();
    SetLastError(0);
    EXPECT_EQ(kavrinAbsentFunction(7), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(kavrinAbsentFunction(8), 0) << "and again, bound for good";
    std::vector<std::string> said = takeDebugLines();
    EXPECT_TRUE(anyLineHolds(said, "kavrin: libraries: could not load kavrin_absent.dll from System32: "
                                   "ERROR_MOD_NOT_FOUND 126; its features fail"))
        << ::testing::PrintToString(said);
}

TEST(DelayLoadFailure, aMissingFunctionFailsItsCallsAndSaysSo) {
    catchDebugLines();
    takeDebugLines();
    EXPECT_EQ(KavrinNoSuchExport(7), 0);
    std::vector<std::string> said = takeDebugLines();
    EXPECT_TRUE(anyLineHolds(said, "kavrin: libraries: version.dll has no KavrinNoSuchExport: ERROR_PROC_NOT_FOUND "
                                   "127; its features fail"))
        << ::testing::PrintToString(said);
}

// A DLL beside the exe (a copy of version.dll under a name of its own) is what Windows' usual
// search finds first; the launcher's search never looks there.
TEST(SystemLibraries, aDllBesideTheExeIsNeverLoaded) {
    wchar_t exe[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
    std::wstring beside(exe);
    beside.resize(beside.find_last_of(L"\\/") + 1);
    beside += L"kavrin_beside.dll";
    wchar_t system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    ASSERT_TRUE(CopyFileW((std::wstring(system) + L"\\version.dll").c_str(), beside.c_str(), FALSE));

    HMODULE usual = LoadLibraryExW(L"kavrin_beside.dll", nullptr, 0);
    EXPECT_NE(usual, nullptr) << "the usual search finds the DLL beside the exe";
    if (usual != nullptr) FreeLibrary(usual);
    EXPECT_EQ(loadSystemLibrary(L"kavrin_beside.dll"), nullptr);
    EXPECT_NE(loadSystemLibrary(L"oleacc.dll"), nullptr);

    searchSystemLibrariesOnly(); // from here on, for this whole process
    EXPECT_EQ(LoadLibraryW(L"kavrin_beside.dll"), nullptr) << "plain LoadLibrary, as the delay-load helper calls it";
    EXPECT_TRUE(systemLibraryReady(SystemLibrary::WinHttp));
    EXPECT_TRUE(systemLibraryReady(SystemLibrary::Ws2_32));
    EXPECT_TRUE(systemLibraryReady(SystemLibrary::Shell32));
    DeleteFileW(beside.c_str());
}

} // namespace
