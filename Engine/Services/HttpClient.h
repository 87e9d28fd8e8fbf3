#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace engine {

class HttpRequest;

/// Asynchronous HTTP GET. Requests run on a worker thread, several at once; their callbacks run on the main thread,
/// in `poll`, which the director calls once a frame.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{5000};

    static HttpClient* getInstance();

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Time to set up the connection, and to have the whole answer (the connection included).
    void setTimeoutForConnect(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
    void setTimeoutForRead(std::chrono::milliseconds timeout) { m_readTimeout = timeout; }
    std::chrono::milliseconds getTimeoutForConnect() const { return m_connectTimeout; }
    std::chrono::milliseconds getTimeoutForRead() const { return m_readTimeout; }

    /// Starts the request; it is kept until its callback has run. A null request is ignored.
    void send(HttpRequest* request);
    /// Delivers the requests that ended since the last call; main thread only.
    void poll();
    /// Requests sent and not yet delivered.
    size_t pendingCount() const;

private:
    struct Worker;

    std::unique_ptr<Worker> m_worker;
    std::chrono::milliseconds m_connectTimeout = kDefaultTimeout;
    std::chrono::milliseconds m_readTimeout = kDefaultTimeout;
};

} // namespace engine
