// The view: the page rule, and the selected game's rows copied with their summary.
#include <gtest/gtest.h>

#include "../../support/statuses.h"
#include "ui/view/view.h"

namespace {

TEST(PageFor, counterStrike2HasNoToolsPage) {
    EXPECT_EQ(pageFor(gameCS16, pageTools), pageTools);
    EXPECT_EQ(pageFor(gameCS2, pageTools), pageOverview);
    for (Game game : {gameCS16, gameCS2}) {
        EXPECT_EQ(pageFor(game, pageOverview), pageOverview);
        EXPECT_EQ(pageFor(game, pageServers), pageServers);
    }
}

TEST(MakeView, copiesTheSelectedGamesRowsWithTheirSummary) {
    std::vector<ServerStatus> table(servers.size());
    table[0] = online("de_dust2", 10, 32, 12);
    table[6] = online("surf_ski", 5, 16, 30);
    table[7] = online("de_mirage", 9, 10, 4);
    UpdateManifest manifest;
    manifest.LatestVersion = "1.9.0";

    View cs16 = makeView(gameCS16, pageServers, {"C:\\Steam", "C:\\HL", ""},
                         {updateAvailable, manifest}, true, table);
    EXPECT_EQ(cs16.ActivePage, pageServers);
    EXPECT_EQ(cs16.Rows, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(cs16.Statuses.size(), 7u);
    EXPECT_EQ(cs16.Statuses[0], table[0]);
    EXPECT_EQ(cs16.Statuses[6], table[6]);
    EXPECT_EQ(cs16.Summary, (StatusSummary{2, 15, 48, 21}));
    EXPECT_EQ(cs16.Paths.CS16, "C:\\HL");
    EXPECT_EQ(cs16.Update, updateAvailable);
    EXPECT_EQ(cs16.LatestVersion, "1.9.0");
    EXPECT_TRUE(cs16.Refreshing);

    View cs2 = makeView(gameCS2, pageTools, {}, {}, false, table);
    EXPECT_EQ(cs2.ActivePage, pageOverview);
    EXPECT_EQ(cs2.Rows, std::vector<int64_t>{7});
    EXPECT_EQ(cs2.Statuses, std::vector<ServerStatus>{table[7]});
    EXPECT_EQ(cs2.Summary, (StatusSummary{1, 9, 10, 4}));
}

} // namespace
