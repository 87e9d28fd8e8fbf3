#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class GameServer;
struct GameSocket;

/// One player's connection to the game server: cuts the byte stream into frames, writes replies and pushes in
/// order, and holds what the server knows of the player while connected.
class GameConnection : public std::enable_shared_from_this<GameConnection> {
public:
    GameConnection(GameServer& server, std::unique_ptr<GameSocket> socket);
    ~GameConnection();
    GameConnection(const GameConnection&) = delete;
    GameConnection& operator=(const GameConnection&) = delete;

    void start();
    /// Queues a frame; frames leave in the order they were queued.
    void send(uint16_t cmd, uint32_t ret, uint32_t userId, uint32_t seq, const std::vector<char>& body);
    /// Closes once what is queued has left.
    void closeAfterSending();
    void close();

    /// 0 until a login succeeds.
    uint32_t roleId = 0;
    uint32_t town = 0;
    float x = 0;
    float y = 0;
    std::string nick;
    uint32_t profession = 0;
    uint32_t vipLevel = 0;

private:
    void readHead();
    void readBody(uint32_t length);
    void writeNext();

    GameServer& m_server;
    std::unique_ptr<GameSocket> m_socket;
    std::array<uint8_t, 18> m_head{};
    std::vector<char> m_body;
    std::deque<std::vector<uint8_t>> m_outgoing;
    bool m_closing = false;
    bool m_closed = false;
};
