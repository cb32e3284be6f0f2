// Parallel status refresh of every catalogue server.
#pragma once
#include <chrono>

#include "a2s.h"

// What a worker asks its server: queryServerReport, unless another is passed in its place.
using QueryFn = QueryReport (*)(Server server);

// A refresh ends this long after it began, whatever its workers do: a query's own bounds (the
// connect step and the exchange's deadline) and a margin for starting the threads. A worker
// that has not reported by then is shown offline, and its late result is dropped.
inline constexpr std::chrono::milliseconds refreshLimit =
    queryConnectLimit + queryDeadline + std::chrono::milliseconds(400);

// UI thread: starts a refresh unless one runs (then the request is dropped) and repaints, so the
// footer shows it running. Returns at once. Without a query, queryServerReport is used.
void startRefresh();
void startRefresh(QueryFn query);

// Whether a refresh runs now (the footer's notice). Any thread.
bool isRefreshRunning();
