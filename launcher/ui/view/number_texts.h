// The window's texts that carry numbers ("%d" prints a plain signed decimal).
#pragma once
#include <cstdint>
#include <string>

#include "base/types.h"

// "STEAM APP %d": the overview's badge with the game's Steam app id.
std::string appBadgeText(Game game);
// "HERNÉ SERVERY  ·  %d": two spaces on each side of the dot.
std::string serversMenuLabel(int64_t count);
// "%d / %d": online / catalogue servers, players / slots, and a detailed row's players.
std::string countPairText(int64_t first, int64_t second);
// "%d ms", or "—" when there is no ping to show (the overview's average of no server).
std::string averagePingText(int64_t pingMS);
std::string pingText(int64_t pingMS);
// "%s:%d" with the host and the port.
std::string addressText(const std::string& host, int64_t port);
// A player's time connected: "m:ss" under an hour, "h:mm:ss" from an hour.
std::string playerTimeText(int64_t seconds);
// "%s · %d/%d hráčov · %d ms": the compact row of an online server, its map (outside text) set
// apart so that a map in Hebrew or Arabic letters cannot move the numbers after it.
std::string compactOnlineText(const std::string& map, int64_t players, int64_t max,
                              int64_t pingMS);
// "Čakám na voľné miesto: %s (%d/%d)…": the footer while a slot wait runs, with the latest
// check's numbers; "(offline)" in place of the numbers while the server does not answer.
std::string waitingText(const std::string& name, int64_t players, int64_t max);
std::string waitingOfflineText(const std::string& name);
// "Voľné miesto na %s — pripájam…": a slot opened and the server is handed to Steam.
std::string joiningText(const std::string& name);
// "Čakanie na %s skončilo po %d minútach.": the wait's time ran out.
std::string waitExpiredText(const std::string& name);
