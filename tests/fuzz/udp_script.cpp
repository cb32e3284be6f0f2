// The scripted UDP twin: the launcher's exchanges run against a peer the fuzz input plays.
#include "udp_script.h"

#include <algorithm>
#include <cstring>

#include "servers/udp.h"

UdpScript& udpScript() {
    static UdpScript script;
    return script;
}

bool udpConnect(UdpSocket& sock, const std::string& ip, int64_t port, std::chrono::milliseconds) {
    if (ip != "127.0.0.1" || port < 1 || port > 65535) return false; // the real twins' rule, enough here
    sock.Handle = 1;
    ++udpScript().Opened;
    return true;
}

void udpSetDeadline(UdpSocket& sock, std::chrono::steady_clock::time_point deadline) { sock.Deadline = deadline; }

bool udpSend(UdpSocket& sock, std::span<const uint8_t> datagram) {
    if (sock.Handle < 0) return false;
    udpScript().Sent.emplace_back(datagram.begin(), datagram.end());
    return true;
}

int64_t udpReceive(UdpSocket& sock, std::span<uint8_t> area) {
    UdpScript& script = udpScript();
    if (sock.Handle < 0) return -1;
    const size_t next = script.Received++;
    if (next >= script.Datagrams.size()) {
        sock.Refused = script.RefusedAtEnd;
        return -1;
    }
    const std::vector<uint8_t>& d = script.Datagrams[next];
    if (d.size() > area.size()) return -1; // dropped whole, never cut
    std::copy(d.begin(), d.end(), area.begin());
    return static_cast<int64_t>(d.size());
}

void udpClose(UdpSocket& sock) {
    if (sock.Handle >= 0) --udpScript().Opened;
    sock.Handle = -1;
}
