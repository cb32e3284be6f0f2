// The shell hand-over under Wine: a steam:// handler registered in HKCR (the recorder stand-in)
// receives exactly the URI; unknown schemes and missing paths come back as failures.
#include <gtest/gtest.h>

#include "../support/wintest_files.h"
#include "../support/wintest_text.h"
#include "base/shell.h"

namespace {

bool setDefaultValue(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
        return false;
    }
    LONG status = RegSetValueExW(handle, name.empty() ? nullptr : name.c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

// The prefix may already hold a steam: handler (the end-to-end tests register one): it is put
// back afterwards.
struct SteamHandlerTest : ::testing::Test {
    std::wstring Folder = freshFolder();
    std::wstring Recorder = Folder + L"\\recorder.exe";
    bool HadHandler = false;
    std::wstring PreviousCommand;

    void SetUp() override {
        wchar_t previous[2048];
        DWORD size = sizeof previous;
        HadHandler = RegGetValueW(HKEY_CLASSES_ROOT, L"steam\\shell\\open\\command", nullptr,
                                  RRF_RT_REG_SZ, nullptr, previous, &size) == ERROR_SUCCESS;
        if (HadHandler) PreviousCommand = previous;
        ASSERT_TRUE(CopyFileW(standinPath(L"recorder.exe").c_str(), Recorder.c_str(), FALSE));
        ASSERT_TRUE(setDefaultValue(L"steam", L"", L"URL:steam protocol"));
        ASSERT_TRUE(setDefaultValue(L"steam", L"URL Protocol", L""));
        ASSERT_TRUE(setDefaultValue(L"steam\\shell\\open\\command", L"",
                                    L"\"" + Recorder + L"\" \"%1\""));
    }
    void TearDown() override {
        if (HadHandler) {
            setDefaultValue(L"steam\\shell\\open\\command", L"", PreviousCommand);
        } else {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, L"steam");
        }
    }
};

TEST_F(SteamHandlerTest, connectURIReachesTheHandlerExactly) {
    const std::string uri = "steam://connect/localhost:27015";
    int result = shellOpen(uri);
    EXPECT_GT(result, 32);
    EXPECT_EQ(waitForLine(Recorder + L".log", 10000), uri + "\n");
}

TEST(ShellWin, refusedTargetsComeBackAs32OrLess) {
    struct Case {
        std::string Target;
        int Expected;
    };
    const Case cases[] = {
        {"kavrinnosuchscheme://connect/localhost:27015", 31}, // no handler for the scheme
        {narrow(freshFolder()) + "\\missing", 2},               // no such file or folder
        {std::string("steam://a\0b", 11), 0},                  // refused before the shell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shellOpen(c.Target), c.Expected) << c.Target;
    }
}

} // namespace
