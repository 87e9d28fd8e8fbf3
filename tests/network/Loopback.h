#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A game server stand-in for one test: listens on loopback, accepts one client at a time, and sends and reads raw
/// bytes. Every wait is bounded in real time.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t port() const { return m_port; }
    /// Takes the next client, dropping the one before; false when none came within the time.
    bool accept(double seconds = 5);
    /// Whether another client asks to connect within the time; the current one stays.
    bool clientWaiting(double seconds);
    void send(std::span<const uint8_t> bytes);
    /// Exactly `count` bytes from the client, or fewer when it closed or the time ran out.
    std::vector<uint8_t> receive(size_t count, double seconds = 5);
    /// Whether the client closed its end within the time; data still arriving is read and dropped.
    bool clientClosed(double seconds = 5);
    /// Keeps what the client sends from being read, so that the client's writes soon fill up.
    void shrinkReceiveBuffer();
    void dropClient();

private:
    int m_listener = -1;
    int m_client = -1;
    uint16_t m_port = 0;
};

/// A loopback listener whose backlog is full, so that a further connection attempt neither succeeds nor fails
/// until the attempt's own time-out.
class FullBacklogListener {
public:
    FullBacklogListener();
    ~FullBacklogListener();
    FullBacklogListener(const FullBacklogListener&) = delete;
    FullBacklogListener& operator=(const FullBacklogListener&) = delete;

    uint16_t port() const { return m_port; }
    /// Whether a filler connection is left hanging, which proves that the backlog is full.
    bool full() const { return m_full; }

private:
    int m_listener = -1;
    uint16_t m_port = 0;
    std::vector<int> m_fillers;
    bool m_full = false;
};

/// One frame as the server writes it: header fields little-endian, then the body.
std::vector<uint8_t> frameBytes(uint16_t cmd, std::span<const uint8_t> body, uint32_t ret = 0);
/// A frame whose length field says `length`, whatever follows.
std::vector<uint8_t> headerClaiming(uint32_t length, uint16_t cmd);
