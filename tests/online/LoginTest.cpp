/*
 * Covers the way into the game: the login request, the login reply that fills the player, the
 * extension reply that enters the town, and the heartbeat that follows. The helpers build both
 * reply bodies in wire order, and the tests trace their values into the player, the hero, the
 * partners and the task data. The order matters: the login reply leaves a battle flag that the
 * extension acts on. Replies that come during play are held to much less, since they must not
 * overwrite a running game.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

namespace {

/// A partner record of 484 bytes: id, experience, level, flags, aptitude, seat, skill, 8 slots, training.
Bytes partner(uint32_t id, uint32_t seat, uint32_t firstPieceId) {
    // The parts add up to the 484 bytes: 28 for the seven words, 16 of zeros, 52 for the first
    // slot, 7 * 52 for the others and 24 for the training values.
    Bytes bytes = Bytes().u32(id).u32(500).u32(0).u32(4).u32(0).u32(60).u32(seat).zeros(16);
    if (firstPieceId != 0) {
        // A filled slot must be as long as an empty one: 4 + 4 + 44 is 52. Otherwise everything
        // after it would shift.
        bytes.u32(firstPieceId).u32(40002).zeros(44);
    } else {
        bytes.zeros(52);
    }
    return bytes.zeros(52 * 7).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6);
}

Bytes equipmentPiece(uint32_t uniqueId, uint32_t itemId) {
    // Also 52 bytes, 12 + 8 + 32, the same size as a partner's slot.
    return Bytes().u32(uniqueId).u32(itemId).u32(0).zeros(8).zeros(32);
}

/// The login reply of a role named "侠客" with 350 experience, one known and one unknown worn piece, and partners
/// 1 (seat 2), 2 (reserve) and 77 (no table row).
Bytes loginBody(uint32_t autoBattle = 0) {
    // The wire carries no field names, so the order here is the contract. After the name come
    // profession, gold, recharge total and experience, two zeros, then silver, community, energy
    // and its time, inner force, nerve level, nerve value, power, prestige, bag used and capacity.
    // Training values, battle skills, the battle flag and three counted lists follow.
    return Bytes()
        .u32(0)
        .text("侠客", 32)
        .u32(2)
        .u32(300)
        .u32(150)
        .u32(350)
        .u32(0)
        .u32(0)
        .u32(1000)
        .u32(3)
        .u32(120)
        .u32(60)
        .u32(40)
        .u32(5)
        .u32(70)
        .u32(80)
        .u32(90)
        .u32(11)
        .u32(50)
        .i32(1)
        .i32(2)
        .i32(3)
        .i32(4)
        .i32(5)
        .i32(6)
        .u32(100101)
        .u32(0)
        .u32(100201)
        .u32(autoBattle)
        .i32(2)
        .then(equipmentPiece(9001, 40001))
        .then(equipmentPiece(9002, 49999))
        .i32(0)
        .i32(3)
        .then(partner(1, 2, 7001))
        .then(partner(2, 0, 0))
        .then(partner(77, 1, 0));
}

/// The login extension: one task, the four bounty cards, the word blocks and two bonus values.
Bytes loginExBody() {
    // The fourth byte of the task is its goal, 5. The 120 after it is the bounty refresh time in
    // seconds.
    Bytes body = Bytes().i32(1).u32(701).u8(0).u8(1).u8(2).u8(5).u32(120);
    for (uint16_t task = 1; task <= 4; ++task) {
        body.u16(task).u16(0).u16(3).u8(1).u8(0);
    }
    // Each word holds its own position, so a value read back tells where it came from: the sign-in
    // word is 6, the sixth.
    for (uint32_t word = 1; word <= 8; ++word) {
        body.u32(word);
    }
    body.i32(1).u32(9).i32(1).u32(10001).u32(2);
    // The zeros are blocks the tests do not look at, but they must be there to bring the two bonus
    // values to their place.
    body.zeros(4 * 11).i32(2).u32(3).u32(4).zeros(4 * 8);
    return body;
}

} // namespace

class Login : public PlayerOnlineTest {
protected:
    void SetUp() override {
        PlayerOnlineTest::SetUp();
        ASSERT_FALSE(engine::UserDefault::sharedInstance()->open(""));
        tables.install(GameData::pVipConf, R"(<VIP VIPLV="0" VIPfunction="0"/><VIP VIPLV="1" VIPfunction="10"/>
            <VIP VIPLV="2" VIPfunction="100"/><VIP VIPLV="3" VIPfunction="500"/><VIP VIPLV="4" VIPfunction="1000"/>
            <VIP VIPLV="5" VIPfunction="2000"/><VIP VIPLV="6" VIPfunction="5000"/><VIP VIPLV="7" VIPfunction="10000"/>
            <VIP VIPLV="8" VIPfunction="20000"/><VIP VIPLV="9" VIPfunction="50000"/>
            <VIP VIPLV="10" VIPfunction="100000"/><VIP VIPLV="11" VIPfunction="200000"/>
            <VIP VIPLV="12" VIPfunction="500000"/>)");
        // Also part of the chat keys, so the stored messages in the first-login test are written
        // under 40001.
        user->roleId = 40001;
        UserData::areaID = 4;
    }

    // Fixes the time, so the login moment stored with the player can be compared exactly.
    engine::SteppedClock clock{1'700'000'000};
};

TEST_F(Login, TheLoginRequestCarriesTheAccountAndAZeroSessionBlock) {
    user->accountId = 777;
    game.spinner = true;
    online->onReconnectOnline(nullptr);
    // Makes sure the watchdog really runs; otherwise the check that the login stops it would prove
    // nothing.
    ASSERT_TRUE(watchdogArmed());
    online->userLoginToOnline();
    EXPECT_FALSE(watchdogArmed());
    EXPECT_FALSE(game.spinner);
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].cmd, cmd::LOGIN);
    // The 20 zero bytes are the session block while none is set: a word of 4 and then 16 bytes.
    EXPECT_EQ(network.sent[0].body, Bytes().u32(0).u32(777).zeros(20).vector());
}

TEST_F(Login, TheFirstLoginReplyFillsThePlayerAndAsksForTheExtensionAndTheSkills) {
    engine::UserDefault* store = engine::UserDefault::sharedInstance();
    store->setIntegerForKey("Global40001MessageUserID0", 5);
    store->setStringForKey("Global40001MessageMsg0", "世界");
    // Slot 1 gets a time but no sender, which marks it as empty: only slot 0 may appear in the
    // world history.
    store->setIntegerForKey("Global40001MessageTime1", 9);
    store->setIntegerForKey("Friend40001MessageUserID2", 6);
    // Leftovers of an earlier session, which the login has to clear.
    user->talkHistory[3] = {};
    user->unreadFriendMessages[6] = 2;

    dispatch(cmd::LOGIN, loginBody(1));

    EXPECT_EQ(user->getyxb(), 1000U);
    EXPECT_EQ(user->getPrestige(), 90U);
    EXPECT_EQ(user->getEnery(), 120U);
    EXPECT_EQ(user->getEneryTime(), 60);
    EXPECT_EQ(user->communityId, 3);
    EXPECT_EQ(user->bagUsed, 11U);
    EXPECT_EQ(user->bagCapacity, 50U);
    EXPECT_EQ(user->getGold(), 300U);
    EXPECT_EQ(user->getPower(), 80U);
    EXPECT_EQ(user->rechargeTotal, 150U);
    // The recharge total of 150 lies between the 100 and 500 of the table, which is level 2.
    EXPECT_EQ(user->getVipLevel(), 2);
    EXPECT_EQ(user->getNerveValue(), 70U);
    EXPECT_EQ(user->getRoleName(), "侠客");

    // Fetched again, so the checks look at the hero the player holds after the reply and not at an
    // earlier pointer.
    hero = user->getHero();
    EXPECT_EQ(hero->getRoleId(), 2U);
    EXPECT_EQ(hero->resourceId, 2U) << "the battle draws the hero by its profession's animation set";
    EXPECT_EQ(hero->getExp(), 350U);
    EXPECT_EQ(hero->base.name, "侠客");
    EXPECT_EQ(hero->getInForceExp(), 40U);
    EXPECT_EQ(hero->getNerveLevel(), 5U);
    EXPECT_THAT(hero->trained, ElementsAre(1, 2, 3, 4, 5, 6));
    // The piece of an item without a row is left out.
    ASSERT_EQ(hero->equipment().size(), 1U);
    EXPECT_EQ(hero->equipment().at(1).unique_id, 9001U);
    EXPECT_THAT(user->battleSkills, ElementsAre(100101U, 0U, 100201U));

    // Three partners were sent. Seat 2 puts the first into battle under that key, seat 0 sends the
    // second to the reserve, and 77 is dropped despite its seat because no table row describes it.
    ASSERT_EQ(user->battlePartners().size(), 1U);
    const PartnerData* seated = user->battlePartners().at(2);
    EXPECT_EQ(seated->getRoleId(), 1U);
    EXPECT_EQ(seated->getExp(), 500U);
    EXPECT_EQ(seated->aptitude, 60U);
    EXPECT_THAT(seated->trained, ElementsAre(1, 2, 3, 4, 5, 6));
    ASSERT_EQ(seated->equipment().size(), 1U);
    EXPECT_EQ(seated->equipment().at(1).unique_id, 7001U);
    ASSERT_EQ(user->reservePartners().size(), 1U);
    EXPECT_EQ(user->reservePartners()[0]->getRoleId(), 2U);

    EXPECT_EQ(user->getUserDataEx()->loginClock, 1'700'000'000U);
    EXPECT_EQ(online->autoBattleFlag(), 1);

    EXPECT_THAT(user->worldHistory, ElementsAre(Pair(0, testing::Field(&messageBody::text, "世界"))));
    EXPECT_THAT(user->friendHistory, ElementsAre(Pair(2, testing::Field(&messageBody::sender_id, 6))));
    EXPECT_THAT(user->talkHistory, IsEmpty());
    EXPECT_THAT(user->unreadFriendMessages, IsEmpty());

    // The zone id is the areaID from SetUp, 4, and the name shows it one higher.
    EXPECT_THAT(game.calls, Contains("submitExtendData loginGameRole "
                                     R"({"roleLevel":3,"roleId":"40001","roleName":"侠客","zoneId":4,)"
                                     R"("zoneName":"霜岭5区"})"));
    EXPECT_THAT(network.commands(), ElementsAre(cmd::LOGIN_EXTENSION, cmd::GET_SKILL));
    EXPECT_TRUE(log.contains(engine::format("%d 488", static_cast<int>(loginBody(1).size()))));
}

TEST_F(Login, ALoginReplyThatIsNotReadExactlyChangesNothing) {
    user->setyxb(5);
    // One byte too many and six too few. A body must be used up exactly, so the long one is
    // refused although every field in it could be read.
    for (const Bytes& body : {Bytes(loginBody()).u8(0), loginBody().withoutLast(6)}) {
        dispatch(cmd::LOGIN, body);
        EXPECT_EQ(user->getyxb(), 5U);
        EXPECT_THAT(network.sent, IsEmpty());
    }
}

TEST_F(Login, ALoginDuringPlayOnlyAsksForTheExtension) {
    // Being in the town or in a battle each counts as play by itself, and the silver of 5 must
    // survive the 1000 in the reply.
    for (const bool inBattle : {false, true}) {
        network.sent.clear();
        game.town = !inBattle;
        game.battle = inBattle;
        user->setyxb(5);
        dispatch(cmd::LOGIN, loginBody());
        EXPECT_EQ(user->getyxb(), 5U);
        EXPECT_THAT(network.commands(), ElementsAre(cmd::LOGIN_EXTENSION));
    }
}

TEST_F(Login, TheFirstExtensionEntersTheTownAndStartsTheHeartbeat) {
    UserDataEx* taskSide = UserDataEx::shareInstance();
    // The first extension resets this counter to 0.
    taskSide->unreadTalks = 3;
    NoteLog notes({note::UPDATE_TASK_LIST_NOTE});
    dispatch(cmd::LOGIN_EXTENSION, loginExBody());

    EXPECT_THAT(taskSide->tasks, ElementsAre(Pair(701, testing::Field(&task_info_t::goal, 5))));
    EXPECT_EQ(taskSide->wantedRefreshSeconds, 120U);
    EXPECT_EQ(taskSide->wantedTasks.size(), 4U);
    EXPECT_EQ(taskSide->signInWord, 6U);
    EXPECT_THAT(taskSide->loginWords, ElementsAre(9U));
    EXPECT_EQ(taskSide->loginRewards.size(), 1U);
    EXPECT_THAT(taskSide->bonusValues, ElementsAre(3U, 4U));
    EXPECT_EQ(taskSide->wantedClaimsLeft, 3U);
    EXPECT_EQ(taskSide->hammerCount, 4U);
    EXPECT_EQ(taskSide->unreadTalks, 0U);
    EXPECT_THAT(notes.lines(), ElementsAre("UPDATE_TASK_LIST_NOTE"));

    EXPECT_THAT(game.calls, Contains("loginToOnlineSucc"));
    EXPECT_THAT(network.commands(), ElementsAre(cmd::KEEP_ALIVE));
    EXPECT_TRUE(heartbeatArmed());
    // Answers the first heartbeat before the minute is run, so that no request is left open during
    // the wait.
    dispatch(cmd::KEEP_ALIVE, Bytes().u32(1'700'000'123));
    runFor(59.9);
    EXPECT_EQ(network.sent.size(), 1U);
    // Passes 60 seconds in total, which is when the second heartbeat is due.
    runFor(0.2);
    EXPECT_THAT(network.commands(), ElementsAre(cmd::KEEP_ALIVE, cmd::KEEP_ALIVE));
}

TEST_F(Login, AnAutomaticBattleOnTheServerIsAskedAboutAfterTheFirstExtension) {
    dispatch(cmd::LOGIN, loginBody(1));
    // Drops the requests of the login reply, so the list below shows only what the extension
    // causes. The battle flag 1 from that reply is still held by the manager.
    network.sent.clear();
    dispatch(cmd::LOGIN_EXTENSION, loginExBody());
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_ROUNDS_BATTLE, cmd::KEEP_ALIVE));
}

TEST_F(Login, AnExtensionDuringPlayKeepsTheSceneAndTheHeartbeat) {
    // With the town already open, the extension's data is taken over but nothing is started a
    // second time.
    game.town = true;
    dispatch(cmd::LOGIN_EXTENSION, loginExBody());
    EXPECT_EQ(UserDataEx::shareInstance()->wantedRefreshSeconds, 120U);
    EXPECT_THAT(game.calls, Not(Contains("loginToOnlineSucc")));
    EXPECT_THAT(network.sent, IsEmpty());
    EXPECT_FALSE(heartbeatArmed());
}

TEST_F(Login, AHeartbeatWhileDisconnectedIsRefusedAndArmsNothing) {
    network.connected = false;
    online->heartbeat(0);
    EXPECT_THAT(network.sent, IsEmpty());
    EXPECT_FALSE(timeOutArmed());
    EXPECT_FALSE(game.spinner);
}

TEST_F(Login, TheHeartbeatReplyKeepsTheServersClock) {
    NoteLog notes({note::KEEP_ALIVE_NOTE});
    dispatch(cmd::KEEP_ALIVE, Bytes().u32(1'700'000'123));
    EXPECT_EQ(UserDataEx::shareInstance()->serverTime, 1'700'000'123U);
    // The result word of 10024 makes this a failed reply: its 5 must not become the clock, and no
    // second note is posted.
    dispatch(cmd::KEEP_ALIVE, Bytes().u32(5), 10024);
    EXPECT_EQ(UserDataEx::shareInstance()->serverTime, 1'700'000'123U);
    EXPECT_THAT(notes.lines(), ElementsAre("KEEP_ALIVE_NOTE"));
}

TEST_F(Login, ASessionBlockOnceSetGoesOutAsItsWordThenItsSixteenBytes) {
    user->accountId = 777;
    // The 32 digits are read in pairs into 16 bytes, with upper and lower case mixed on purpose.
    online->setOnlineSession(0x01020304, "00112233445566778899AaBbCcDdEeFf");
    online->userLoginToOnline();
    // Only "12" can be read, giving one byte and 15 zeros. The zeros also show that nothing of the
    // longer first key is left behind.
    online->setOnlineSession(9, "12zz");
    online->userLoginToOnline();
    ASSERT_EQ(network.sent.size(), 2U);
    EXPECT_EQ(network.sent[0].body,
              Bytes()
                  .u32(0)
                  .u32(777)
                  .u32(0x01020304)
                  .raw({0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF})
                  .vector());
    // The bytes end at the first pair that is not hexadecimal.
    EXPECT_EQ(network.sent[1].body, Bytes().u32(0).u32(777).u32(9).u8(0x12).zeros(15).vector());
}
