// Diagnostic lines: their form, whatever a peer sent, and what the host twin records.
#include <gtest/gtest.h>

#include <thread>

#include "base/diagnostics.h"
#include "base/diagnostics_host.h"

namespace {

TEST(DiagnosticLine, isOneLineOfAreaAndWhat) {
    struct Case {
        std::string_view Area;
        std::string What;
        std::string Line;
    };
    const Case cases[] = {
        {"update", "status 404", "kavrin: update: status 404"},
        {"update", "content type \"text/html\r\nX-Evil: 1\"",
         "kavrin: update: content type \"text/html??X-Evil: 1\""},
        {"servers", std::string("map \"de\0dust\"", 13), "kavrin: servers: map \"de?dust\""},
        {"steam", "found C:\\Hry\\Steam\\Half-Life – \xC4\xBE", // letters of every script stay
         "kavrin: steam: found C:\\Hry\\Steam\\Half-Life – \xC4\xBE"},
        {"tools", "tab\there, C1 \xC2\x85 here", "kavrin: tools: tab?here, C1 ? here"},
    };
    for (const Case& c : cases) EXPECT_EQ(diagnosticLine(c.Area, c.What), c.Line) << c.What;
}

// A hostile server's header cannot make a line long, and the cut never splits a character.
TEST(DiagnosticLine, isCutBeforeTheCharacterThatWouldPassTheLimit) {
    const std::string prefix = "kavrin: update: ";
    std::string what(maxDiagnosticBytes - prefix.size() - 1, 'a');
    what += "\xC4\xBE"; // two bytes where one is left
    EXPECT_EQ(diagnosticLine("update", what), prefix + std::string(maxDiagnosticBytes - prefix.size() - 1, 'a'));
    EXPECT_EQ(diagnosticLine("update", std::string(100000, 'x')).size(), maxDiagnosticBytes);
    std::string exact(maxDiagnosticBytes - prefix.size(), 'b');
    EXPECT_EQ(diagnosticLine("update", exact), prefix + exact);
}

TEST(ErrorText, namesTheErrorsThatExplainAFailure) {
    EXPECT_EQ(errorText(12002), "ERROR_WINHTTP_TIMEOUT 12002");
    EXPECT_EQ(errorText(12175), "ERROR_WINHTTP_SECURE_FAILURE 12175");
    EXPECT_EQ(errorText(10061), "WSAECONNREFUSED 10061");
    EXPECT_EQ(errorText(2), "ERROR_FILE_NOT_FOUND 2");
    EXPECT_EQ(errorText(12345), "error 12345");
    EXPECT_EQ(errorText(0), "error 0");
}

TEST(Diagnose, recordsWholeLinesFromEveryThreadInTheHostBuild) {
    takeDiagnosticLines();
    diagnose("start", "version 1.8.1");
    std::thread([] { diagnose("servers", "Kavrin Surf: online"); }).join();
    EXPECT_EQ(takeDiagnosticLines(),
              (std::vector<std::string>{"kavrin: start: version 1.8.1", "kavrin: servers: Kavrin Surf: online"}));
    EXPECT_TRUE(takeDiagnosticLines().empty());
}

} // namespace
