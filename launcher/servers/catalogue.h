// The compiled-in server catalogue and the status table that each refresh replaces.
#pragma once
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

#include "base/types.h"

struct Server {
    std::string Name;
    std::string Tag;
    std::string IP;
    std::string Host;
    int64_t Port = 0;
    ::Game Game = gameCS16; // qualified: the field shares the type's name
};

struct ServerStatus {
    bool Queried = false;
    bool Online = false;
    std::string Map;
    int64_t Players = 0;
    int64_t Max = 0;
    int64_t PingMS = 0;

    bool operator==(const ServerStatus&) const = default;
};

struct StatusSummary {
    int64_t Online = 0;
    int64_t Players = 0;
    int64_t Max = 0;
    int64_t AveragePing = 0;

    bool operator==(const StatusSummary&) const = default;
};

// Immutable; read without a lock from any thread. Never destroyed.
extern const std::vector<Server>& servers;

// One entry per catalogue entry; written only by the refresh coordinator under the write
// lock, read by the pages under the read lock. Never destroyed.
extern std::vector<ServerStatus>& statuses;
extern std::shared_mutex& statusLock;

// Catalogue positions of one game, in catalogue order. No lock.
std::vector<int64_t> serverIndices(Game game);

// A copy of the whole status table, taken under the read lock: one refresh's results.
std::vector<ServerStatus> copyStatuses();

// Online servers of one game in table (one status per catalogue entry): count, players, max,
// integer average ping.
StatusSummary statusSummary(Game game, const std::vector<ServerStatus>& table);
