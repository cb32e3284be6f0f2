// The server catalogue and the per-game views of it.
#include "catalogue.h"

#include "base/settings.h"

namespace {

Server entry(const char* name, const char* tag, int64_t port, Game game) {
    return Server{name, tag, serverIP, serverHost, port, game};
}

} // namespace

// Never destroyed: refresh workers may still read them while the process exits.
const std::vector<Server>& servers = *new std::vector<Server>{
    entry("Kavrin Public", "PUBLIC", 27015, gameCS16),
    entry("Kavrin Dust2 Only", "DUST2", 27016, gameCS16),
    entry("Kavrin DeathMatch", "DM", 27017, gameCS16),
    entry("Kavrin AWP", "AWP", 27018, gameCS16),
    entry("Kavrin JailBreak", "JAILBREAK", 27019, gameCS16),
    entry("Kavrin Knife", "KNIFE", 27020, gameCS16),
    entry("Kavrin Surf", "SURF", 27021, gameCS16),
    entry("Kavrin CS2 Casual", "CASUAL", 27022, gameCS2),
};

bool isFull(const ServerStatus& status) {
    return status.State == serverOnline && status.Players >= status.Max;
}

std::string serverLabel(const Server& server) {
    return server.Name + " (" + server.IP + ":" + std::to_string(server.Port) + ")";
}

std::vector<int64_t> serverIndices(Game game) {
    std::vector<int64_t> indices;
    for (size_t i = 0; i < servers.size(); ++i) {
        if (servers[i].Game == game) {
            indices.push_back(static_cast<int64_t>(i));
        }
    }
    return indices;
}

StatusSummary statusSummary(Game game, const std::vector<ServerStatus>& table) {
    StatusSummary summary;
    int64_t pingSum = 0;
    int64_t pingCount = 0;
    for (size_t i = 0; i < servers.size() && i < table.size(); ++i) {
        const ServerStatus& st = table[i];
        if (servers[i].Game != game || st.State != serverOnline) {
            continue;
        }
        ++summary.Online;
        summary.Players += st.Players;
        summary.Max += st.Max;
        if (st.PingMS > 0) {
            pingSum += st.PingMS;
            ++pingCount;
        }
    }
    summary.AveragePing = pingCount > 0 ? pingSum / pingCount : 0;
    return summary;
}
