// The compiled-in server catalogue, a server's last status, and per-game views of them. The
// table of statuses that each refresh replaces is servers/status_table.h.
#pragma once
#include <cstdint>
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

// What the last query of a server found; one value, so no code can see "offline but not asked".
enum class ServerState {
    serverNotQueried = 0, // no refresh has finished yet
    serverOnline = 1,
    serverOffline = 2,    // asked, and no usable reply
};
using enum ServerState;

struct ServerStatus {
    ServerState State = serverNotQueried;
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

// Full: online, and its players at least its maximum (the numbers its row shows). A server
// that is not online is not full: nothing is known of its slots.
bool isFull(const ServerStatus& status);

// Immutable; read without a lock from any thread. Never destroyed.
extern const std::vector<Server>& servers;

// "Kavrin Public (127.0.0.1:27015)": a server as the diagnostic lines name it.
std::string serverLabel(const Server& server);

// Catalogue positions of one game, in catalogue order. No lock.
std::vector<int64_t> serverIndices(Game game);

// Online servers of one game in table (one status per catalogue entry): count, players, max,
// integer average ping.
StatusSummary statusSummary(Game game, const std::vector<ServerStatus>& table);
