// A connected UDP socket with a connect limit and one deadline for everything after it.
// Twins: udp_win.cpp (Winsock) and udp_host.cpp (POSIX sockets).
#pragma once
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

struct UdpSocket {
    intptr_t Handle = -1; // the platform socket; -1 when none is open
    std::chrono::steady_clock::time_point Deadline = std::chrono::steady_clock::time_point::max();
    bool Refused = false; // a receive failed because nothing listens there (ICMP port unreachable)
};

// Opens a socket connected to the numeric IPv4 address ip and port, within limit.
// False (and nothing left open) when the address is not numeric or the step fails.
bool udpConnect(UdpSocket& sock, const std::string& ip, int64_t port, std::chrono::milliseconds limit);

// Every later send and receive must finish by this point in time.
void udpSetDeadline(UdpSocket& sock, std::chrono::steady_clock::time_point deadline);

// Sends one datagram whole; false on failure or when the deadline has passed.
bool udpSend(UdpSocket& sock, std::span<const uint8_t> datagram);

// Receives one datagram into area and returns its length; -1 on failure, when the deadline
// passes first, or when the datagram was longer than area (it is dropped, never cut).
int64_t udpReceive(UdpSocket& sock, std::span<uint8_t> area);

void udpClose(UdpSocket& sock);
