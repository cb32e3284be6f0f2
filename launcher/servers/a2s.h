// A2S_INFO: the request bytes, the reply readers and the query of one server; the challenge
// test and the detail request that the player and rules queries share.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "catalogue.h"

// Protocol bytes, named as the protocol names them.
inline constexpr uint8_t a2sInfoRequest = 0x54;   // 'T'
inline constexpr uint8_t s2cChallenge = 0x41;     // 'A'
inline constexpr uint8_t s2aInfoSource = 0x49;    // 'I'
inline constexpr uint8_t s2aInfoGoldSrc = 0x6D;   // 'm'

inline constexpr std::chrono::milliseconds queryConnectLimit{700};
inline constexpr std::chrono::milliseconds queryDeadline{900};
inline constexpr size_t receiveAreaSize = 4096;

// The map of a server with no (parseable) reply, and of a reply whose map is empty: "—".
inline constexpr const char* offlineMap = "\xE2\x80\x94";

// The 25-byte first request, or the 29-byte second one that echoes the 4 challenge bytes.
std::vector<uint8_t> infoRequest(std::span<const uint8_t> challenge = {});

// The 9-byte request for a server's details (A2S_PLAYER, A2S_RULES): FF FF FF FF, the request
// kind and the challenge (FF FF FF FF before one is known).
std::vector<uint8_t> detailRequest(uint8_t kind, std::span<const uint8_t> challenge = {});

// The body of a detail reply (A2S_PLAYER, A2S_RULES): FF FF FF FF, the reply kind, then a
// count of countBytes bytes (a hint only), checked and passed; a reader positioned after them,
// failed when the reply does not begin so.
ByteReader detailReplyBody(std::span<const uint8_t> data, uint8_t kind, size_t countBytes);

// A datagram of at least 9 bytes, FF FF FF FF then 0x41; its bytes 5..8 are the challenge. The
// prefix is checked: a split packet (FE FF FF FF) whose id starts with 0x41 is no challenge.
bool isChallenge(std::span<const uint8_t> datagram);

struct A2SInfo {
    std::string Map;
    int64_t Players = 0;
    int64_t Max = 0;
    bool OK = false;

    bool operator==(const A2SInfo&) const = default;
};

// The map and the two counts of a Source ('I') or GoldSource ('m') info reply; read with the
// bounds-checked byte reader, so a reply cut anywhere is simply not OK.
A2SInfo parseA2S(std::span<const uint8_t> data);

// The map as the window shows it and readers hear it: cleaned as all outside text is
// (base/outside_text.h), at most 24 bytes; "—" when nothing visible is left.
std::string cleanMap(std::string_view text);

// How one query ended: what a diagnostic line says when a server's outcome changes.
enum class QueryOutcome {
    Online,         // a reply that reads as A2S_INFO
    NoReply,        // nothing came back by the deadline
    Refused,        // nothing listens on the port (ICMP port unreachable)
    Garbage,        // a reply that is no A2S_INFO reply
    ChallengeTwice, // the echoed challenge was answered by another challenge
    NoSocket,       // the socket could not be made or connected
    NotReported,    // the query did not end by the refresh's deadline (servers/refresh.cpp)
};

struct QueryReport {
    ServerStatus Status;
    QueryOutcome Outcome = QueryOutcome::NoSocket;
    int64_t ReplyBytes = 0; // the length of the last reply, when one came
};

// Asks one server for its state. Blocks for at most the connect limit plus the deadline;
// never fails: every way out yields a complete ServerStatus, online or offline, and says how
// the query ended.
QueryReport queryServerReport(Server server);
// Its status alone.
ServerStatus queryServer(Server server);
