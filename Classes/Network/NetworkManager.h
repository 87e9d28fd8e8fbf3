#pragma once

#include "Network/OnlineConnection.h"
#include "Network/Protocol/ByteArray.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CMDProcessor;
class Cmessage;
class NetworkHost;
class Thread;

/// Keeps the game's one connection to the game server of the chosen zone: starts a network thread for each
/// connection, writes requests for the main thread, and hands received frames and the thread's reports to the
/// received-frame queue. A connection that has been replaced reports nothing more, and touches nothing of the new one.
class NetworkManager : private ConnectionEvents {
public:
    static NetworkManager* shareNetworkManager();
    /// Ends every connection and waits for their threads, which may take as long as a running connection attempt.
    static void purgeNetworkManager();

    /// Must outlive the manager's connections.
    void setHost(NetworkHost* host);

    /// Keeps at most 15 characters of the address, the dotted IPv4 form.
    void setOnlineIpAndPort(const char* address, uint16_t port);
    const std::string& onlineIp() const { return m_address; }
    uint16_t onlinePort() const { return m_port; }

    /// Keeps a live connection going; otherwise starts a new connection with its own thread.
    void startThread();
    /// Makes the new connection and its thread object, unless the current connection is up. The connection before
    /// it is ended.
    void createOnlineSocket();

    /// Writes one frame: the header, then the message's body (none without a message). A user id of 0 stands for the
    /// player's role id. The byte count, or 0 or less when nothing could be written.
    int sendData(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId);
    /// -1 without a server or while not connected; else as `sendData`.
    int sendDataToOnline(int sequence, uint16_t cmd, const Cmessage* message, uint32_t userId);

    /// Marks the connection down, then waits until its thread has closed the socket, at most a second.
    void disConnectOnline();
    /// The network thread notices within one poll interval, closes the socket and ends.
    void closeConnect();
    /// As `closeConnect`, and shuts the socket at once.
    void close();
    bool isOnlineConnected() const;
    bool init();

    ~NetworkManager() override;

private:
    NetworkManager();

    struct Worker {
        std::unique_ptr<OnlineConnection> connection;
        std::unique_ptr<Thread> thread;
    };

    OnlineConnection* current() const;
    bool isCurrent(int connectionId) const;
    void releaseFinishedWorkers();

    void recordStopReason(const OnlineConnection& connection, int reason) override;
    void queueFrame(const OnlineConnection& connection, const uint8_t* frame, int length) override;
    void reportConnected(const OnlineConnection& connection) override;
    void reportClosed(const OnlineConnection& connection) override;
    void postReport(const OnlineConnection& connection, void (NetworkHost::*report)());

    mutable std::mutex m_mutex;
    /// The newest last; older ones stay until their threads have finished.
    std::vector<Worker> m_workers;
    int m_currentId = 0;
    /// Never reused, not even by a manager made after a purge, so that no stale report matches a new connection.
    static inline int s_nextId = 1;
    std::atomic<NetworkHost*> m_host = nullptr;
    CMDProcessor* m_queue = nullptr;

    std::string m_address;
    uint16_t m_port = 0;
    /// Kept for the whole run; grows only.
    byte_array_t m_writer;

    static std::unique_ptr<NetworkManager> s_instance;
};
