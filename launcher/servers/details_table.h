// Each server's details (server_details.h), asked for when its card is shown: one request asks
// for both parts, each on a query of its own, unless that part's query runs or its answer is
// younger than detailsFresh; each answer is stored in the server's one record and msgDetailsDone
// posted.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "catalogue.h"
#include "player_query.h"
#include "rules_query.h"
#include "server_details.h"

// The two queries a request runs: queryPlayers and queryRules, or others in their place.
struct DetailQueries {
    PlayerQueryResult (*Players)(const Server& server) = queryPlayers;
    RulesQueryResult (*Rules)(const Server& server) = queryRules;
};

// One record per catalogue entry behind one lock. The program's one table is detailsTable();
// a table is never destroyed while a query may still store into it.
struct DetailsTable {
    std::mutex Lock;
    std::vector<ServerDetails> Entries = std::vector<ServerDetails>(servers.size());
};
DetailsTable& detailsTable();

// UI thread: asks the server at catalogue position index for its details (what is not fresh).
void requestDetails(int64_t index);
void requestDetails(DetailsTable& table, int64_t index, const DetailQueries& queries,
                    std::chrono::steady_clock::time_point now);

// A copy of one server's details, taken under the table's lock.
ServerDetails copyDetails(int64_t index);
ServerDetails copyDetails(DetailsTable& table, int64_t index);
