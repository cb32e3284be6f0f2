// The shell hand-over and the message box: what reaches the shell, and the failure box.
#include <gtest/gtest.h>

#include "base/shell.h"
#include "base/shell_wine.h"
#include "base/state.h"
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

// Under Wine, with the native Linux Steam found, a steam:// address that nothing in the prefix
// handles goes on to the Linux desktop, exactly as given; every other refusal, every refusal on
// Windows or without a native Steam (the desktop would have no handler either), and a desktop
// that refuses it too, is the failure box.
TEST_F(ShellTest, underWineAnUnhandledSteamAddressGoesToTheNativeSteamsDesktop) {
    const ShellResult noHandler{false, 3, 31}; // Wine 8's error with SE_ERR_NOASSOC
    struct Case {
        std::string Target;
        ShellResult Refused;
        bool UnderWine;
        bool NativeSteam;
        bool DesktopOpens;
        bool ToDesktop;
    };
    const Case cases[] = {
        {"steam://rungameid/10", noHandler, true, true, true, true},
        {"steam://connect/localhost:27015", noHandler, true, true, true, true},
        {"STEAM://rungameid/730", noHandler, true, true, true, true},
        {"steam://rungameid/10", noHandler, true, true, false, true},     // the desktop refuses too
        {"steam://rungameid/10", noHandler, true, false, true, false},    // no native Steam
        {"steam://rungameid/10", noHandler, false, true, true, false},    // Windows
        {"steam://rungameid/10", {false, 2, 2}, true, true, true, false}, // another refusal
        {"https://localhost:8443/", noHandler, true, true, true, false},  // not Steam's
        {"steamx://rungameid/10", noHandler, true, true, true, false},
        {"steam", noHandler, true, true, true, false},
    };
    for (const Case& c : cases) {
        setUnderWine(c.UnderWine);
        setDetectedPaths(DetectedPaths{"Z:\\home\\ana\\.local\\share\\Steam", "", "", c.NativeSteam, false});
        setShellOpenResult(c.Refused);
        setDesktopOpenResult(c.DesktopOpens);
        EXPECT_EQ(goesToLinuxDesktop(c.Target, c.Refused, c.UnderWine, c.NativeSteam), c.ToDesktop) << c.Target;
        openURI(c.Target);
        EXPECT_EQ(takeShellOpens(), std::vector<std::string>{c.Target}) << c.Target;
        EXPECT_EQ(takeDesktopOpens(), c.ToDesktop ? std::vector<std::string>{c.Target} : std::vector<std::string>{})
            << c.Target;
        const bool box = !(c.ToDesktop && c.DesktopOpens);
        EXPECT_EQ(takeMessageBoxes().size(), box ? 1u : 0u) << c.Target << " " << c.UnderWine;
    }
    setUnderWine(false);
    setDesktopOpenResult(true);
    setDetectedPaths(DetectedPaths{});
}

TEST_F(ShellTest, msgBoxPassesTextThenTitle) {
    msgBox("telo", "nadpis");
    EXPECT_EQ(takeMessageBoxes(), (std::vector<MessageBoxCall>{{"telo", "nadpis"}}));
}

} // namespace
