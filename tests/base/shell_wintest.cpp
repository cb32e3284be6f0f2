// The shell hand-over under Wine: a steam:// handler registered in HKCR (the recorder stand-in)
// receives exactly the URI; unknown schemes and missing paths come back as refusals, with no
// dialog of the shell's own.
#include <gtest/gtest.h>

#include <vector>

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
    EXPECT_EQ(shellOpen(uri), (ShellResult{true, 0, 0}));
    EXPECT_EQ(waitForLine(Recorder + L".log", 10000), uri + "\n");
}

// The titles of this process's visible top-level windows (a dialog the shell showed).
BOOL CALLBACK addOwnWindow(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) {
        wchar_t title[256] = {};
        GetWindowTextW(window, title, 256);
        reinterpret_cast<std::vector<std::pair<HWND, std::string>>*>(found)->push_back({window, narrow(title)});
    }
    return TRUE;
}

std::vector<std::pair<HWND, std::string>> ownWindows() {
    std::vector<std::pair<HWND, std::string>> found;
    EnumWindows(addOwnWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// A refusal comes back as a value, with no dialog of the shell's own (Wine, like Windows, shows
// one unless SEE_MASK_FLAG_NO_UI asks it not to): the hand-over runs on a thread of its own, and
// a dialog it shows instead of returning is named, then closed so the test can end.
ShellResult openWithoutDialogs(const std::string& target, std::vector<std::string>& dialogs) {
    struct Call {
        std::string Target;
        ShellResult Result;
    } call{target, {}};
    HANDLE thread = CreateThread(nullptr, 0, [](void* c) -> DWORD {
        auto* asked = static_cast<Call*>(c);
        asked->Result = shellOpen(asked->Target);
        return 0;
    }, &call, 0, nullptr);
    EXPECT_NE(thread, nullptr);
    while (WaitForSingleObject(thread, 3000) == WAIT_TIMEOUT) {
        for (const auto& [window, title] : ownWindows()) {
            dialogs.push_back(title);
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        }
    }
    CloseHandle(thread);
    return call.Result;
}

TEST(ShellWin, refusalsComeBackAsValuesWithoutADialog) {
    struct Case {
        std::string Target;
        int Code;       // hInstApp: SE_ERR_*
        uint32_t Error; // GetLastError: 0 where Wine's differs from Windows' (any is taken)
    };
    const Case cases[] = {
        // No handler: Windows says ERROR_NO_ASSOCIATION, Wine 8 ERROR_PATH_NOT_FOUND.
        {"kavrinnosuchscheme://connect/localhost:27015", 31, 0},
        {narrow(freshFolder()) + "\\missing", 2, ERROR_FILE_NOT_FOUND},
        {std::string("steam://a\0b", 11), 0, ERROR_INVALID_PARAMETER}, // refused before the shell
    };
    for (const Case& c : cases) {
        std::vector<std::string> dialogs;
        const ShellResult result = openWithoutDialogs(c.Target, dialogs);
        EXPECT_FALSE(result.Succeeded) << c.Target;
        EXPECT_EQ(result.Code, c.Code) << c.Target;
        if (c.Error != 0) {
            EXPECT_EQ(result.Error, c.Error) << c.Target;
        }
        EXPECT_NE(result.Error, 0u) << c.Target;
        EXPECT_EQ(dialogs, std::vector<std::string>{}) << c.Target;
    }
}

} // namespace
