// The compiled-in server catalogue and the status table that each refresh replaces.
#pragma once
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

struct Server {
    std::string Name;
    std::string Tag;
    std::string IP;
    std::string Host;
    int64_t Port = 0;
    int64_t Game = 0;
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
std::vector<int64_t> serverIndices(int64_t game);

// Online servers of one game: count, players, max, integer average ping. Takes the read lock.
StatusSummary statusSummary(int64_t game);
