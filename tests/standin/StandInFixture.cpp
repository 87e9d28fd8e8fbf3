/*
 * Starts the login and game servers from within the test and talks to them as a client would.
 * SetUp() loads settings and tables, then starts both servers over one Saves. The login helpers
 * make an account, a role and a zone session over HTTP, after which GameClient exchanges framed
 * commands over TCP. Received bytes collect in m_pending and receive() cuts whole frames from its
 * front, so bytes beyond one frame serve the next call.
 */
#include "tests/standin/StandInFixture.h"

#include "Config/GameData.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/FileUtils.h"
#include "Platform/Settings.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

using Steady = std::chrono::steady_clock;

// Clamped at 0 because poll() takes a negative timeout as waiting without end. Once the deadline
// has passed, poll() just looks at what is there.
int millisecondsLeft(Steady::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The cast is needed because fractional seconds do not convert implicitly to the clock's whole
// ticks; 0.25 becomes 250 ms.
Steady::time_point after(double seconds) {
    return Steady::now() + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
}

// Works byte by byte, so a Chinese character in UTF-8 becomes three escapes. Without it an '&' or
// '=' inside a value would break up the query. A space, 0x20, becomes %20.
std::string percentEncoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Bytes above 0x7F can be negative as plain char, which isalnum() must not be given and
        // which would make the shift below a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        }
    }
    return encoded;
}

} // namespace

void putWord(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the host's order: 520 is 0x208 and goes out as 08 02 00 00.
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void putFloat(std::vector<uint8_t>& bytes, float value) {
    uint32_t word = 0;
    // Copies the bit pattern rather than converting the number: 1.0f is 0x3F800000, sent as 00 00
    // 80 3F.
    std::memcpy(&word, &value, sizeof word);
    putWord(bytes, word);
}

uint32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset) {
    // A short body marks the test as failed but returns 0, so the remaining checks still run and
    // nothing is read past the end.
    if (offset + 4 > bytes.size()) {
        ADD_FAILURE() << "no word at " << offset << " of " << bytes.size() << " bytes";
        return 0;
    }
    // Only the top byte needs the cast: the others fit in an int after their shifts, while a top
    // byte of 0x80 or more would reach the sign bit.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

float floatAt(const std::vector<uint8_t>& bytes, size_t offset) {
    const uint32_t word = wordAt(bytes, offset);
    float value = 0;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

std::string textAt(const std::vector<uint8_t>& bytes, size_t offset, size_t size) {
    std::string text;
    // Ends at the first zero, at the block's size or at the end of the bytes. An offset past the
    // end gives empty text.
    for (size_t i = offset; i < offset + size && i < bytes.size() && bytes[i] != 0; ++i) {
        text += static_cast<char>(bytes[i]);
    }
    return text;
}

std::string md5(const std::string& text) {
    return engine::md5Hex(text);
}

// Port and address go in network byte order. Failure is thrown because gtest's ASSERT macros
// cannot be used in a constructor.
GameClient::GameClient(uint16_t port) {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_socket < 0 || ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to the game server");
    }
}

GameClient::~GameClient() {
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

void GameClient::sendRaw(const std::vector<uint8_t>& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send() may take only part of the bytes, so the loop goes on from the first unsent one.
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test run.
        const ssize_t written = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) {
            // An error is not reported here; the caller notices it as a reply that does not come.
            return;
        }
        sent += static_cast<size_t>(written);
    }
}

void GameClient::send(uint16_t cmd, uint32_t userId, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> frame;
    // The length counts the header as well as the body, which is how receive() reads it too.
    putWord(frame, static_cast<uint32_t>(kProtoHeadLength + body.size()));
    frame.push_back(static_cast<uint8_t>(cmd));
    frame.push_back(static_cast<uint8_t>(cmd >> 8));
    putWord(frame, userId);
    // The client's sequence number on every frame.
    putWord(frame, 10001);
    // The return code, which has a meaning only in replies.
    putWord(frame, 0);
    frame.insert(frame.end(), body.begin(), body.end());
    sendRaw(frame);
}

// Returns at once when enough bytes are already pending. The deadline is fixed before the loop, so
// data that trickles in cannot prolong the wait.
bool GameClient::fill(size_t count, double seconds) {
    const Steady::time_point deadline = after(seconds);
    while (m_pending.size() < count && !m_closed) {
        pollfd waiting{m_socket, POLLIN, 0};
        if (::poll(&waiting, 1, millisecondsLeft(deadline)) <= 0) {
            return false;
        }
        uint8_t buffer[4096];
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        // Zero means the server closed its side, and an error is treated the same way. Bytes that
        // came before still count, so the result rests on m_pending and not on m_closed.
        if (got <= 0) {
            m_closed = true;
            break;
        }
        m_pending.insert(m_pending.end(), buffer, buffer + got);
    }
    return m_pending.size() >= count;
}

// Waits for the header first, since only its length tells how much more to wait for; each of the
// two waits may take the full time. A frame that is still incomplete stays in m_pending for a
// later call.
std::optional<GameClient::Frame> GameClient::receive(double seconds) {
    if (!fill(kProtoHeadLength, seconds)) {
        return std::nullopt;
    }
    Frame frame;
    const cli_proto_head_t head = cli_proto_head_t::decode(m_pending.data());
    frame.head = {head.len, head.cmd, head.user_id, head.seq_num, head.ret};
    // A length smaller than the header would make the body's range below run backwards.
    if (frame.head.len < kProtoHeadLength || !fill(frame.head.len, seconds)) {
        return std::nullopt;
    }
    frame.body.assign(m_pending.begin() + kProtoHeadLength, m_pending.begin() + frame.head.len);
    m_pending.erase(m_pending.begin(), m_pending.begin() + frame.head.len);
    return frame;
}

// Frames of other commands are dropped, so a test that wants to see a push must call receive()
// before this. All the frames read share one deadline.
std::optional<GameClient::Frame> GameClient::receiveCommand(uint16_t cmd, double seconds) {
    const Steady::time_point deadline = after(seconds);
    while (Steady::now() < deadline) {
        std::optional<Frame> frame = receive(millisecondsLeft(deadline) / 1000.0);
        if (!frame || frame->head.cmd == cmd) {
            return frame;
        }
    }
    return std::nullopt;
}

bool GameClient::closedByServer(double seconds) {
    const Steady::time_point deadline = after(seconds);
    while (!m_closed && Steady::now() < deadline) {
        // Asking for one byte more than is pending forces a read, which is the only way a close is
        // noticed. Data that arrives meanwhile is kept for receive().
        fill(m_pending.size() + 1, millisecondsLeft(deadline) / 1000.0);
    }
    return m_closed;
}

// The asset root must be set before the tables load, and the tables are in place before a server
// can take a request.
void StandIn::SetUp() {
    const std::optional<std::string> settings = engine::readFile(folders::source() + "/StandIn/settings.json");
    ASSERT_TRUE(settings && platform::Settings::sharedSettings()->loadText(*settings, "settings.json"));
    engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
    ASSERT_TRUE(GameData::loadAllConf());
    startServers();
}

void StandIn::TearDown() {
    stopServers();
}

// Port 0 lets the system pick a free one. The game server starts first because the login server is
// given its actual port. After stopServers() this opens the same folder again, so a test can
// restart over its saves.
void StandIn::startServers() {
    saves = std::make_unique<Saves>();
    ASSERT_TRUE(saves->open(folder.path()));
    game = std::make_unique<GameServer>(*saves);
    ASSERT_TRUE(game->start(0));
    loginServer = std::make_unique<LoginServer>(
        *saves, LoginCommands::signingFromSettings(*platform::Settings::sharedSettings()), game->port());
    ASSERT_TRUE(loginServer->start(0));
}

// Both servers were built on a reference to *saves, so it goes last.
void StandIn::stopServers() {
    loginServer.reset();
    game.reset();
    saves.reset();
}

std::string StandIn::loginText(const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string path = "/login_svr/login.php?";
    for (size_t i = 0; i < parameters.size(); ++i) {
        // Only the values are encoded; names go in as they are. The list must not be empty, as the
        // failure message below names its first value.
        path += (i ? "&" : "") + parameters[i].first + "=" + percentEncoded(parameters[i].second);
    }
    httplib::Client client("127.0.0.1", loginServer->port());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result result = client.Get(path);
    if (!result || result->status != 200) {
        ADD_FAILURE() << "no reply to " << parameters.front().second;
        return {};
    }
    return result->body;
}

Json::Value StandIn::login(const std::vector<std::pair<std::string, std::string>>& parameters) {
    const std::string body = loginText(parameters);
    Json::Value reply;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(body.data(), body.data() + body.size(), &reply, nullptr)) {
        return Json::Value();
    }
    return reply;
}

uint32_t StandIn::registerAccount(const std::string& name) {
    const Json::Value reply =
        login({{"cmdid", "800"}, {"username", name}, {"passwd", md5(kPassword)}, {"email", "a@b"}, {"time", kTime}});
    EXPECT_EQ(reply["result"].asInt(), 0);
    return reply["user_id"].asUInt();
}

Json::Value StandIn::selectZone(uint32_t accountId, uint32_t zoneId) {
    const std::string account = std::to_string(accountId);
    const std::string zone = std::to_string(zoneId);
    // Signs the same account, zone and time that are sent: for account 7 and zone 1 the text
    // begins "zone:7:1:1700000000". The order of the fields is part of the signature.
    const std::string session = md5("zone:" + account + ":" + zone + ":" + kTime + ":corvane-local");
    return login({{"zone_id", zone}, {"cmdid", "802"}, {"user_id", account}, {"session", session}, {"time", kTime}});
}

uint32_t StandIn::createRole(uint32_t accountId, uint32_t zoneId, uint32_t profession, const std::string& nick) {
    const std::string account = std::to_string(accountId);
    const std::string zone = std::to_string(zoneId);
    const std::string type = std::to_string(profession);
    const std::string session =
        md5("role:" + account + ":" + zone + ":" + type + ":" + nick + ":" + kTime + ":corvane-local");
    const Json::Value reply = login({{"cmdid", "803"},
                                     {"zone_id", zone},
                                     {"user_id", account},
                                     {"role_type", type},
                                     {"role_nick", nick},
                                     {"session", session},
                                     {"time", kTime}});
    EXPECT_EQ(reply["result"].asInt(), 0) << nick;
    return reply["role_id"].asUInt();
}

std::pair<uint32_t, uint32_t> StandIn::player(const std::string& name, const std::string& nick, uint32_t profession) {
    const uint32_t accountId = registerAccount(name);
    const uint32_t roleId = createRole(accountId, 1, profession, nick);
    EXPECT_EQ(selectZone(accountId, 1)["result"].asInt(), 0);
    return {accountId, roleId};
}

std::optional<GameClient::Frame> StandIn::gameLogin(GameClient& client, uint32_t accountId, uint32_t roleId) {
    std::vector<uint8_t> body;
    putWord(body, 0);
    putWord(body, accountId);
    // Twenty zero bytes follow the two words, 28 in all.
    body.resize(body.size() + 20, 0);
    client.send(500, roleId, body);
    return client.receiveCommand(500);
}

// Replaces any earlier client. The ASSERT checks that a reply came, not its return code.
void PlayingStandIn::enter(const std::string& name, const std::string& nick) {
    std::tie(accountId, roleId) = player(name, nick);
    client = std::make_unique<GameClient>(game->port());
    ASSERT_TRUE(gameLogin(*client, accountId, roleId));
}

// An empty frame has ret 0 like a success, so the failure recorded here is what tells a missing
// reply apart.
GameClient::Frame PlayingStandIn::request(uint16_t cmd, const std::vector<uint32_t>& words) {
    std::vector<uint8_t> body;
    for (const uint32_t word : words) {
        putWord(body, word);
    }
    client->send(cmd, roleId, body);
    std::optional<GameClient::Frame> reply = client->receiveCommand(cmd);
    EXPECT_TRUE(reply) << cmd;
    return reply.value_or(GameClient::Frame{});
}

uint32_t PlayingStandIn::keyOf(uint32_t itemId) {
    const GameClient::Frame bag = request(501, {});
    // Items, then cards, then materials: each list a count and 12-byte records.
    size_t at = 8;
    for (int list = 0; list < 3; ++list) {
        const uint32_t count = wordAt(bag.body, at);
        for (uint32_t i = 0; i < count; ++i) {
            // A record starts with the bag key and has the item id 4 bytes on. With two records in
            // the first list, its count is at 8, the records at 12 and 24, and the next count at
            // 36.
            if (wordAt(bag.body, at + 4 + i * 12 + 4) == itemId) {
                return wordAt(bag.body, at + 4 + i * 12);
            }
        }
        at += 4 + count * 12;
    }
    return 0;
}
