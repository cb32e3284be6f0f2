// Winsock twin of the UDP socket: non-blocking, every wait is a select bounded by the deadline.
#include "udp.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include "base/winsock_win.h"

namespace {

using Clock = std::chrono::steady_clock;

SOCKET handleOf(const UdpSocket& sock) {
    return static_cast<SOCKET>(sock.Handle);
}

enum class Wait { Read, Write };

// Waits until s is ready; false once the deadline has passed. An error state counts as
// ready, so that the following call reports it.
bool waitFor(SOCKET s, Wait what, Clock::time_point deadline) {
    for (;;) {
        Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return false;
        }
        auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - now).count();
        constexpr long long maxWait = 3600LL * 1000000;
        if (left > maxWait) {
            left = maxWait;
        }
        timeval tv{static_cast<long>(left / 1000000), static_cast<long>(left % 1000000)};
        fd_set ready;
        fd_set failed;
        FD_ZERO(&ready);
        FD_ZERO(&failed);
        FD_SET(s, &ready);
        FD_SET(s, &failed);
        int n = what == Wait::Read ? select(0, &ready, nullptr, &failed, &tv)
                                   : select(0, nullptr, &ready, &failed, &tv);
        if (n > 0) {
            return true;
        }
        if (n == SOCKET_ERROR) {
            return false;
        }
    }
}

} // namespace

bool udpConnect(UdpSocket& sock, const std::string& ip, int64_t port, std::chrono::milliseconds limit) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (!winsockReady() || port < 1 || port > 65535 || inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) {
        return false;
    }
    addr.sin_port = htons(static_cast<u_short>(port));
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) {
        return false;
    }
    u_long nonBlocking = 1;
    if (ioctlsocket(s, FIONBIO, &nonBlocking) != 0) {
        closesocket(s);
        return false;
    }
    // A UDP connect only records the peer and returns at once; the wait is for the rare
    // stack that reports it in progress.
    if (connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        int error = 0;
        int size = sizeof error;
        if (WSAGetLastError() != WSAEWOULDBLOCK || !waitFor(s, Wait::Write, Clock::now() + limit) ||
            getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0 || error != 0) {
            closesocket(s);
            return false;
        }
    }
    sock.Handle = static_cast<intptr_t>(s);
    return true;
}

void udpSetDeadline(UdpSocket& sock, Clock::time_point deadline) {
    sock.Deadline = deadline;
}

bool udpSend(UdpSocket& sock, std::span<const uint8_t> datagram) {
    SOCKET s = handleOf(sock);
    for (;;) {
        if (Clock::now() >= sock.Deadline) {
            return false;
        }
        int sent = send(s, reinterpret_cast<const char*>(datagram.data()), static_cast<int>(datagram.size()), 0);
        if (sent != SOCKET_ERROR) {
            return static_cast<size_t>(sent) == datagram.size();
        }
        if (WSAGetLastError() != WSAEWOULDBLOCK || !waitFor(s, Wait::Write, sock.Deadline)) {
            return false;
        }
    }
}

int64_t udpReceive(UdpSocket& sock, std::span<uint8_t> area) {
    SOCKET s = handleOf(sock);
    for (;;) {
        if (!waitFor(s, Wait::Read, sock.Deadline)) {
            return -1;
        }
        int length = recv(s, reinterpret_cast<char*>(area.data()), static_cast<int>(area.size()), 0);
        if (length != SOCKET_ERROR) {
            return length;
        }
        // WSAEMSGSIZE: the datagram was longer than area and is dropped, never parsed cut.
        // WSAECONNRESET/WSAECONNREFUSED: an ICMP port unreachable came back.
        const int error = WSAGetLastError();
        if (error != WSAEWOULDBLOCK) {
            sock.Refused = error == WSAECONNRESET || error == WSAECONNREFUSED;
            return -1;
        }
    }
}

void udpClose(UdpSocket& sock) {
    if (sock.Handle != -1) {
        closesocket(handleOf(sock));
        sock.Handle = -1;
    }
}
