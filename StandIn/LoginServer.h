#pragma once

#include "StandIn/LoginCommands.h"
#include "StandIn/PaymentNotices.h"

#include <cstdint>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}
class Refusals;

/// The login web server on loopback: HTTP GET of the login commands and of the SDK session check, answered by
/// `LoginCommands`, and of the payment notices, answered by `PaymentNotices`, on the server's own threads.
class LoginServer {
public:
    LoginServer(Saves& saves, LoginCommands::Signing signing, uint16_t gamePort);
    ~LoginServer();
    LoginServer(const LoginServer&) = delete;
    LoginServer& operator=(const LoginServer&) = delete;

    /// Listens on 127.0.0.1 at the port, or at a free one for 0; false when the port cannot be had.
    bool start(uint16_t port);
    uint16_t port() const { return m_port; }
    void stop();
    /// Refuses some requests while the switch is on; it must outlive the server.
    void useRefusals(Refusals* refusals) { m_refusals = refusals; }

private:
    LoginCommands m_commands;
    PaymentNotices m_payments;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    uint16_t m_port = 0;
    Refusals* m_refusals = nullptr;
};
