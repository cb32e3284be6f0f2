// Launch, connect and the game folder, as the shell receives them.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings.h"
#include "base/shell.h"
#include "base/shell_host.h"
#include "base/state.h"
#include "servers/catalogue.h"
#include "steam/shell_actions.h"

namespace {

const MessageBoxCall handOverFailed{
    "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený prehliadač.",
    "Kavrin Game Launcher"};

struct ShellActionsTest : ::testing::Test {
    void SetUp() override {
        setShellOpenResult(ShellResult{true, 0, 0});
        takeShellOpens();
        takeMessageBoxes();
    }
    void TearDown() override {
        setShellOpenResult(ShellResult{true, 0, 0});
        setDetectedPaths("", "", "");
    }
};

TEST_F(ShellActionsTest, launchHandsTheGamesURI) {
    launchGame(gameCS16);
    launchGame(gameCS2);
    EXPECT_EQ(takeShellOpens(),
              (std::vector<std::string>{"steam://rungameid/10", "steam://rungameid/730"}));
    EXPECT_TRUE(takeMessageBoxes().empty());
}

TEST_F(ShellActionsTest, connectUsesTheHostNameAndPort) {
    ASSERT_NE(std::string(serverHost), std::string(serverIP)); // else the test could not tell
    connectServer(0);
    EXPECT_EQ(takeShellOpens(),
              std::vector<std::string>{"steam://connect/" + std::string(serverHost) + ":27015"});
    for (size_t i = 0; i < servers.size(); ++i) {
        connectServer(static_cast<int64_t>(i));
        EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"steam://connect/" + servers[i].Host +
                                                             ":" + std::to_string(servers[i].Port)});
    }
}

TEST_F(ShellActionsTest, connectOutsideTheCatalogueDoesNothing) {
    connectServer(-1);
    connectServer(static_cast<int64_t>(servers.size()));
    EXPECT_TRUE(takeShellOpens().empty());
    EXPECT_TRUE(takeMessageBoxes().empty());
}

TEST_F(ShellActionsTest, folderActionWithoutAFolderShowsItsBoxOnly) {
    setDetectedPaths("C:\\Steam", "", "C:\\Steam\\steamapps\\common\\Counter-Strike Global Offensive");
    openCS16Folder();
    EXPECT_TRUE(takeShellOpens().empty());
    EXPECT_EQ(takeMessageBoxes(),
              (std::vector<MessageBoxCall>{
                  {"Counter-Strike 1.6 priečinok nebol automaticky nájdený. Nainštaluj hru cez "
                   "Steam alebo slovenský Setup Kavrin.",
                   "Priečinok hry"}}));
}

TEST_F(ShellActionsTest, folderActionOpensTheGameFolder) {
    const std::string folder = "D:\\Hry\\Steam Library\\steamapps\\common\\Half-Life";
    setDetectedPaths("C:\\Steam", folder, "");
    openCS16Folder();
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{folder});
    EXPECT_TRUE(takeMessageBoxes().empty());
    // A folder that vanished since detection: the shell refuses, the failure box says so.
    setShellOpenResult(ShellResult{false, 2, 2}); // ERROR_FILE_NOT_FOUND, SE_ERR_FNF
    openCS16Folder();
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{folder});
    EXPECT_EQ(takeMessageBoxes(), std::vector<MessageBoxCall>{handOverFailed});
}

// Under Wine, a Linux player's game folder goes to the desktop's file manager, not to Wine's
// own file browser; a desktop that cannot take it, or a folder gone since detection (which
// winebrowser would not report), is the failure box.
TEST_F(ShellActionsTest, aNativeGameFolderOpensOnTheLinuxDesktop) {
    const std::string folder = std::filesystem::temp_directory_path().string(); // one that is there
    setDetectedPaths(DetectedPaths{"Z:\\home\\ana\\.local\\share\\Steam", folder, "", true, true});
    takeDesktopOpens();
    openCS16Folder();
    EXPECT_EQ(takeDesktopOpens(), std::vector<std::string>{folder});
    EXPECT_TRUE(takeShellOpens().empty());
    EXPECT_TRUE(takeMessageBoxes().empty());

    setDesktopOpenResult(false);
    openCS16Folder();
    setDesktopOpenResult(true);
    EXPECT_EQ(takeDesktopOpens(), std::vector<std::string>{folder});
    EXPECT_EQ(takeMessageBoxes(), std::vector<MessageBoxCall>{handOverFailed});

    setDetectedPaths(DetectedPaths{"Z:\\S", folder + "/gone since detection", "", true, true});
    openCS16Folder();
    EXPECT_TRUE(takeDesktopOpens().empty());
    EXPECT_TRUE(takeShellOpens().empty());
    EXPECT_EQ(takeMessageBoxes(), std::vector<MessageBoxCall>{handOverFailed});
}

} // namespace
