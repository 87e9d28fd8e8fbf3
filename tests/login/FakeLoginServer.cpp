#include "tests/login/FakeLoginServer.h"

FakeLoginServer::FakeLoginServer() {
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) { handle(in, out); };
    m_server.Get("/login_svr/login.php", handler);
    m_server.Get("/UCGameServerSDK/samples/verifySession.php", handler);
    // One request a connection, so that stopping never waits for an idle one.
    m_server.set_keep_alive_max_count(1);
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

FakeLoginServer::~FakeLoginServer() {
    m_server.stop();
    m_thread.join();
}

void FakeLoginServer::answer(Answer answer) {
    const std::lock_guard lock(m_mutex);
    m_answer = std::move(answer);
}

std::vector<FakeLoginServer::Request> FakeLoginServer::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void FakeLoginServer::handle(const httplib::Request& in, httplib::Response& out) {
    Request request;
    request.path = in.path;
    const size_t mark = in.target.find('?');
    request.rawQuery = mark == std::string::npos ? std::string() : in.target.substr(mark + 1);
    for (const auto& [name, value] : in.params) {
        request.params.emplace(name, value);
    }
    std::string body = R"({"result":0})";
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (m_answer) {
            body = m_answer(request);
        }
    }
    out.set_content(body, "text/plain");
}
