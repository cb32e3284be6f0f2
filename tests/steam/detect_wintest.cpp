// Detection with the real Win32 operations: the registry read in UTF-16, files under a temporary
// Steam stand-in whose folder holds letters outside ASCII, and the detection thread posting to a
// real window.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/state.h"
#include "base/win.h"
#include "steam/detect.h"
#include "base/paths.h"
#include "../support/vdf_writer.h"
#include "../support/wintest_text.h"
#include "../support/wintest_window.h"

namespace {

constexpr const wchar_t* steamKey = L"Software\\Valve\\Steam";

std::wstring wide(const std::string& text) {
    return reinterpret_cast<const wchar_t*>(utf16(text)->c_str());
}

std::string tempFolder() {
    wchar_t buffer[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, buffer);
    return cleanPath(narrow(std::wstring_view(buffer, length)));
}

void makeFolders(const std::string& path) {
    for (size_t i = path.find('\\', 3); ; i = path.find('\\', i + 1)) {
        CreateDirectoryW(wide(path.substr(0, i)).c_str(), nullptr);
        if (i == std::string::npos) return;
    }
}

void writeFile(const std::string& path, const std::string& bytes) {
    makeFolders(path.substr(0, path.rfind('\\')));
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

void removeTree(const std::string& path) {
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(wide(path + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = narrow(entry.cFileName);
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(child);
            } else {
                DeleteFileW(wide(child).c_str());
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(wide(path).c_str());
}

// HKCU SteamPath, or nothing when unset.
std::optional<std::wstring> readSteamPath() {
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_CURRENT_USER, steamKey, L"SteamPath", RRF_RT_REG_SZ, nullptr, buffer,
                     &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(buffer);
}

void writeSteamPath(const std::optional<std::wstring>& value, DWORD type = REG_SZ) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, steamKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    if (value) {
        RegSetValueExW(key, L"SteamPath", 0, type, reinterpret_cast<const BYTE*>(value->c_str()),
                       static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
    } else {
        RegDeleteValueW(key, L"SteamPath");
    }
    RegCloseKey(key);
}

// HKLM's InstallPath, as Steam's installer writes it (the folder as chosen, backslashes), or
// nothing when unset; and a writer that puts back what was there.
constexpr const wchar_t* machineSteamKey = L"SOFTWARE\\WOW6432Node\\Valve\\Steam";

std::optional<std::wstring> readInstallPath() {
    wchar_t buffer[1024];
    DWORD size = sizeof buffer;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, machineSteamKey, L"InstallPath", RRF_RT_REG_SZ, nullptr,
                     buffer, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::wstring(buffer);
}

void writeInstallPath(const std::optional<std::wstring>& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, machineSteamKey, 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    if (value) {
        RegSetValueExW(key, L"InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(value->c_str()),
                       static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
    } else {
        RegDeleteValueW(key, L"InstallPath");
    }
    RegCloseKey(key);
}

// A Steam folder and a second library under the temporary folder, in a folder whose name holds
// ľ, š and a Cyrillic letter, and HKCU SteamPath naming the Steam folder as Steam writes it
// (lower case, forward slashes). Restored afterwards.
struct SteamStandIn : ::testing::Test {
    std::string Root;
    std::string Steam;
    std::string Library;
    std::string RegistryValue;
    std::optional<std::wstring> SavedSteamPath;

    void SetUp() override {
        Root = tempFolder() + "\\kavrin-\xC4\xBE" "ubo-\xC5\xA1team-\xD0\x96-" +
               std::to_string(GetCurrentProcessId());
        Steam = Root + "\\Steam Client";
        Library = Root + "\\Steam Library 2";
        writeFile(Steam + "\\steam.exe", "");
        writeFile(Steam + "\\steamapps\\libraryfolders.vdf", libraryfoldersVdf({Steam, Library}));
        writeFile(Library + "\\steamapps\\common\\Half-Life\\hl.exe", "");
        writeFile(Steam + "\\steamapps\\common\\Counter-Strike Global Offensive\\game\\bin\\win64\\cs2.exe", "");
        RegistryValue = Steam;
        std::replace(RegistryValue.begin(), RegistryValue.end(), '\\', '/');
        std::transform(RegistryValue.begin(), RegistryValue.end(), RegistryValue.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        SavedSteamPath = readSteamPath();
        writeSteamPath(wide(RegistryValue));
    }

    void TearDown() override {
        writeSteamPath(SavedSteamPath);
        removeTree(Root);
    }

    // A Steam laid into the fixed folders of this prefix would rightly win over the stand-in.
    bool fixedSteamPresent() const {
        DetectOps ops = platformDetectOps();
        return ops.PathExists("C:\\Program Files (x86)\\Steam\\steam.exe") ||
               ops.PathExists("C:\\Program Files\\Steam\\steam.exe");
    }

    void expectStandInFound(const DetectedPaths& found) const {
        std::string registrySteam = cleanPath(RegistryValue);
        EXPECT_EQ(found.Steam, registrySteam);
        EXPECT_EQ(found.CS16, Library + "\\steamapps\\common\\Half-Life");
        EXPECT_EQ(found.CS2, registrySteam + "\\steamapps\\common\\Counter-Strike Global Offensive");
    }
};

// Read through the API in UTF-16, the value arrives exactly (reg.exe's console output would
// turn ľ into l); REG_EXPAND_SZ is expanded; a missing value or key gives nothing.
TEST_F(SteamStandIn, registryTextReadsTheValueExactly) {
    DetectOps ops = platformDetectOps();
    EXPECT_EQ(ops.RegistryText("HKCU\\Software\\Valve\\Steam", "SteamPath"), RegistryValue);
    EXPECT_EQ(ops.RegistryText("HKCU\\Software\\Valve\\Steam", "NoSuchValue"), std::nullopt);
    EXPECT_EQ(ops.RegistryText("HKCU\\Software\\NoSuchKey", "SteamPath"), std::nullopt);
    EXPECT_EQ(ops.RegistryText("HKXX\\Software\\Valve\\Steam", "SteamPath"), std::nullopt);

    SetEnvironmentVariableW(L"KAVRIN_REG_TEST", L"D:\\Hry");
    writeSteamPath(std::wstring(L"%KAVRIN_REG_TEST%\\\u0161team"), REG_EXPAND_SZ);
    EXPECT_EQ(ops.RegistryText("HKCU\\Software\\Valve\\Steam", "SteamPath"),
              "D:\\Hry\\\xC5\xA1team");
    SetEnvironmentVariableW(L"KAVRIN_REG_TEST", nullptr);
}

TEST_F(SteamStandIn, detectionFindsSteamAndBothGames) {
    ASSERT_FALSE(fixedSteamPresent()) << "the build's prefix has a Steam in Program Files";
    expectStandInFound(detectSteam(platformDetectOps()));
}

// A Windows user who has never run Steam has no SteamPath of their own: the machine-wide
// InstallPath that the installer wrote finds the same Steam and games.
TEST_F(SteamStandIn, detectionFindsSteamThroughTheMachinesInstallPathAlone) {
    ASSERT_FALSE(fixedSteamPresent()) << "the build's prefix has a Steam in Program Files";
    const std::optional<std::wstring> savedInstallPath = readInstallPath();
    writeSteamPath(std::nullopt);
    writeInstallPath(wide(Steam));
    DetectOps ops = platformDetectOps();
    EXPECT_EQ(ops.RegistryText("HKLM\\SOFTWARE\\WOW6432Node\\Valve\\Steam", "InstallPath"), Steam);
    DetectedPaths found = detectSteam(ops);
    writeInstallPath(savedInstallPath);
    EXPECT_EQ(found.Steam, Steam);
    EXPECT_EQ(found.CS16, Library + "\\steamapps\\common\\Half-Life");
    EXPECT_EQ(found.CS2, Steam + "\\steamapps\\common\\Counter-Strike Global Offensive");
}

TEST_F(SteamStandIn, theThreadStoresThePathsThenPostsToTheWindow) {
    ASSERT_FALSE(fixedSteamPresent()) << "the build's prefix has a Steam in Program Files";
    setDetectedPaths("", "", "");
    HWND window = openPostTarget();
    ASSERT_NE(window, nullptr);
    startDetectSteam();
    const bool posted = postedWithin(window, msgDetectDone, 10000);
    closePostTarget(window);
    ASSERT_TRUE(posted);
    expectStandInFound(getDetectedPaths());
}

struct RealOps : ::testing::Test {
    std::string Root = tempFolder() + "\\kavrin-ops-" + std::to_string(GetCurrentProcessId());
    void TearDown() override { removeTree(Root); }
};

TEST_F(RealOps, environmentIsUTF8AndEmptyWhenUnset) {
    DetectOps ops = platformDetectOps();
    std::string value = "C:\\Hry\\\xC5\xA0team " + std::string(300, 'x'); // beyond the first buffer
    SetEnvironmentVariableW(L"KAVRIN_DETECT_TEST", wide(value).c_str());
    EXPECT_EQ(ops.Environment("KAVRIN_DETECT_TEST"), value);
    SetEnvironmentVariableW(L"KAVRIN_DETECT_TEST", nullptr);
    EXPECT_EQ(ops.Environment("KAVRIN_DETECT_TEST"), "");
    EXPECT_FALSE(ops.Environment("ProgramFiles").empty());
}

TEST_F(RealOps, filesAreReadWholeAndAnythingThatExistsCounts) {
    DetectOps ops = platformDetectOps();
    std::string bytes("a\0b\r\n\xFF", 6);
    bytes += std::string(40000, 'z'); // more than one read
    std::string file = Root + "\\\xC5\xA0team\\libraryfolders.vdf";
    writeFile(file, bytes);
    EXPECT_EQ(ops.ReadFile(file), bytes);
    EXPECT_EQ(ops.ReadFile(Root + "\\missing.vdf"), std::nullopt);
    EXPECT_EQ(ops.ReadFile(Root), std::nullopt); // a folder is no file
    EXPECT_TRUE(ops.PathExists(file));
    EXPECT_TRUE(ops.PathExists(Root + "\\\xC5\xA0TEAM"));
    EXPECT_FALSE(ops.PathExists(Root + "\\missing"));
}

} // namespace
