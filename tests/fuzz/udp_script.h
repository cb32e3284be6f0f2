// A scripted twin of the UDP socket (servers/udp.h) for the fuzz targets: every receive takes the
// next datagram of a script; when the script ends, the receive fails as the deadline passing
// would, or as the peer's "port unreachable" when the script says so. Every send is recorded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct UdpScript {
    std::vector<std::vector<uint8_t>> Datagrams; // what the peer answers, in order
    bool RefusedAtEnd = false;                   // the receive after the last one is refused
    size_t Received = 0;                         // how many receives were made
    std::vector<std::vector<uint8_t>> Sent;
    int Opened = 0; // sockets open now
};

// The script the next socket plays; reset by each test input.
UdpScript& udpScript();
