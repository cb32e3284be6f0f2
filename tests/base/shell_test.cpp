// The shell hand-over and the message box: what reaches the shell, and the failure box.
#include <gtest/gtest.h>

#include "base/shell.h"
#include "base/shell_wine.h"
#include "base/wine_host.h"
#include "base/diagnostics_host.h"
#include "base/shell_host.h"

namespace {

const MessageBoxCall handOverFailed{
    "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený prehliadač.",
    "Kavrin Game Launcher"};

const ShellResult accepted{true, 0, 0};

struct ShellTest : ::testing::Test {
    void SetUp() override {
        setShellOpenResult(accepted);
        takeShellOpens();
        takeMessageBoxes();
        takeDiagnosticLines();
        takeDesktopOpens();
    }
    void TearDown() override { setShellOpenResult(accepted); }
};

// Every refusal, whatever its cause, shows the one failure box and says why in a line; an
// accepted hand-over shows and says nothing.
TEST_F(ShellTest, aRefusalShowsTheHandOverFailureBoxAndSaysWhy) {
    struct Case {
        ShellResult Result;
        std::string Said; // empty: no line
    };
    const Case cases[] = {
        {{false, 1155, 31}, "ERROR_NO_ASSOCIATION 1155, SE_ERR 31"},
        {{false, 2, 2}, "ERROR_FILE_NOT_FOUND 2, SE_ERR 2"},
        {{false, 1223, 5}, "ERROR_CANCELLED 1223, SE_ERR 5"},
        {{false, 87, 0}, "ERROR_INVALID_PARAMETER 87, SE_ERR 0"},
        {{false, 0, 42}, "error 0, SE_ERR 42"}, // refused is refused, whatever hInstApp says
        {accepted, ""},
    };
    for (const Case& c : cases) {
        setShellOpenResult(c.Result);
        openURI("https://localhost:8443/");
        EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"https://localhost:8443/"}) << c.Said;
        std::vector<MessageBoxCall> boxes;
        std::vector<std::string> said;
        if (!c.Said.empty()) {
            boxes.push_back(handOverFailed);
            said.push_back("kavrin: shell: the shell refused https://localhost:8443/: " + c.Said);
        }
        EXPECT_EQ(takeMessageBoxes(), boxes) << c.Said;
        EXPECT_EQ(takeDiagnosticLines(), said) << c.Said;
    }
}

// Under Wine, a steam:// address that nothing in the prefix handles goes on to the Linux
// desktop (a Linux player's native Steam), exactly as given; every other refusal, and every
// refusal on Windows, is the failure box; a desktop that refuses it too is the box as well.
TEST_F(ShellTest, underWineAnUnhandledSteamAddressGoesToTheLinuxDesktop) {
    const ShellResult noHandler{false, 3, 31}; // Wine 8's error with SE_ERR_NOASSOC
    struct Case {
        std::string Target;
        ShellResult Refused;
        bool UnderWine;
        bool DesktopOpens;
        bool ToDesktop;
        bool Box;
    };
    const Case cases[] = {
        {"steam://rungameid/10", noHandler, true, true, true, false},
        {"steam://connect/localhost:27015", noHandler, true, true, true, false},
        {"STEAM://rungameid/730", noHandler, true, true, true, false},
        {"steam://rungameid/10", noHandler, true, false, true, true},       // the desktop refuses too
        {"steam://rungameid/10", noHandler, false, true, false, true},      // Windows
        {"steam://rungameid/10", {false, 2, 2}, true, true, false, true},   // another refusal
        {"https://localhost:8443/", noHandler, true, true, false, true},    // not Steam's
        {"steamx://rungameid/10", noHandler, true, true, false, true},
        {"steam", noHandler, true, true, false, true},
    };
    for (const Case& c : cases) {
        setUnderWine(c.UnderWine);
        setShellOpenResult(c.Refused);
        setDesktopOpenResult(c.DesktopOpens);
        EXPECT_EQ(goesToLinuxDesktop(c.Target, c.Refused, c.UnderWine), c.ToDesktop) << c.Target;
        openURI(c.Target);
        EXPECT_EQ(takeShellOpens(), std::vector<std::string>{c.Target}) << c.Target;
        EXPECT_EQ(takeDesktopOpens(), c.ToDesktop ? std::vector<std::string>{c.Target} : std::vector<std::string>{})
            << c.Target;
        EXPECT_EQ(takeMessageBoxes().size(), c.Box ? 1u : 0u) << c.Target << " " << c.UnderWine;
    }
    setUnderWine(false);
    setDesktopOpenResult(true);
}

TEST_F(ShellTest, msgBoxPassesTextThenTitle) {
    msgBox("telo", "nadpis");
    EXPECT_EQ(takeMessageBoxes(), (std::vector<MessageBoxCall>{{"telo", "nadpis"}}));
}

} // namespace
