/*
 * Runs one link to the game server on a network thread: it connects, gathers received bytes in a
 * buffer, cuts them into frames and passes these to the ConnectionEvents object. The main thread
 * steers it through atomic flags and writes through sendFrame. The send lock keeps the socket
 * object alive during a write or shutdown, since the network thread replaces and destroys it.
 * Clearing a flag ends the read loop, after which the socket is destroyed and only then is the
 * closing reported.
 */
#include "Network/OnlineConnection.h"

#include "Engine/Core/Log.h"
#include "Network/CSocketUtil.h"
#include "Network/NetworkHost.h"
#include "Network/Protocol/ProtoHead.h"

#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

/// The server pushes this command when the account logs in elsewhere.
constexpr uint16_t kKickCommand = 499;

} // namespace

OnlineConnection::OnlineConnection(ConnectionEvents& events, int id, std::string address, uint16_t port)
    : m_events(events),
      m_id(id),
      m_address(std::move(address)),
      m_port(port),
      m_socket(std::make_unique<CSocketUtil>()),
      m_buffer(kReceiveBufferSize) {
    m_socket->CreateSocket();
}

// Defined here because destroying the unique_ptr needs the full CSocketUtil type, which the header
// only declares.
OnlineConnection::~OnlineConnection() = default;

bool OnlineConnection::keepRunning() {
    if (!m_connected) {
        return false;
    }
    m_bStartThread = true;
    return true;
}

void OnlineConnection::closeConnect() {
    m_connected = false;
    m_bStartThread = false;
}

void OnlineConnection::close() {
    m_bStartThread = false;
    // The lock stops the network thread from destroying the socket between the test and the
    // shutdown. The exchange lets only the call that finds the link up shut it down; the
    // descriptor stays open for the thread still reading it.
    const std::lock_guard lock(m_sendLock);
    if (m_connected.exchange(false) && m_socket) {
        ::shutdown(m_socket->getSocketID(), SHUT_RDWR);
    }
}

int OnlineConnection::sendFrame(std::span<const uint8_t> frame) {
    const std::lock_guard lock(m_sendLock);
    if (!m_socket || !m_connected) {
        m_connected = false;
        return 0;
    }
    const int result = m_socket->SendSocket(frame.data(), static_cast<int>(frame.size()), 0);
    if (result < 1) {
        // The socket does not block, so a write that cannot go out at once means the link is lost.
        m_connected = false;
    }
    return result;
}

int OnlineConnection::connect(const char* address, uint16_t port, int seconds, bool value) {
    if (m_connected) {
        return 0;
    }
    // A failed attempt or disConnect leaves no socket object, so a retry makes a new one. Only the
    // swap needs the lock.
    if (!m_socket || m_socket->getSocketID() < 0) {
        auto socket = std::make_unique<CSocketUtil>();
        socket->CreateSocket();
        const std::lock_guard lock(m_sendLock);
        m_socket = std::move(socket);
    }
    // Leftover bytes of an earlier link would sit in front of the new stream and shift every frame
    // header.
    m_bufferedCount = 0;
    // Writing to a socket whose peer has gone raises SIGPIPE, which ends the process by default;
    // ignored, it becomes a failed write that sendFrame can handle. The setting holds for the
    // whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // Runs without the send lock, so the main thread's sendFrame and close need not wait for an
    // attempt that may take seconds.
    if (m_socket->ConnectTo(address, port, seconds) != 0) {
        const std::lock_guard lock(m_sendLock);
        m_socket.reset();
        m_connected = false;
        return -1;
    }
    // Cleared before m_connected is set, so whoever sees the link up does not also see its socket
    // as released.
    m_released = false;
    m_connected = value;
    return 0;
}

int OnlineConnection::connectToOnline() {
    return connect(m_address.c_str(), m_port, kConnectSeconds, true);
}

void OnlineConnection::run() {
    engine::log("---------------------NetworkManager::begin working--------------------------");
    do {
        engine::log("m_bStartThread=%d g_iConnected == %d", m_bStartThread.load(), m_connected.load());
        // Tries again until an attempt succeeds or the link is no longer wanted. With port 0 there
        // is no attempt: the read loop ends at once and the closing is reported.
        while (m_bStartThread && !m_connected && m_port != 0) {
            if (connectToOnline() == 0) {
                m_socket->SetBlockMode(1);
                // The link may have been given up during the attempt; it then goes straight to
                // disConnect without being reported as connected.
                if (m_bStartThread) {
                    m_events.reportConnected(*this);
                }
            }
        }
        engine::log("---------------------NetworkManager::recv--------------------------");
        readLoop();
        engine::log("---------------close recv-----------------");
        disConnect();
        // A start that found this connection up just before it went down asks for it again.
    } while (m_bStartThread);
    // Both reports follow disConnect, so a handler finds the socket already released.
    m_events.recordStopReason(*this, NetworkHost::kStopSocketClosed);
    m_events.reportClosed(*this);
}

void OnlineConnection::readLoop() {
    while (m_bStartThread && m_connected) {
        if (!m_socket || m_socket->DataArrival(kPollMicroseconds) == 0) {
            continue;
        }
        const int descriptor = m_socket->getSocketID();
        ssize_t count = 0;
        int error = 0;
        bool wentDown = false;
        // Reads until the socket has no more data or the buffer is full. When it is full, the
        // frames in it are cut first and the rest is read on a later pass.
        while (m_bufferedCount < static_cast<int32_t>(kReceiveBufferSize)) {
            if (!m_connected) {
                wentDown = true;
                break;
            }
            count = ::recv(descriptor, m_buffer.data() + m_bufferedCount, kReceiveBufferSize - m_bufferedCount, 0);
            if (count <= 0) {
                // errno is saved at once because later calls, logging among them, may overwrite
                // it. A count of 0 means the peer closed its side.
                error = count < 0 ? errno : 0;
                break;
            }
            m_bufferedCount += static_cast<int32_t>(count);
        }
        if (wentDown) {
            continue;
        }
        // EAGAIN and EWOULDBLOCK only mean the socket is drained, and EINTR that a signal
        // interrupted the call; the link goes on.
        if (count < 0 && error != EAGAIN && error != EWOULDBLOCK && error != EINTR) {
            engine::log("网络出错!");
            return;
        }
        // Cutting comes before the test for a closed peer, so frames that arrived just before the
        // close are still delivered.
        if (!cutFrames()) {
            return;
        }
        if (count == 0) {
            engine::log("server socket close!");
            return;
        }
    }
}

bool OnlineConnection::cutFrames() {
    const Cut cut = cutFrames(
        std::span(m_buffer.data(), static_cast<size_t>(m_bufferedCount)),
        [this] { m_events.recordStopReason(*this, NetworkHost::kStopKicked); },
        [this](const uint8_t* frame, int32_t length) {
            if (!m_connected) {
                return false;
            }
            m_events.queueFrame(*this, frame, length);
            return true;
        });
    if (cut.used > 0) {
        // The unfinished tail moves to the front, where the next recv appends to it: with 1000
        // bytes buffered and 900 used, 100 remain. The ranges may overlap, hence memmove.
        std::memmove(m_buffer.data(), m_buffer.data() + cut.used, m_bufferedCount - cut.used);
        m_bufferedCount -= cut.used;
    }
    return cut.valid;
}

OnlineConnection::Cut OnlineConnection::cutFrames(std::span<const uint8_t> bytes, const std::function<void()>& kicked,
                                                  const std::function<bool(const uint8_t*, int32_t)>& take) {
    Cut cut;
    const auto count = static_cast<int32_t>(bytes.size());
    while (count - cut.used >= static_cast<int32_t>(kProtoHeadLength)) {
        const cli_proto_head_t head = cli_proto_head_t::decode(bytes.data() + cut.used);
        engine::log("len:%d seq_num:%d cmd:%d ret:%d user_id:%d", static_cast<int>(head.len),
                    static_cast<int>(head.seq_num), head.cmd, static_cast<int>(head.ret),
                    static_cast<int>(head.user_id));
        // The header alone triggers this, so a kick frame still waiting for its remaining bytes is
        // reported again at the next cut.
        if (head.cmd == kKickCommand) {
            // Recorded before the frame reaches the main thread, so the closing that follows finds it.
            kicked();
        }
        // The length counts the header too. A length of 0 let through would never advance `used`,
        // and the loop would not end.
        if (head.len > kMaxFrameLength || head.len < kProtoHeadLength) {
            engine::log("接受数据出错，请检查协议长度");
            cut.valid = false;
            return cut;
        }
        const auto length = static_cast<int32_t>(head.len);
        // An incomplete or refused frame is not added to `used`, so its bytes stay in the buffer.
        if (count - cut.used < length || !take(bytes.data() + cut.used, length)) {
            break;
        }
        cut.used += length;
    }
    return cut;
}

void OnlineConnection::disConnect() {
    {
        const std::lock_guard lock(m_sendLock);
        m_socket.reset();
    }
    // Set only once the socket object is gone, as socketReleased() promises.
    m_released = true;
    m_bufferedCount = 0;
    m_connected = false;
    m_bStartThread = false;
}
