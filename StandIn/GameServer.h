#pragma once

#include "Network/Protocol/ProtoHead.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

class Cmessage;
class GameConnection;
class Refusals;
class byte_array_t;
struct Saves;

namespace asio {
class io_context;
}

/// What a command handler answers: a result code and a body, or nothing for a request that needs no reply.
struct GameReply {
    uint32_t ret = 0;
    std::vector<char> body;
    bool silent = false;
};

/// One request as its handler sees it.
struct GameRequest {
    class GameServer& server;
    GameConnection& connection;
    const cli_proto_head_t& head;
    byte_array_t& body;
    Saves& saves;

    /// Reads the whole body into the message; false when it is short or long.
    bool read(Cmessage& message) const;
};

/// The game server on loopback: frames of the 18-byte header and a body, one connection per player, a table from
/// command to handler, and the pushes that one player's actions send to others. Everything but `start` and `stop`
/// runs on the server's one network thread.
class GameServer {
public:
    using Handler = GameReply (*)(GameRequest&);

    explicit GameServer(Saves& saves);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Listens on 127.0.0.1 at the port, or at a free one for 0; false when the port cannot be had.
    bool start(uint16_t port);
    uint16_t port() const { return m_port; }
    void stop();

    /// The handler of a command, or null.
    static Handler handlerOf(uint16_t command);
    /// Whether the developer's grant (command 1000) is honoured; it is refused like an unknown command otherwise.
    void allowDeveloperGrants(bool allowed) { m_developerGrants = allowed; }
    /// Refuses some requests while the switch is on; it must outlive the server.
    void useRefusals(Refusals* refusals) { m_refusals = refusals; }

    void dispatch(GameConnection& connection, const cli_proto_head_t& head, const char* body, uint32_t length);
    void forget(GameConnection& connection);
    /// The logged-in connections, for kicks and pushes.
    std::vector<std::shared_ptr<GameConnection>> players() const;

private:
    void accept();

    Saves& m_saves;
    std::unique_ptr<asio::io_context> m_io;
    struct Acceptor;
    std::unique_ptr<Acceptor> m_acceptor;
    std::set<std::shared_ptr<GameConnection>> m_connections;
    std::thread m_thread;
    uint16_t m_port = 0;
    std::atomic<bool> m_developerGrants = false;
    Refusals* m_refusals = nullptr;
};

/// The body bytes of a message.
std::vector<char> bodyOf(const Cmessage& message);
GameReply replyWith(const Cmessage& message);
GameReply refuse(uint32_t code);
