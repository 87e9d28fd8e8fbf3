#include "Network/CSocketUtil.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

/// How long one poll call sleeps while a longer wait watches the engine's clock, in milliseconds.
constexpr int kWaitSliceMs = 10;
constexpr int kErrorLineLength = 24;
constexpr int kErrorPrefixLength = 10;
constexpr int kErrorKind = 3;
constexpr int kBodySizeDigits = 20;
constexpr int kClosedProbeBytes = 100;
constexpr int kMicrosecondsPerMs = 1000;

short eventsOf(int flags) {
    short events = 0;
    if (flags & CSocketUtil::kReadable) {
        events |= POLLIN;
    }
    if (flags & CSocketUtil::kWritable) {
        events |= POLLOUT;
    }
    return events;
}

/// 1 ready, 0 not ready within `seconds` of the engine's clock, -1 error. An error or hang-up counts as ready, so
/// that the caller's next call reports it.
int waitFor(int descriptor, short events, double seconds) {
    const double deadline = engine::Clock::current().seconds() + seconds;
    while (true) {
        pollfd entry{descriptor, events, 0};
        const int slice = seconds > 0 ? kWaitSliceMs : 0;
        const int result = ::poll(&entry, 1, slice);
        if (result > 0) {
            return 1;
        }
        if (result < 0 && errno != EINTR) {
            return -1;
        }
        if (engine::Clock::current().seconds() >= deadline) {
            return 0;
        }
    }
}

} // namespace

CSocketUtil::CSocketUtil() : m_stamp(engine::Clock::current().seconds()) {}

CSocketUtil::CSocketUtil(int descriptor) : CSocketUtil() {
    m_descriptor = descriptor;
}

CSocketUtil::~CSocketUtil() {
    CancelSocket();
}

int CSocketUtil::CreateSocket() {
    CancelSocket();
    m_descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return m_descriptor;
}

void CSocketUtil::CancelSocket() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

bool CSocketUtil::fillAddress(const char* address, uint16_t port) {
    m_address = {};
    m_address.sin_family = AF_INET;
    m_address.sin_port = htons(port);
    return address && ::inet_pton(AF_INET, address, &m_address.sin_addr) == 1;
}

int CSocketUtil::ConnectTo(const char* address, uint16_t port, int seconds) {
    if (m_descriptor < 0 || !fillAddress(address, port)) {
        CancelSocket();
        return -3;
    }
    SetBlockMode(1);
    int result = 0;
    if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0) {
        if (errno != EINPROGRESS && errno != EINTR) {
            CancelSocket();
            return -3;
        }
        const int ready = waitFor(m_descriptor, POLLOUT, seconds);
        if (ready == 1) {
            int pending = 0;
            socklen_t length = sizeof pending;
            const bool read = ::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &pending, &length) == 0;
            result = read && pending == 0 ? 0 : -1;
        } else {
            result = ready == 0 ? -2 : -1;
        }
    }
    SetBlockMode(0);
    return result;
}

int CSocketUtil::ConnectTo(const char* address, uint16_t port) {
    if (!fillAddress(address, port) || (m_descriptor < 0 && CreateSocket() < 0)) {
        return -1;
    }
    if (::connect(m_descriptor, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0) {
        return -1;
    }
    return m_descriptor;
}

int CSocketUtil::SetBlockMode(int flag) {
    const int flags = ::fcntl(m_descriptor, F_GETFL, 0);
    if (flags < 0) {
        return -1;
    }
    const int wanted = flag ? flags | O_NONBLOCK : flags & ~O_NONBLOCK;
    return ::fcntl(m_descriptor, F_SETFL, wanted) < 0 ? -1 : 0;
}

int CSocketUtil::DataArrival(int microseconds) {
    if (m_descriptor < 0) {
        return 0;
    }
    pollfd entry{m_descriptor, POLLIN, 0};
    const int milliseconds = (microseconds + kMicrosecondsPerMs - 1) / kMicrosecondsPerMs;
    return ::poll(&entry, 1, milliseconds) > 0 ? 1 : 0;
}

int CSocketUtil::SendSocket(const void* data, int length, int seconds) {
    if (seconds == 0 || m_mode == kPlain) {
        return WriteByNoTime(data, length);
    }
    return m_mode == kSelect ? WriteBySelect(data, length, seconds) : WriteByAlarm(data, length, seconds);
}

int CSocketUtil::WriteByNoTime(const void* data, int length) {
    if (m_descriptor < 0) {
        return -1;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    int written = 0;
    while (written < length) {
        const ssize_t count = ::send(m_descriptor, bytes + written, length - written, MSG_NOSIGNAL);
        if (count < 0) {
            return errno == EINTR ? -3 : -2;
        }
        written += static_cast<int>(count);
    }
    return written;
}

int CSocketUtil::writeExactly(const void* data, int length, int seconds, bool wholeLimit) {
    if (m_descriptor < 0) {
        return -1;
    }
    const double deadline = engine::Clock::current().seconds() + seconds;
    const auto* bytes = static_cast<const uint8_t*>(data);
    int written = 0;
    while (written < length) {
        const double limit = wholeLimit ? deadline - engine::Clock::current().seconds() : seconds;
        if (limit <= 0 || waitFor(m_descriptor, POLLOUT, limit) != 1) {
            return -2;
        }
        const ssize_t count = ::send(m_descriptor, bytes + written, length - written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            return errno == EINTR ? -3 : -2;
        }
        written += static_cast<int>(count);
    }
    return written;
}

int CSocketUtil::WriteBySelect(const void* data, int length, int seconds) {
    return writeExactly(data, length, seconds, false);
}

int CSocketUtil::WriteByAlarm(const void* data, int length, int seconds) {
    // One limit for the whole write, kept without a process-wide alarm signal.
    return writeExactly(data, length, seconds, true);
}

int CSocketUtil::ReadSocket(void* buffer, int size, int seconds) {
    if (seconds == 0 || m_mode == kPlain) {
        return ReadByNoTime(buffer, size);
    }
    return m_mode == kSelect ? ReadBySelect(buffer, size, seconds) : ReadByAlarm(buffer, size, seconds);
}

int CSocketUtil::ReadByNoTime(void* buffer, int size) {
    if (m_descriptor < 0) {
        return -1;
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    int read = 0;
    while (read < size) {
        const ssize_t count = ::recv(m_descriptor, bytes + read, size - read, 0);
        if (count == 0) {
            return -5;
        }
        if (count < 0) {
            return errno == EINTR ? -3 : -4;
        }
        read += static_cast<int>(count);
    }
    return read;
}

int CSocketUtil::readExactly(void* buffer, int size, int seconds, bool wholeLimit) {
    if (m_descriptor < 0) {
        return -1;
    }
    const double deadline = engine::Clock::current().seconds() + seconds;
    auto* bytes = static_cast<uint8_t*>(buffer);
    int read = 0;
    while (read < size) {
        const double limit = wholeLimit ? deadline - engine::Clock::current().seconds() : seconds;
        if (limit <= 0 || waitFor(m_descriptor, POLLIN, limit) != 1) {
            return -2;
        }
        const ssize_t count = ::recv(m_descriptor, bytes + read, size - read, MSG_DONTWAIT);
        if (count == 0) {
            return -5;
        }
        if (count < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            return errno == EINTR ? -3 : -4;
        }
        read += static_cast<int>(count);
    }
    return read;
}

int CSocketUtil::ReadBySelect(void* buffer, int size, int seconds) {
    return readExactly(buffer, size, seconds, false);
}

int CSocketUtil::ReadByAlarm(void* buffer, int size, int seconds) {
    return readExactly(buffer, size, seconds, true);
}

int CSocketUtil::ListenOn(const char* address, uint16_t port, int backlog) {
    if (!fillAddress(address, port)) {
        return -1;
    }
    if (m_descriptor < 0 && CreateSocket() < 0) {
        return -1;
    }
    const int reuse = 1;
    if (::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0) {
        engine::log("setsockopt SO_REUSEADDR error!");
        return -1;
    }
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0) {
        engine::log("Socket bind (%s:%d) error:%s\n", address, port, std::strerror(errno));
        return -1;
    }
    return ::listen(m_descriptor, backlog) == 0 ? 0 : -2;
}

std::unique_ptr<CSocketUtil> CSocketUtil::AcceptSocket() {
    if (m_descriptor < 0) {
        return nullptr;
    }
    const int descriptor = ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    return descriptor < 0 ? nullptr : std::make_unique<CSocketUtil>(descriptor);
}

int CSocketUtil::BindTo(const char* address, uint16_t port) {
    if (!fillAddress(address, port) || (m_descriptor < 0 && CreateSocket() < 0)) {
        return -1;
    }
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0) {
        return -1;
    }
    return m_descriptor;
}

int CSocketUtil::IsSocketClosed() {
    if (m_descriptor < 0 || DataArrival(1) == 0) {
        return 1;
    }
    char probe[kClosedProbeBytes];
    return static_cast<int>(::recv(m_descriptor, probe, sizeof probe, MSG_DONTWAIT));
}

bool CSocketUtil::SocketBusy() {
    if (m_descriptor < 0) {
        return false;
    }
    pollfd entry{m_descriptor, POLLOUT, 0};
    return ::poll(&entry, 1, 0) > 0;
}

int CSocketUtil::TimeOut(int seconds, int reset) {
    const double now = engine::Clock::current().seconds();
    if (reset > 0) {
        m_stamp = now;
        return 0;
    }
    return reset == 0 && now - m_stamp >= seconds ? 1 : 0;
}

int CSocketUtil::SendSocketError(const std::string& text, int code) {
    std::string line = text.substr(0, kErrorPrefixLength);
    line.resize(kErrorPrefixLength, ' ');
    line += engine::format("%-10d", kErrorKind);
    line += engine::format("%-3d", code).substr(0, 3);
    line += '#';
    return WriteByNoTime(line.data(), kErrorLineLength);
}

const char* CSocketUtil::describe(bool peer) {
    if (m_descriptor < 0) {
        return nullptr;
    }
    sockaddr_in address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? ::getpeername(m_descriptor, raw, &length) : ::getsockname(m_descriptor, raw, &length)) != 0) {
        return nullptr;
    }
    char text[INET_ADDRSTRLEN] = {};
    if (!::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
        return nullptr;
    }
    std::string& target = peer ? m_peerAddress : m_localAddress;
    target = engine::format("%s:%d", text, ntohs(address.sin_port));
    return target.c_str();
}

const char* CSocketUtil::GetSocketLocalIP() {
    return describe(false);
}

const char* CSocketUtil::GetSocketPeerIP() {
    return describe(true);
}

void CSocketUtil::SetReadWriteMode(int mode) {
    m_mode = mode >= kPlain && mode <= kAlarm ? mode : kPlain;
}

int CSocketUtil::selectTest(int flags, int seconds) {
    if (m_descriptor < 0) {
        return -1;
    }
    return waitFor(m_descriptor, eventsOf(flags), seconds);
}

int CSocketUtil::pollInterval(int flags, int seconds) {
    if (seconds <= 0) {
        return 1;
    }
    const int ready = selectTest(flags, seconds);
    if (ready == 0) {
        errno = ETIMEDOUT;
    }
    return ready == 1 ? 1 : 0;
}

int CSocketUtil::GetMsgBodySize(const char* text) {
    if (!text) {
        return 0;
    }
    const long long value = std::strtoll(std::string(text, ::strnlen(text, kBodySizeDigits)).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int CSocketUtil::bufferOption(int option) const {
    int size = 0;
    socklen_t length = sizeof size;
    return ::getsockopt(m_descriptor, SOL_SOCKET, option, &size, &length) == 0 ? size : -1;
}

int CSocketUtil::setBufferOption(int option, int size) {
    return ::setsockopt(m_descriptor, SOL_SOCKET, option, &size, sizeof size) == 0 ? 0 : -1;
}

int CSocketUtil::GetReadBuffSize() const {
    return bufferOption(SO_RCVBUF);
}

int CSocketUtil::SetReadBuffSize(int size) {
    return setBufferOption(SO_RCVBUF, size);
}

int CSocketUtil::GetWriteBuffSize() const {
    return bufferOption(SO_SNDBUF);
}

int CSocketUtil::SetWriteBuffSize(int size) {
    return setBufferOption(SO_SNDBUF, size);
}
