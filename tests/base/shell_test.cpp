// The shell hand-over and the message box: what reaches the shell, and the failure box.
#include <gtest/gtest.h>

#include "base/shell.h"
#include "base/shell_host.h"

namespace {

const MessageBoxCall handOverFailed{
    "Akciu sa nepodarilo odovzdať systému. Skontroluj Steam alebo predvolený prehliadač.",
    "Kavrin Game Launcher"};

struct ShellTest : ::testing::Test {
    // Opens and boxes are recorded outside the fixture, so whatever an earlier test left is taken
    // out first; otherwise it would show up in this test's exact comparisons.
    void SetUp() override {
        setShellOpenResult(42);
        takeShellOpens();
        takeMessageBoxes();
    }
    void TearDown() override { setShellOpenResult(42); }
};

TEST_F(ShellTest, resultOf32OrLessShowsTheHandOverFailureBox) {
    struct Case {
        int Result;
        bool Box;
    };
    // 32 and 33 are the two sides of the limit: 32 still brings the box, 33 is the first result
    // that does not.
    const Case cases[] = {{0, true}, {2, true}, {31, true}, {32, true}, {-5, true},
                          {33, false}, {42, false}};
    for (const Case& c : cases) {
        setShellOpenResult(c.Result);
        openURI("https://localhost:8443/");
        EXPECT_EQ(takeShellOpens(), std::vector<std::string>{"https://localhost:8443/"}) << c.Result;
        // Stays empty for results above 32, so the comparison also proves that no box appeared.
        std::vector<MessageBoxCall> expected;
        if (c.Box) expected.push_back(handOverFailed);
        EXPECT_EQ(takeMessageBoxes(), expected) << c.Result;
    }
}

TEST_F(ShellTest, msgBoxPassesTextThenTitle) {
    msgBox("telo", "nadpis");
    EXPECT_EQ(takeMessageBoxes(), (std::vector<MessageBoxCall>{{"telo", "nadpis"}}));
}

} // namespace
