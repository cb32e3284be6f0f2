// What the player list and the rules have in common: a server's details, asked for on demand
// only (the card is shown), never by the status refresh.
#pragma once
#include <chrono>

// An answer younger than this is shown again without asking the server.
inline constexpr std::chrono::seconds detailsFresh{10};

// Whether a new query may start: none runs for that server, and its last answer (if it had
// one) is at least detailsFresh old.
inline bool askForDetails(bool running, bool answered, std::chrono::steady_clock::time_point fetched,
                          std::chrono::steady_clock::time_point now) {
    return !running && (!answered || now - fetched >= detailsFresh);
}
