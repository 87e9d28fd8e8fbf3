/*
 * Drives a running game server through client connections and checks its replies field by field. A
 * test usually makes an account and role with player(), connects a GameClient to the game port,
 * logs in with gameLogin and then exchanges numbered commands. The login has to come first,
 * because the server answers 10003 until one succeeds. Request bodies are built word by word and
 * replies are read at fixed offsets, so a change to a message layout must be followed here. One
 * test also restarts the servers to see what the saves bring back.
 */
#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

#include <chrono>
#include <thread>

namespace {

using GameServerTest = StandIn;

// Offsets of the login reply, from its field list.
constexpr size_t kNameAt = 4;
// The name before it fills 32 bytes from offset 4, so the words begin at 4 + 32 = 36. Offsets
// count from the start of the body, after the frame header.
constexpr size_t kHeroIdAt = 36;
constexpr size_t kGoldAt = 40;
constexpr size_t kSilverAt = 60;
constexpr size_t kTownAt = 64;
constexpr size_t kBagUsedAt = 96;
constexpr size_t kBagCapacityAt = 100;
constexpr size_t kSkillSlotsAt = 128;
// Compared for equality, so a field added or dropped behind the last offset above is noticed too.
constexpr size_t kLoginReplyBytes = 156;
// A town player record: four words, a 32-byte nick, two floats.
constexpr size_t kPositionBytes = 56;

// Lays out the 16-byte body of a 504 request: action, town id, x, y. Order and size both matter,
// since a 504 body of another length is refused with 10007.
std::vector<uint8_t> townAction(uint32_t action, uint32_t town, float x, float y) {
    std::vector<uint8_t> body;
    putWord(body, action);
    putWord(body, town);
    putFloat(body, x);
    putFloat(body, y);
    return body;
}

TEST_F(GameServerTest, LoginTakesTheRoleFromTheHeaderAndTheSessionFromTheLoginServer) {
    const auto [accountId, roleId] = player("hero", "李逍遥", 2);
    GameClient client(game->port());
    const std::optional<GameClient::Frame> reply = gameLogin(client, accountId, roleId);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->head.ret, 0u);
    EXPECT_EQ(reply->head.user_id, roleId);
    EXPECT_EQ(reply->head.seq_num, 10001u);
    ASSERT_EQ(reply->body.size(), kLoginReplyBytes);
    EXPECT_EQ(textAt(reply->body, kNameAt, 32), "李逍遥");
    // The third field is the profession.
    EXPECT_EQ(wordAt(reply->body, kHeroIdAt), 2u);
    EXPECT_EQ(wordAt(reply->body, kGoldAt), Roles::kStartGold);
    EXPECT_EQ(wordAt(reply->body, kSilverAt), Roles::kStartSilver);
    EXPECT_NE(wordAt(reply->body, kTownAt), 0u);
    EXPECT_EQ(wordAt(reply->body, kBagUsedAt), 0u);
    EXPECT_EQ(wordAt(reply->body, kBagCapacityAt), Roles::kStartBagCapacity);

    // A new role has learned no skill yet and has none in its battle slots: the skill screen learns them.
    std::vector<uint8_t> request;
    putWord(request, roleId);
    client.send(520, roleId, request);
    const std::optional<GameClient::Frame> skills = client.receiveCommand(520);
    ASSERT_TRUE(skills);
    EXPECT_EQ(wordAt(skills->body, 0), 0u);
    // Read from the login reply, not the skill reply: the battle slots travel with the login.
    EXPECT_EQ(wordAt(reply->body, kSkillSlotsAt), 0u);
}

// Four pairs of account and role are tried that must not open a session. The stranger owns
// otherRole but has not selected a zone, which separates a missing session from a wrong owner.
TEST_F(GameServerTest, ALoginWithoutItsSessionOrOfAnotherAccountsRoleGoesBackToLogin) {
    const auto [accountId, roleId] = player("owner", "甲");
    const uint32_t strangerId = registerAccount("stranger");
    // Registering opens no zone session, and another's role is never the stranger's.
    const uint32_t otherRole = createRole(strangerId, 1, 1, "乙");
    const struct {
        const char* what;
        uint32_t account;
        uint32_t role;
    } cases[] = {
        {"another account's role", strangerId, roleId},
        {"no zone chosen", strangerId, otherRole},
        {"no such role", accountId, roleId + 100},
        {"no account", 0, roleId},
    };
    for (const auto& attempt : cases) {
        // A fresh connection for each attempt keeps one refusal from influencing the next.
        GameClient client(game->port());
        const std::optional<GameClient::Frame> reply = gameLogin(client, attempt.account, attempt.role);
        ASSERT_TRUE(reply) << attempt.what;
        EXPECT_EQ(reply->head.ret, 10003u) << attempt.what;
        // Nothing else is served before a login.
        client.send(501, attempt.role);
        // The refused connection stays open and still gets an answer under the requested command
        // number, with the same 10003 as the login.
        const std::optional<GameClient::Frame> bag = client.receiveCommand(501);
        ASSERT_TRUE(bag) << attempt.what;
        EXPECT_EQ(bag->head.ret, 10003u) << attempt.what;
    }
}

TEST_F(GameServerTest, TheSameRoleLoggingInAgainKicksTheFirstConnection) {
    const auto [accountId, roleId] = player("twice", "双");
    GameClient first(game->port());
    ASSERT_EQ(gameLogin(first, accountId, roleId)->head.ret, 0u);
    GameClient second(game->port());
    const std::optional<GameClient::Frame> reply = gameLogin(second, accountId, roleId);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->head.ret, 0u);

    // Takes the next frame whatever its command is, so the kick must be the first thing the old
    // connection hears after its login reply. Its length of 18 is the bare header, without a body.
    // Only after reading it can the test look for the hang-up.
    const std::optional<GameClient::Frame> kick = first.receive();
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->head.cmd, 499);
    EXPECT_EQ(kick->head.len, 18u);
    EXPECT_TRUE(first.closedByServer());
    // The second goes on being served.
    second.send(505, roleId);
    EXPECT_TRUE(second.receiveCommand(505));
}

// Both the answer to an upload and the news of another player's move arrive as command 504. Each
// client therefore has to read its frames in the order they were caused, or a later check would
// look at the wrong one.
TEST_F(GameServerTest, TwoPlayersInOneTownSeeEachOtherWalk) {
    const auto [accountA, roleA] = player("walkera", "甲");
    const auto [accountB, roleB] = player("walkerb", "乙", 3);
    GameClient a(game->port());
    GameClient b(game->port());
    const uint32_t town = wordAt(gameLogin(a, accountA, roleA)->body, kTownAt);
    // B must be in the town before A uploads a position, otherwise there is nobody to tell.
    ASSERT_TRUE(gameLogin(b, accountB, roleB));

    // The position upload names map 0; the reply names the real town.
    a.send(504, roleA, townAction(5, 0, 300.5f, 120));
    const std::optional<GameClient::Frame> own = a.receiveCommand(504);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->head.ret, 0u);
    EXPECT_EQ(wordAt(own->body, 0), town);
    EXPECT_EQ(wordAt(own->body, 4), 5u);

    const std::optional<GameClient::Frame> seen = b.receiveCommand(504);
    ASSERT_TRUE(seen);
    // The body is town, action and record count, 12 bytes, then the records. Within the first
    // record the role is at 12, the figure at 16, the nick at 12 + 16 = 28, and x and y at 60 and
    // 64, which ends it at 12 + 56 = 68.
    ASSERT_EQ(seen->body.size(), 12 + kPositionBytes);
    EXPECT_EQ(wordAt(seen->body, 0), town);
    EXPECT_EQ(wordAt(seen->body, 8), 1u);
    EXPECT_EQ(wordAt(seen->body, 12), roleA);
    EXPECT_EQ(wordAt(seen->body, 16), 1u) << "the figure is the profession";
    EXPECT_EQ(textAt(seen->body, 28, 32), "甲");
    EXPECT_FLOAT_EQ(floatAt(seen->body, 60), 300.5f);
    EXPECT_FLOAT_EQ(floatAt(seen->body, 64), 120);

    // B's own upload lists A where A stands.
    b.send(504, roleB, townAction(5, 0, 500, 100));
    // The news of A's walk was already read above, so this frame is the answer to B's own upload.
    const std::optional<GameClient::Frame> list = b.receiveCommand(504);
    ASSERT_TRUE(list);
    ASSERT_EQ(wordAt(list->body, 8), 1u);
    EXPECT_EQ(wordAt(list->body, 12), roleA);
    EXPECT_FLOAT_EQ(floatAt(list->body, 60), 300.5f);

    // A has read its own answer before, so the next 504 is the news of B's move. It must be taken
    // out here, or the refusal below would be mistaken for it.
    const std::optional<GameClient::Frame> seenByA = a.receiveCommand(504);
    ASSERT_TRUE(seenByA);
    EXPECT_EQ(wordAt(seenByA->body, 12), roleB);

    // A town that does not exist is refused and moves nobody.
    a.send(504, roleA, townAction(3, 999, 0, 0));
    const std::optional<GameClient::Frame> refused = a.receiveCommand(504);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->head.ret, 10009u);
}

TEST_F(GameServerTest, TheLoginExtensionCarriesFourBountyRecordsTwoValuesAndTodayStillToSign) {
    const auto [accountId, roleId] = player("extended", "甲");
    GameClient client(game->port());
    ASSERT_TRUE(gameLogin(client, accountId, roleId));
    client.send(601, roleId);
    const std::optional<GameClient::Frame> reply = client.receiveCommand(601);
    ASSERT_TRUE(reply);
    const std::vector<uint8_t>& body = reply->body;
    // The task count decides where the rest of the body starts, so it is read before the size can
    // be checked.
    const uint32_t tasks = wordAt(body, 0);
    // Count, tasks of 8 bytes, refresh word, four bounty records of 8 bytes, eight words, two empty lists, eleven
    // words, a list of two, eight words.
    const size_t base = 4 + tasks * 8;
    // The fixed part is 164 bytes. With one task base is 4 + 8 = 12 and the whole body 176.
    ASSERT_EQ(body.size(), base + 4 + 32 + 32 + 4 + 4 + 44 + 4 + 8 + 32);
    if (tasks > 0) {
        EXPECT_EQ(wordAt(body, 4), 1u) << "the first main task";
        EXPECT_EQ(body[9], 2) << "on offer";
    }
    // A new role's cycle starts today, with nothing signed yet; the count waits for today's sign-in.
    EXPECT_EQ(wordAt(body, base + 36 + 20), 1u << 16);
    // The eight words start at base + 36, behind the refresh word and the 32 bytes of bounty
    // records. Offsets 20 and 24 are the sixth and seventh of them, and each holds 1 in its upper
    // 16 bits and 0 in its lower.
    EXPECT_EQ(wordAt(body, base + 36 + 24), 1u << 16);
    EXPECT_EQ(wordAt(body, base + 120), 2u);
    // The list of two ends at base + 120 + 4 + 8 = base + 132, where the last eight words begin.
    // This is the second of them.
    const uint32_t eventDay = wordAt(body, base + 132 + 4);
    EXPECT_GE(eventDay, 1u);
    EXPECT_LE(eventDay, 7u);
}

TEST_F(GameServerTest, EveryRequestIsAnsweredUnknownOnesWithAnErrorCode) {
    const auto [accountId, roleId] = player("asker", "甲");
    GameClient client(game->port());
    ASSERT_TRUE(gameLogin(client, accountId, roleId));

    // The refusal comes back under the unknown number itself, so a client can match it to its
    // request.
    client.send(999, roleId, {1, 2, 3});
    const std::optional<GameClient::Frame> unknown = client.receive();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->head.cmd, 999);
    EXPECT_EQ(unknown->head.ret, 10007u);

    // A frame that arrives in pieces is one request.
    std::vector<uint8_t> frame;
    putWord(frame, 18);
    // Command 505 with the low byte first: 0xf9 + 0x01 * 256 = 505. The header is length, command,
    // role id, sequence number and result, 4 + 2 + 4 + 4 + 4 = 18 bytes.
    frame.insert(frame.end(), {0xf9, 0x01});
    putWord(frame, roleId);
    putWord(frame, 10001);
    putWord(frame, 0);
    // The cut after five bytes falls inside the command field, so the first piece is not even a
    // whole header. The pause gives the server the chance to read that piece alone.
    client.sendRaw({frame.begin(), frame.begin() + 5});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    client.sendRaw({frame.begin() + 5, frame.end()});
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    const std::optional<GameClient::Frame> alive = client.receive();
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->head.cmd, 505);
    EXPECT_EQ(alive->head.ret, 0u);
    ASSERT_EQ(alive->body.size(), 4u);
    EXPECT_LE(wordAt(alive->body, 0) - before, 2u);

    // A body of the wrong length is refused rather than guessed at.
    client.send(504, roleId, {1, 2});
    // The connection survives this refusal, because the length in the header was right and the
    // next frame can still be found.
    EXPECT_EQ(client.receiveCommand(504)->head.ret, 10007u);

    // A length no frame can have leaves no frame bounds, so the server hangs up.
    std::vector<uint8_t> broken;
    // One less than the 18-byte header. The padding to 18 bytes gives the server a complete header
    // to judge, so it is not left waiting for more.
    putWord(broken, 17);
    broken.resize(18, 0);
    client.sendRaw(broken);
    EXPECT_TRUE(client.closedByServer());
}

TEST_F(GameServerTest, PurchasesAndBagPlacesSurviveARestartOfTheServer) {
    const item* pill = GameData::getItem(10001);
    // A price above zero is needed, or the silver checks below would pass without anything being
    // charged.
    ASSERT_TRUE(pill && pill->price_buy > 0);
    const auto [accountId, roleId] = player("saver", "甲");
    {
        // The block ends this connection before the servers are stopped.
        GameClient client(game->port());
        ASSERT_TRUE(gameLogin(client, accountId, roleId));
        std::vector<uint8_t> buy;
        putWord(buy, 10001);
        putWord(buy, 3);
        client.send(507, roleId, buy);
        const std::optional<GameClient::Frame> bought = client.receiveCommand(507);
        ASSERT_TRUE(bought);
        ASSERT_EQ(bought->head.ret, 0u);
        EXPECT_EQ(wordAt(bought->body, 0), 3u * pill->price_buy);

        std::vector<uint8_t> one;
        putWord(one, 1);
        client.send(508, roleId, one);
        const std::optional<GameClient::Frame> expanded = client.receiveCommand(508);
        ASSERT_TRUE(expanded);
        // 60 places: the next costs 2 x (60 - 59) gold.
        EXPECT_EQ(wordAt(expanded->body, 0), 2u);

        // Buying more than the silver pays for is refused.
        std::vector<uint8_t> tooMany;
        putWord(tooMany, 10001);
        // Three pills are already paid for, so even at a price of 1 this many cost more than the
        // silver that is left.
        putWord(tooMany, Roles::kStartSilver);
        client.send(507, roleId, tooMany);
        EXPECT_EQ(client.receiveCommand(507)->head.ret, 10008u);
    }
    // What the checks below find after this has come back from the saves, not from the memory of
    // the old server.
    stopServers();
    startServers();

    GameClient client(game->port());
    const std::optional<GameClient::Frame> login = gameLogin(client, accountId, roleId);
    ASSERT_TRUE(login);
    ASSERT_EQ(login->head.ret, 0u);
    // Three pills are charged and nothing for the refused purchase.
    EXPECT_EQ(wordAt(login->body, kSilverAt), Roles::kStartSilver - 3 * pill->price_buy);
    EXPECT_EQ(wordAt(login->body, kGoldAt), Roles::kStartGold - 2);
    client.send(501, roleId);
    const std::optional<GameClient::Frame> bag = client.receiveCommand(501);
    ASSERT_TRUE(bag);
    EXPECT_EQ(wordAt(bag->body, 4), Roles::kStartBagCapacity + 1);
    const uint32_t stacks = wordAt(bag->body, 8);
    EXPECT_EQ(wordAt(bag->body, 0), stacks) << "each stack takes a place";
    ASSERT_GE(stacks, 1u);
    EXPECT_EQ(wordAt(bag->body, 16), 10001u);
    uint32_t pills = 0;
    for (uint32_t i = 0; i < stacks; ++i) {
        // Stacks are 12 bytes each and start at offset 12, with the item id at 4 and the count at
        // 8 inside a stack. The first count is at 20, the second at 32. Adding them up keeps the
        // check valid however the pills are split.
        pills += wordAt(bag->body, 12 + i * 12 + 8);
    }
    EXPECT_EQ(pills, 3u);

    // Selling one gives its price and takes it from the stack.
    std::vector<uint8_t> sell;
    // The first word of the stack's record names the stack to sell from, and the item id and the
    // count follow it.
    putWord(sell, wordAt(bag->body, 12));
    putWord(sell, 10001);
    putWord(sell, 1);
    client.send(510, roleId, sell);
    const std::optional<GameClient::Frame> sold = client.receiveCommand(510);
    ASSERT_TRUE(sold);
    ASSERT_EQ(sold->head.ret, 0u);
    EXPECT_EQ(wordAt(sold->body, 12), static_cast<uint32_t>(pill->price_sell));
    client.send(600, roleId);
    const std::optional<GameClient::Frame> attributes = client.receiveCommand(600);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(wordAt(attributes->body, 0), Roles::kStartSilver - 3 * pill->price_buy + pill->price_sell);
}

TEST_F(GameServerTest, DeveloperGrantsAreHonouredOnlyWhenAllowed) {
    const auto [accountId, role] = player("developer", "甲");
    // A plain copy, since lambdas cannot capture a structured binding everywhere.
    const uint32_t roleId = role;
    GameClient client(game->port());
    ASSERT_TRUE(gameLogin(client, accountId, roleId));
    // A negative count is sent as its 32-bit pattern, so -5 travels as 0xFFFFFFFB. A missing
    // answer becomes a default frame instead of an access to an empty optional.
    const auto grant = [&](uint32_t id, int32_t count) {
        std::vector<uint8_t> body;
        putWord(body, id);
        putWord(body, static_cast<uint32_t>(count));
        client.send(1000, roleId, body);
        return client.receiveCommand(1000).value_or(GameClient::Frame{});
    };
    // While grants are off the answer is the same 10007 an unknown command gets.
    EXPECT_EQ(grant(0, 500).head.ret, 10007u);

    // The switch takes effect on the connection that is already logged in.
    game->allowDeveloperGrants(true);
    const GameClient::Frame granted = grant(0, 500);
    EXPECT_EQ(granted.head.ret, 0u);
    EXPECT_TRUE(granted.body.empty());
    EXPECT_EQ(grant(0, -5).head.ret, 10009u);
    EXPECT_EQ(grant(10001, 2).head.ret, 0u);
    client.send(600, roleId);
    // Id 0 grants silver. The sum is 500 and not more, so neither the grant refused earlier nor
    // the negative one changed the purse.
    EXPECT_EQ(wordAt(client.receiveCommand(600)->body, 0), Roles::kStartSilver + 500);
    std::vector<uint8_t> counts;
    // The request is a counted list, here one entry for item 10001. Its held amount is the third
    // word of the reply.
    putWord(counts, 1);
    putWord(counts, 10001);
    client.send(502, roleId, counts);
    EXPECT_EQ(wordAt(client.receiveCommand(502)->body, 8), 2u);
}

} // namespace
