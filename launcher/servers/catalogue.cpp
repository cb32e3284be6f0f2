// Catalogue and status table (filled in by the servers work).
#include "catalogue.h"

#include "settings.h"

const std::vector<Server>& servers = *new std::vector<Server>{};
std::vector<ServerStatus>& statuses = *new std::vector<ServerStatus>(servers.size());
std::shared_mutex& statusLock = *new std::shared_mutex;

std::vector<int64_t> serverIndices(int64_t game) { return {}; }
StatusSummary statusSummary(int64_t game) { return {}; }
