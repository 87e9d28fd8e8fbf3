#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A loopback web server that answers the login path with what the test says and keeps every request it heard.
class FakeLoginServer {
public:
    struct Request {
        std::string path;
        /// The query as it came, before decoding.
        std::string rawQuery;
        std::multimap<std::string, std::string> params;
        std::string value(const std::string& name) const {
            const auto found = params.find(name);
            return found != params.end() ? found->second : std::string();
        }
    };
    /// The body to answer with, from the request.
    using Answer = std::function<std::string(const Request&)>;

    FakeLoginServer();
    ~FakeLoginServer();
    FakeLoginServer(const FakeLoginServer&) = delete;
    FakeLoginServer& operator=(const FakeLoginServer&) = delete;

    void answer(Answer answer);
    int port() const { return m_port; }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<Request> requests() const;

private:
    void handle(const httplib::Request& in, httplib::Response& out);

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    Answer m_answer;
    std::vector<Request> m_requests;
};
