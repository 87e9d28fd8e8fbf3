/*
 * Plays the far end of a TCP connection for network tests, over real loopback sockets on ports the
 * kernel picks. A LoopbackServer listens from construction on; accept() must succeed before
 * send(), receive(), clientClosed() or shrinkReceiveBuffer(), since those work on m_client. A
 * FullBacklogListener instead fills its own accept queue, so that a later connection attempt
 * hangs. The free functions at the end build raw frames as byte vectors, ready for send().
 */
#include "tests/network/Loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kFillerLimit = 8;
constexpr int kFillerWaitMs = 200;

// Rounds down to whole milliseconds and stops at 0, because poll() takes a negative time-out as
// none at all and would wait forever.
int millisecondsLeft(Steady::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

Steady::time_point after(double seconds) {
    return Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
}

sockaddr_in loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int listenOnLoopback(int backlog, uint16_t& port) {
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 asks the kernel for a free port; getsockname() below reads back which one it gave.
    sockaddr_in address = loopback(0);
    if (descriptor < 0 || ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(descriptor, backlog) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t length = sizeof address;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return descriptor;
}

// Lowest byte first, whatever the host's byte order: 641 is 0x0281, so a width of 2 appends 81 02.
void putLittle(std::vector<uint8_t>& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

} // namespace

LoopbackServer::LoopbackServer() {
    m_listener = listenOnLoopback(4, m_port);
}

LoopbackServer::~LoopbackServer() {
    dropClient();
    ::close(m_listener);
}

bool LoopbackServer::accept(double seconds) {
    // The old client goes before the wait, so a false return from the poll leaves no client at
    // all.
    dropClient();
    pollfd entry{m_listener, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(seconds * 1000)) <= 0) {
        return false;
    }
    m_client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    const int noDelay = 1;
    ::setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    return m_client >= 0;
}

bool LoopbackServer::clientWaiting(double seconds) {
    pollfd entry{m_listener, POLLIN, 0};
    // poll() reports the connection but leaves it queued, so a later accept() still takes it.
    return ::poll(&entry, 1, static_cast<int>(seconds * 1000)) > 0;
}

void LoopbackServer::send(std::span<const uint8_t> bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // The socket may take just part of the data, hence the loop. MSG_NOSIGNAL turns a write to
        // a closed connection into an error return; without it SIGPIPE would end the test process.
        const ssize_t count = ::send(m_client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            throw std::runtime_error("the client went away");
        }
        sent += static_cast<size_t>(count);
    }
}

std::vector<uint8_t> LoopbackServer::receive(size_t count, double seconds) {
    // One deadline covers all rounds, so a client that trickles bytes does not restart the wait.
    const auto deadline = after(seconds);
    std::vector<uint8_t> bytes(count);
    size_t read = 0;
    while (read < count) {
        pollfd entry{m_client, POLLIN, 0};
        if (::poll(&entry, 1, millisecondsLeft(deadline)) <= 0) {
            break;
        }
        const ssize_t got = ::recv(m_client, bytes.data() + read, count - read, 0);
        if (got <= 0) {
            break;
        }
        read += static_cast<size_t>(got);
    }
    bytes.resize(read);
    return bytes;
}

bool LoopbackServer::clientClosed(double seconds) {
    const auto deadline = after(seconds);
    uint8_t scratch[4096];
    while (true) {
        pollfd entry{m_client, POLLIN, 0};
        if (::poll(&entry, 1, millisecondsLeft(deadline)) <= 0) {
            return false;
        }
        const ssize_t got = ::recv(m_client, scratch, sizeof scratch, 0);
        // A reset counts as closed too: recv() then returns -1 instead of 0.
        if (got <= 0) {
            return true;
        }
    }
}

void LoopbackServer::shrinkReceiveBuffer() {
    const int size = 4096;
    ::setsockopt(m_client, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

void LoopbackServer::dropClient() {
    if (m_client >= 0) {
        ::close(m_client);
        m_client = -1;
    }
}

FullBacklogListener::FullBacklogListener() {
    m_listener = listenOnLoopback(0, m_port);
    const sockaddr_in address = loopback(m_port);
    for (int i = 0; i < kFillerLimit && !m_full; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        m_fillers.push_back(filler);
        if (::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            continue;
        }
        pollfd entry{filler, POLLOUT, 0};
        // A finished or refused attempt wakes poll() early. Silence for the whole 200 ms means the
        // handshake is stuck, so the queue is full and the loop ends. The hanging filler stays
        // open in m_fillers until the destructor.
        m_full = ::poll(&entry, 1, kFillerWaitMs) == 0;
    }
}

FullBacklogListener::~FullBacklogListener() {
    for (const int filler : m_fillers) {
        ::close(filler);
    }
    ::close(m_listener);
}

std::vector<uint8_t> frameBytes(uint16_t cmd, std::span<const uint8_t> body, uint32_t ret) {
    std::vector<uint8_t> bytes;
    // The length counts the 18 header bytes (4 + 2 + 4 + 4 + 4) as well as the body: a 3-byte body
    // gives 21, written as hex 15 00 00 00.
    putLittle(bytes, static_cast<uint32_t>(18 + body.size()), 4);
    putLittle(bytes, cmd, 2);
    putLittle(bytes, 77, 4);
    putLittle(bytes, 10001, 4);
    putLittle(bytes, ret, 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

std::vector<uint8_t> headerClaiming(uint32_t length, uint16_t cmd) {
    std::vector<uint8_t> bytes = frameBytes(cmd, {});
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<uint8_t>(length >> (8 * i));
    }
    return bytes;
}
