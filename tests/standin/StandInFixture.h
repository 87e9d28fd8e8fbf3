#pragma once

#include "Network/Protocol/ProtoHead.h"
#include "StandIn/GameServer.h"
#include "StandIn/LoginServer.h"
#include "StandIn/Saves.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A test's client of the game server: a loopback socket that writes frames and reads them back, every wait
/// bounded in real time.
class GameClient {
public:
    /// The header's fields, unpacked, so that assertions can take them by reference.
    struct Head {
        uint32_t len = 0;
        uint16_t cmd = 0;
        uint32_t user_id = 0;
        uint32_t seq_num = 0;
        uint32_t ret = 0;
    };
    struct Frame {
        Head head;
        std::vector<uint8_t> body;
    };

    explicit GameClient(uint16_t port);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    void sendRaw(const std::vector<uint8_t>& bytes);
    void send(uint16_t cmd, uint32_t userId, const std::vector<uint8_t>& body = {});
    /// The next frame, or nothing when none whole came within the time or the server closed.
    std::optional<Frame> receive(double seconds = 5);
    /// The next frame of that command, skipping pushes of others.
    std::optional<Frame> receiveCommand(uint16_t cmd, double seconds = 5);
    /// Whether the server closed the connection within the time.
    bool closedByServer(double seconds = 5);

private:
    bool fill(size_t count, double seconds);

    int m_socket = -1;
    std::vector<uint8_t> m_pending;
    bool m_closed = false;
};

/// Both servers on loopback over saves in a fresh folder, with the sample settings and the built tables.
class StandIn : public testing::Test {
public:
    static constexpr const char* kPassword = "secret12";
    static constexpr const char* kTime = "1700000000";

protected:
    void SetUp() override;
    void TearDown() override;

    void startServers();
    void stopServers();

    /// A GET of the login path with the parameters in order; the reply's JSON, or null when it is not JSON.
    Json::Value login(const std::vector<std::pair<std::string, std::string>>& parameters);
    std::string loginText(const std::vector<std::pair<std::string, std::string>>& parameters);

    /// Registers the account and gives its id.
    uint32_t registerAccount(const std::string& name);
    /// Selects the zone with a correct signature.
    Json::Value selectZone(uint32_t accountId, uint32_t zoneId);
    /// Creates a role with a correct signature and gives its id.
    uint32_t createRole(uint32_t accountId, uint32_t zoneId, uint32_t profession, const std::string& nick);
    /// An account with one role in zone 1 whose session is open: {account id, role id}.
    std::pair<uint32_t, uint32_t> player(const std::string& name, const std::string& nick, uint32_t profession = 1);
    /// The game login of a role; the 500 reply.
    std::optional<GameClient::Frame> gameLogin(GameClient& client, uint32_t accountId, uint32_t roleId);

    CapturedLog log;
    TempFolder folder;
    std::unique_ptr<Saves> saves;
    std::unique_ptr<GameServer> game;
    std::unique_ptr<LoginServer> loginServer;
};

/// The stand-in with one player logged in to the game server, and requests made of plain words.
class PlayingStandIn : public StandIn {
protected:
    /// Makes the player's account and role and logs the role in.
    void enter(const std::string& name, const std::string& nick);
    /// Sends the words as the command's body and waits for its reply (an empty frame when none came).
    GameClient::Frame request(uint16_t cmd, const std::vector<uint32_t>& words);
    /// The bag key of the first stack of the item, 0 when the bag holds none.
    uint32_t keyOf(uint32_t itemId);

    uint32_t accountId = 0;
    uint32_t roleId = 0;
    std::unique_ptr<GameClient> client;
};

/// Little-endian words, for bodies written by hand.
void putWord(std::vector<uint8_t>& bytes, uint32_t value);
void putFloat(std::vector<uint8_t>& bytes, float value);
uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset);
float floatAt(const std::vector<uint8_t>& bytes, size_t offset);
/// The text of a zero-padded block.
std::string textAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size);
std::string md5(const std::string& text);
