#include <gtest/gtest.h>

#include "app/state.h"
#include "servers/catalogue.h"
#include "settings.h"
#include "steam/shell.h"
#include "steam/shell_host.h"

namespace {

const MessageBoxCall handOverFailed{
    "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený prehliadač.",
    "Kavrin Game Launcher"};

struct ShellTest : ::testing::Test {
    void SetUp() override {
        setShellOpenResult(42);
        takeShellOpens();
        takeMessageBoxes();
    }
    void TearDown() override {
        selectedGame = gameCS16;
        setShellOpenResult(42);
        setDetectedPaths("", "", "");
    }
};

TEST_F(ShellTest, launchHandsTheSelectedGamesURI) {
    selectedGame = gameCS16;
    launchSelectedGame();
    selectedGame = gameCS2;
    launchSelectedGame();
    EXPECT_EQ(takeShellOpens(),
              (std::vector<std::string>{"steam://rungameid/10", "steam://rungameid/730"}));
    EXPECT_TRUE(takeMessageBoxes().empty());
}

TEST_F(ShellTest, connectUsesTheHostNameAndPort) {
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

TEST_F(ShellTest, connectOutsideTheCatalogueDoesNothing) {
    connectServer(-1);
    connectServer(static_cast<int64_t>(servers.size()));
    EXPECT_TRUE(takeShellOpens().empty());
    EXPECT_TRUE(takeMessageBoxes().empty());
}

TEST_F(ShellTest, resultOf32OrLessShowsTheHandOverFailureBox) {
    struct Case {
        int Result;
        bool Box;
    };
    const Case cases[] = {{0, true}, {2, true}, {31, true}, {32, true}, {-5, true},
                          {33, false}, {42, false}};
    for (const Case& c : cases) {
        setShellOpenResult(c.Result);
        openURI("https://localhost:8443/");
        EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"https://localhost:8443/"}) << c.Result;
        std::vector<MessageBoxCall> expected;
        if (c.Box) expected.push_back(handOverFailed);
        EXPECT_EQ(takeMessageBoxes(), expected) << c.Result;
    }
}

TEST_F(ShellTest, folderActionWithoutAFolderShowsItsBoxOnly) {
    setDetectedPaths("C:\\Steam", "", "C:\\Steam\\steamapps\\common\\Counter-Strike Global Offensive");
    openCS16Folder();
    EXPECT_TRUE(takeShellOpens().empty());
    EXPECT_EQ(takeMessageBoxes(),
              (std::vector<MessageBoxCall>{
                  {"Counter-Strike 1.6 priečinok nebol automaticky nájdený. Nainštaluj hru cez "
                   "Steam alebo slovenský Setup Kavrin.",
                   "Priečinok hry"}}));
}

TEST_F(ShellTest, folderActionOpensTheGameFolder) {
    const std::string folder = "D:\\Hry\\Steam Library\\steamapps\\common\\Half-Life";
    setDetectedPaths("C:\\Steam", folder, "");
    openCS16Folder();
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{folder});
    EXPECT_TRUE(takeMessageBoxes().empty());
    // A folder that vanished since detection: the shell refuses, the failure box says so.
    setShellOpenResult(2);
    openCS16Folder();
    EXPECT_EQ(takeShellOpens(), std::vector<std::string>{folder});
    EXPECT_EQ(takeMessageBoxes(), std::vector<MessageBoxCall>{handOverFailed});
}

TEST_F(ShellTest, msgBoxPassesTextThenTitle) {
    msgBox("telo", "nadpis");
    EXPECT_EQ(takeMessageBoxes(), (std::vector<MessageBoxCall>{{"telo", "nadpis"}}));
}

} // namespace
