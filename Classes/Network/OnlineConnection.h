#pragma once

#include "Network/Runnable.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class CSocketUtil;
class OnlineConnection;

/// What a connection tells its manager, from the network thread.
class ConnectionEvents {
public:
    virtual ~ConnectionEvents() = default;
    virtual void recordStopReason(const OnlineConnection& connection, int reason) = 0;
    virtual void queueFrame(const OnlineConnection& connection, const uint8_t* frame, int length) = 0;
    virtual void reportConnected(const OnlineConnection& connection) = 0;
    virtual void reportClosed(const OnlineConnection& connection) = 0;
};

/// One connection to the game server, served by one network thread: its socket, its receive buffer and its flags.
/// Nothing of it is shared with the connection before or after it.
class OnlineConnection : public Runnable {
public:
    /// Seconds one connection attempt may take, on the engine's clock.
    static constexpr int kConnectSeconds = 15;
    /// How long the reading loop waits for data before it looks at its flags again.
    static constexpr int kPollMicroseconds = 200000;
    static constexpr size_t kReceiveBufferSize = 262144;

    OnlineConnection(ConnectionEvents& events, int id, std::string address, uint16_t port);
    ~OnlineConnection() override;

    /// The network thread's body: connect, read and cut frames until the connection is no longer wanted or is lost.
    void run() override;

    int id() const { return m_id; }

    // Main thread.
    bool isConnected() const { return m_connected; }
    /// Asks for the connection before its thread starts.
    void want() { m_bStartThread = true; }
    /// While connected, keeps the connection wanted and returns true.
    bool keepRunning();
    /// Marks the connection neither wanted nor connected; its thread closes it within one poll interval, or after
    /// the running connection attempt.
    void closeConnect();
    /// As `closeConnect`, and shuts the socket at once so that the thread wakes up; the thread still closes it.
    void close();
    /// Writes one whole frame under the send lock. The byte count, or 0 or less when it could not be written, which
    /// marks the connection lost.
    int sendFrame(std::span<const uint8_t> frame);
    /// Whether the thread has closed the socket since it last connected, or never had one open.
    bool socketReleased() const { return m_released; }

    /// How much of the received bytes the cutting took, and whether every frame length in them was in range.
    struct Cut {
        int32_t used = 0;
        bool valid = true;
    };
    /// Cuts the whole frames at the front of `bytes` and hands each to `take`, which returns false to leave it and
    /// what follows for later. A kick frame's header is reported to `kicked` as soon as it is read. A frame length
    /// out of range ends the cutting there and makes the cut invalid.
    static Cut cutFrames(std::span<const uint8_t> bytes, const std::function<void()>& kicked,
                         const std::function<bool(const uint8_t*, int32_t)>& take);

private:
    int connect(const char* address, uint16_t port, int seconds, bool value);
    int connectToOnline();
    void readLoop();
    /// False when a frame length is out of range, which closes the connection.
    bool cutFrames();
    void disConnect();

    ConnectionEvents& m_events;
    const int m_id;
    const std::string m_address;
    const uint16_t m_port;

    /// Held while a frame is written, and while the socket object is made or destroyed.
    std::mutex m_sendLock;
    /// Made and destroyed by the network thread only, under the send lock.
    std::unique_ptr<CSocketUtil> m_socket;
    std::vector<uint8_t> m_buffer;
    /// Bytes received and not yet cut into frames; the network thread's alone.
    int32_t m_bufferedCount = 0;

    std::atomic<bool> m_bStartThread = false;
    std::atomic<bool> m_connected = false;
    std::atomic<bool> m_released = true;
};
