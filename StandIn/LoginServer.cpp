/*
 * Serves login commands, SDK session checks and payment notices over HTTP on the loopback address.
 * Each route turns the request's parameters into a query or session id, hands it to the command or
 * payment object and copies the reply out. The constructor sets up the routes, start binds the
 * port and runs the listening loop on its own thread, and stop ends the loop and joins that
 * thread.
 */
#include "StandIn/LoginServer.h"

#include "Engine/Core/Log.h"
#include "StandIn/Refusals.h"

#include <httplib.h>

#include <charconv>
#include <chrono>

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kLoginPath = "/login_svr/login.php";
constexpr const char* kSessionPath = "/UCGameServerSDK/samples/verifySession.php";
constexpr const char* kPaymentPath = "/UCGameServerSDK/samples/PayCallbackService.php";
constexpr int kStartWaits = 500;
constexpr int kStartWaitMilliseconds = 10;

LoginCommands::Query queryOf(const httplib::Request& request) {
    LoginCommands::Query query;
    // A repeated name keeps its first value.
    for (const auto& [name, value] : request.params) {
        query.emplace(name, value);
    }
    return query;
}

/// The login command's number; 0 when it has none.
uint32_t commandOf(const LoginCommands::Query& query) {
    const auto found = query.find("cmdid");
    uint32_t command = 0;
    if (found != query.end()) {
        // On text that is not a number from_chars leaves command at 0, so the error needs no check
        // of its own.
        std::from_chars(found->second.data(), found->second.data() + found->second.size(), command);
    }
    return command;
}

void answer(httplib::Response& response, const LoginCommands::Reply& reply) {
    response.set_content(reply.body, reply.json ? "application/json; charset=utf-8" : "text/plain; charset=utf-8");
}

} // namespace

// The signing is copied into m_commands, not moved, because m_payments still reads its payment
// template. The handlers capture this, so the object must stay at one address.
LoginServer::LoginServer(Saves& saves, LoginCommands::Signing signing, uint16_t gamePort)
    : m_commands(saves, signing, gamePort),
      m_payments(saves, signing.payment),
      m_server(std::make_unique<httplib::Server>()) {
    m_server->Get(kLoginPath, [this](const httplib::Request& request, httplib::Response& response) {
        const LoginCommands::Query query = queryOf(request);
        // A nonzero code from m_refusals becomes the whole reply, and the command is not run.
        if (const uint32_t refused = m_refusals ? m_refusals->next(commandOf(query)) : 0) {
            answer(response, {"{\"result\":" + std::to_string(refused) + "}", true});
            return;
        }
        answer(response, m_commands.handle(query));
    });
    m_server->Get(kSessionPath, [this](const httplib::Request& request, httplib::Response& response) {
        answer(response, m_commands.verifySession(request.get_param_value("sid")));
    });
    m_server->Get(kPaymentPath, [this](const httplib::Request& request, httplib::Response& response) {
        const PaymentNotices::Reply reply = m_payments.notice(queryOf(request));
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
    });
}

LoginServer::~LoginServer() {
    stop();
}

bool LoginServer::start(uint16_t port) {
    if (port == 0) {
        const int bound = m_server->bind_to_any_port(kLoopback);
        if (bound <= 0) {
            engine::log("The login server cannot listen on loopback");
            return false;
        }
        m_port = static_cast<uint16_t>(bound);
    } else {
        if (!m_server->bind_to_port(kLoopback, port)) {
            engine::log("The login server cannot listen on port %u", static_cast<unsigned>(port));
            return false;
        }
        m_port = port;
    }
    // The port is bound before the thread starts, so a taken port shows in the return value; only
    // the blocking loop runs on the thread.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before the loop began would be lost and leave the thread listening.
    for (int wait = 0; wait < kStartWaits && !m_server->is_running(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kStartWaitMilliseconds));
    }
    return true;
}

// After a join the thread is no longer joinable, so a second stop, such as the destructor's, does
// nothing, and neither does one without a start.
void LoginServer::stop() {
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}
