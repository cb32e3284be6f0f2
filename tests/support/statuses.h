// Status table fixtures shared by the tests: a server that answered, and one that did not.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "servers/catalogue.h"
#include "servers/status_table.h"

inline ServerStatus online(const std::string& map, int64_t players, int64_t max, int64_t ping) {
    return ServerStatus{serverOnline, map, players, max, ping};
}

// What a query that got no usable reply stores: the map shows "—", the ping may be set.
inline ServerStatus offline(int64_t ping = 0) {
    return ServerStatus{serverOffline, "\xE2\x80\x94", 0, 0, ping};
}

// The whole table replaced with results known now, as a refresh that just ended stores it.
inline void storeStatusesNow(const std::vector<ServerStatus>& table) {
    storeStatuses(table, std::vector<uint64_t>(table.size(), newStatusStamp()));
}

// How a failing comparison shows a status.
inline void PrintTo(const ServerStatus& s, std::ostream* out) {
    *out << "{state " << static_cast<int>(s.State) << ", \"" << s.Map << "\", " << s.Players << "/" << s.Max
         << ", " << s.PingMS << " ms}";
}
