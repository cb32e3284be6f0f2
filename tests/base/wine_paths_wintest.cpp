// Wine's own mapping of Unix paths, as the launcher asks for it under Wine (this tier runs only
// there): the player's Unix home, and the DOS path of a Unix folder, letters outside ASCII and
// spaces included, and of one that is not there.
#include <windows.h>

#include <gtest/gtest.h>

#include "../support/wintest_text.h"
#include "base/wine.h"
#include "base/wine_paths.h"

namespace {

bool isFolder(const std::string& dosPath) {
    const DWORD attributes = GetFileAttributesW(widen(dosPath).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

TEST(WinePaths, theHomeIsWinesAndMapsToAFolder) {
    ASSERT_TRUE(runningUnderWine());
    const std::string home = wineUnixHome();
    ASSERT_TRUE(home.starts_with('/')) << home;
    const std::optional<std::string> dos = wineDosPath(home);
    ASSERT_TRUE(dos.has_value());
    EXPECT_TRUE(isFolder(*dos)) << *dos;
}

// Without WINEHOMEDIR, the Unix path of the user's profile folder.
TEST(WinePaths, withoutWineHomeDirTheProfilesUnixPath) {
    wchar_t saved[4096];
    const DWORD length = GetEnvironmentVariableW(L"WINEHOMEDIR", saved, 4096);
    ASSERT_GT(length, 0u);
    SetEnvironmentVariableW(L"WINEHOMEDIR", nullptr);
    const std::string home = wineUnixHome();
    SetEnvironmentVariableW(L"WINEHOMEDIR", saved);
    wchar_t profile[4096];
    ASSERT_GT(GetEnvironmentVariableW(L"USERPROFILE", profile, 4096), 0u);
    ASSERT_TRUE(home.starts_with('/')) << home;
    EXPECT_EQ(wineDosPath(home), narrow(profile));
}

TEST(WinePaths, aUnixFolderBecomesWinesDosPath) {
    const std::string unixRoot = "/tmp/kavrin wine paths " + std::to_string(GetCurrentProcessId());
    const std::string dosRoot = "Z:\\tmp\\kavrin wine paths " + std::to_string(GetCurrentProcessId());
    const std::string folder = "Steam \xC4\xBE" "ubo \xD0\x96";
    ASSERT_TRUE(CreateDirectoryW(widen(dosRoot).c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(widen(dosRoot + "\\" + folder).c_str(), nullptr));
    EXPECT_EQ(wineDosPath(unixRoot + "/" + folder), dosRoot + "\\" + folder);
    EXPECT_EQ(wineDosPath(unixRoot + "/missing"), dosRoot + "\\missing"); // mapped, nothing to resolve
    RemoveDirectoryW(widen(dosRoot + "\\" + folder).c_str());
    RemoveDirectoryW(widen(dosRoot).c_str());
}

} // namespace
