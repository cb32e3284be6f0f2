// The tools page: a fixed list of four cards that reflects no state.
#include "draw_lines.h"

namespace {

using namespace lines;

Lines toolCard(int top, const std::string& title, const std::string& description,
               const std::string& label) {
    return join({{"box " + rect(324, top, 1138, top + 82) + " r13 panel/border",
                  "text " + rect(344, top + 10, 760, top + 36) + " bodyBold text 36 " + title,
                  "text " + rect(344, top + 37, 820, top + 68) + " small muted 32804 " +
                      description},
                 button(858, top + 19, 1118, top + 63, label, true, "blue")});
}

const Lines toolsPage = join({
    {"text 324 132 650 156 label blue 36 COUNTER-STRIKE 1.6",
     "text 324 154 830 190 heading text 36 Slovenčina, TAB a kontrola klienta",
     "text 324 188 1128 218 body muted 32804 Nástroje sú oddelené od CS2 a zasahujú iba do našej "
     "CS 1.6 lokalizácie a Kavrin TAB konfigurácie."},
    toolCard(242, "Opraviť Kavrin TAB",
             "Znovu aktivuje našu HOLD konfiguráciu TAB bez prepisovania tvojich ostatných bindov.",
             "OPRAVIŤ TAB"),
    toolCard(342, "Skontrolovať klienta",
             "Overí slovenskú lokalizáciu a Kavrin TAB v nainštalovanom Counter-Strike 1.6.",
             "SKONTROLOVAŤ"),
    toolCard(442, "Otvoriť priečinok hry",
             "Otvorí rozpoznaný Steam priečinok Half-Life / Counter-Strike 1.6.",
             "OTVORIŤ PRIEČINOK"),
    toolCard(542, "Slovenská lokalizácia",
             "Kompletný Setup 1.7.1 je dostupný na Kavrin v sekcii Na stiahnutie.",
             "OTVORIŤ KAVRIN"),
});

using ToolsPageTest = DrawTest;

TEST_F(ToolsPageTest, fourCardsWithBlueButtons) {
    drawPageOf(viewOf({.ActivePage = pageTools}));
    expectLines(take(), join({toolsPage, footerIdle}));
}

// Nothing of the detected folders, the update or the servers changes the page.
TEST_F(ToolsPageTest, pageLooksTheSameWhateverTheState) {
    drawPageOf(viewOf({.ActivePage = pageTools,
                               .Paths = {"C:\\Steam", "C:\\Steam\\steamapps\\common\\Half-Life", ""},
                               .Update = {updateAvailable, UpdateManifest{}},
                               .Table = std::vector<ServerStatus>(servers.size(), online("x", 1, 2, 3))}));
    expectLines(take(), join({toolsPage, footerIdle}));
}

// Under Wine with a Linux player's native Counter-Strike 1.6 the page says the script's tools
// need Windows and offers neither; the folder and the Setup's page stay.
TEST_F(ToolsPageTest, aNativeGameSaysTheToolsNeedWindowsAndOffersNeither) {
    DetectedPaths native{"Z:\\home\\ana\\.local\\share\\Steam",
                         "Z:\\home\\ana\\.local\\share\\Steam\\steamapps\\common\\Half-Life", "", true, true};
    drawPageOf(viewOf({.ActivePage = pageTools, .Paths = native}));
    auto cardOnly = [](int top, const std::string& title, const std::string& description) {
        return Lines{"box " + rect(324, top, 1138, top + 82) + " r13 panel/border",
                     "text " + rect(344, top + 10, 760, top + 36) + " bodyBold text 36 " + title,
                     "text " + rect(344, top + 37, 820, top + 68) + " small muted 32804 " + description};
    };
    expectLines(take(),
                join({{"text 324 132 650 156 label blue 36 COUNTER-STRIKE 1.6",
                       "text 324 154 830 190 heading text 36 Slovenčina, TAB a kontrola klienta",
                       "text 324 188 1128 218 body muted 32804 Oprava Kavrin TAB a kontrola klienta "
                       "potrebujú Windows: s linuxovým CS 1.6 cez Wine nefungujú."},
                      cardOnly(242, "Opraviť Kavrin TAB",
                               "Znovu aktivuje našu HOLD konfiguráciu TAB bez prepisovania tvojich ostatných bindov."),
                      cardOnly(342, "Skontrolovať klienta",
                               "Overí slovenskú lokalizáciu a Kavrin TAB v nainštalovanom Counter-Strike 1.6."),
                      toolCard(442, "Otvoriť priečinok hry",
                               "Otvorí rozpoznaný Steam priečinok Half-Life / Counter-Strike 1.6.",
                               "OTVORIŤ PRIEČINOK"),
                      toolCard(542, "Slovenská lokalizácia",
                               "Kompletný Setup 1.7.1 je dostupný na Kavrin v sekcii Na stiahnutie.",
                               "OTVORIŤ KAVRIN"),
                      footerIdle}));
}

} // namespace
