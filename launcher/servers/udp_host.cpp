// POSIX twin of the UDP socket: non-blocking, every wait is a poll bounded by the deadline.
#include "udp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Waits until fd is ready for events; false once the deadline has passed. Errors count as
// ready, so that the following call reports them.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return false;
        }
        // Rounded up, so that a wait never ends just before the deadline and spins.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        pollfd p{fd, events, 0};
        int ready = poll(&p, 1, left > INT_MAX ? INT_MAX : static_cast<int>(left));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

int pendingError(int fd) {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        return errno;
    }
    return error;
}

} // namespace

bool udpConnect(UdpSocket& sock, const std::string& ip, int64_t port, std::chrono::milliseconds limit) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    if (port < 1 || port > 65535 || inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) {
        return false;
    }
    addr.sin_port = htons(static_cast<uint16_t>(port));
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // A UDP connect only records the peer and returns at once; the wait is for the rare
    // stack that reports it in progress.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, Clock::now() + limit) || pendingError(fd) != 0) {
            close(fd);
            return false;
        }
    }
    sock.Handle = fd;
    return true;
}

void udpSetDeadline(UdpSocket& sock, Clock::time_point deadline) {
    sock.Deadline = deadline;
}

bool udpSend(UdpSocket& sock, std::span<const uint8_t> datagram) {
    int fd = static_cast<int>(sock.Handle);
    for (;;) {
        if (Clock::now() >= sock.Deadline) {
            return false;
        }
        ssize_t sent = send(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            return static_cast<size_t>(sent) == datagram.size();
        }
        if (!wouldBlock() || !waitFor(fd, POLLOUT, sock.Deadline)) {
            return false;
        }
    }
}

int64_t udpReceive(UdpSocket& sock, std::span<uint8_t> area) {
    int fd = static_cast<int>(sock.Handle);
    for (;;) {
        if (!waitFor(fd, POLLIN, sock.Deadline)) {
            return -1;
        }
        // MSG_TRUNC makes recv return the datagram's real length, so a longer one is seen.
        ssize_t length = recv(fd, area.data(), area.size(), MSG_TRUNC);
        if (length >= 0) {
            return static_cast<size_t>(length) > area.size() ? -1 : length;
        }
        if (!wouldBlock()) {
            sock.Refused = errno == ECONNREFUSED;
            return -1; // refused (ICMP port unreachable) and other errors
        }
    }
}

void udpClose(UdpSocket& sock) {
    if (sock.Handle >= 0) {
        close(static_cast<int>(sock.Handle));
        sock.Handle = -1;
    }
}
