/*
 * Request methods of the manager are called with known arguments, and the command and body that
 * reach the fake network are compared with bytes written out by hand. Most of the work is one
 * table, where a case pairs a call with its expected frame. The battle report has a test of its
 * own because it carries state: lists sent with one report are kept in the manager and can go out
 * again with the next.
 */
#include "Network/Protocol/Messages/BattleMessages.h"
#include "tests/online/OnlineFixture.h"

#include <gmock/gmock.h>

#include <functional>

// The bodies are written from the protocol's layouts, word by word, and not by the game's own writer.
TEST_F(OnlineTest, EachRequestSendsItsCommandWithItsWordsInWireOrder) {
    // Commands stand here as plain numbers, so a constant that is renumbered by mistake makes its
    // case fail. Arguments do not map one to one onto words. The two flags of the force upgrade
    // become a single mode, 1 for (true, false) and 2 for (false, true), both under command 530.
    // The grant's amount is signed, so -30 goes out as a negative word, and the card mask 0b101
    // goes out as 5.
    const RequestCase cases[] = {
        {"bag", [](OnlineManager& m) { return m.userGetPackageToOnline(); }, 501, Bytes()},
        {"item counts",
         [](OnlineManager& m) {
             // The kind, 3, is missing from the body. It stays on the client, where it decides
             // which note the reply is posted under, so the server cannot send it back.
             return m.userGetItemListCountToOnline({10001, 30002}, 3);
         },
         502, Bytes().i32(2).u32(10001).u32(30002)},
        {"use item", [](OnlineManager& m) { return m.userUseItem(17, 10005); }, 503, Bytes().u32(17).u32(10005)},
        {"exchange", [](OnlineManager& m) { return m.userSwap(88); }, 506, Bytes().u32(88)},
        {"buy", [](OnlineManager& m) { return m.userBuyItemToOnline(10003, 5); }, 507, Bytes().u32(10003).u32(5)},
        {"expand bag", [](OnlineManager& m) { return m.userExpandPackageToOnline(); }, 508, Bytes().u32(1)},
        {"sell", [](OnlineManager& m) { return m.userSellItemToOnline(4, 20001, 3); }, 510,
         Bytes().u32(4).u32(20001).u32(3)},
        {"wash", [](OnlineManager& m) { return m.equipmentWashToOnline(1, 9001, 40001); }, 513,
         Bytes().u32(1).u32(9001).u32(40001)},
        // The mode, last of the arguments, goes first.
        {"change", [](OnlineManager& m) { return m.equipmentChangeToOnline(300, 9001, 40001, 1); }, 514,
         Bytes().u32(1).u32(300).u32(9001).u32(40001)},
        // The third argument is not sent.
        {"strengthen", [](OnlineManager& m) { return m.equipmentStrengthenToOnline(9001, 40001, 77); }, 515,
         Bytes().u32(9001).u32(40001)},
        // The third argument goes first.
        {"upgrade", [](OnlineManager& m) { return m.equipmentUpgradeToOnline(9001, 40001, 50); }, 516,
         Bytes().u32(50).u32(9001).u32(40001)},
        {"inlay", [](OnlineManager& m) { return m.equipmentAnimaToOnline(0xFE, 3); }, 517, Bytes().u32(0xFE).u32(3)},
        {"train", [](OnlineManager& m) { return m.userTrainToOnline(300, 2); }, 518, Bytes().u32(300).u32(2)},
        {"keep training", [](OnlineManager& m) { return m.userTrainConfirmToOnline(); }, 519, Bytes()},
        {"upgrade skill", [](OnlineManager& m) { return m.userUpgradeSkillToOnline(12, 3); }, 521,
         Bytes().u32(12).u32(3)},
        {"change skill", [](OnlineManager& m) { return m.userChangeSkillToOnline(12, 2); }, 522,
         Bytes().u32(12).u32(2)},
        {"wear", [](OnlineManager& m) { return m.equipmentWearToOnline(40001); }, 523, Bytes().u32(40001)},
        {"grant", [](OnlineManager& m) { return m.userCheatItem(2, -30); }, 1000, Bytes().u32(2).i32(-30)},
        {"force with pills", [](OnlineManager& m) { return m.userUpgradeForce(true, false, 4); }, 530,
         Bytes().u32(1).u32(4)},
        {"force with gold", [](OnlineManager& m) { return m.userUpgradeForce(false, true, 4); }, 530,
         Bytes().u32(2).u32(4)},
        // The two arguments swap places.
        {"nerve", [](OnlineManager& m) { return m.nerveUpgradeToOnline(2, 15); }, 531, Bytes().u32(15).u32(2)},
        {"cool-down", [](OnlineManager& m) { return m.getCDTimeToOnline(1000); }, 532, Bytes().u32(1000)},
        {"clear cool-down", [](OnlineManager& m) { return m.cancelCoolDownToOnline(1001, 6); }, 533,
         Bytes().u32(1001).u32(6)},
        {"daily event", [](OnlineManager& m) { return m.getDailyEvent(3004); }, 534, Bytes().u32(3004)},
        {"event count", [](OnlineManager& m) { return m.getEventCountToOnline(1201); }, 536, Bytes().u32(1201)},
        {"missions", [](OnlineManager& m) { return m.userGetMissionToOnline(3); }, 540, Bytes().u32(3)},
        {"buy energy", [](OnlineManager& m) { return m.userBuyEneryToOnline(20); }, 541, Bytes().u32(20)},
        {"recover energy", [](OnlineManager& m) { return m.userRecoverEneryToOnline(); }, 542, Bytes()},
        {"sweep", [](OnlineManager& m) { return m.userStartAutoBattle(1005, 10); }, 543, Bytes().u32(1005).u32(10)},
        {"stop sweep", [](OnlineManager& m) { return m.userStopAutoBattle(); }, 544, Bytes()},
        {"rounds", [](OnlineManager& m) { return m.userGetRoundsBattle(); }, 545, Bytes()},
        {"speed sweep", [](OnlineManager& m) { return m.userSpeedAotoBattle(); }, 546, Bytes()},
        {"battle start", [](OnlineManager& m) { return m.userBattleStart(1005); }, 547, Bytes().u32(1005)},
        {"card", [](OnlineManager& m) { return m.getCardPrizeToOnline(1005, 20, 0b101); }, 549,
         Bytes().u32(1005).u32(20).u32(5)},
        {"ballot", [](OnlineManager& m) { return m.userBallot(2); }, 550, Bytes().u32(2)},
        {"attributes", [](OnlineManager& m) { return m.getUserAttrToOnline(); }, 600, Bytes()},
    };
    expectRequests(cases, true);
}

TEST_F(OnlineTest, RequestsReturnWhatTheGateReturns) {
    // The two failures come from different places: without a connection the gate answers -1 before
    // a write is tried, while 0 is the result of the write itself, handed back unchanged.
    network.connected = false;
    EXPECT_EQ(online->userSwap(1), -1);
    // The connection has to be up again, or the gate would answer -1 and the write's 0 would not
    // be seen.
    network.connected = true;
    network.result = 0;
    EXPECT_EQ(online->userBallot(1), 0);
}

TEST_F(OnlineTest, TheBattleReportFillsMedicineSlotsAndRefillsOnlyTheListsGiven) {
    // The map sorts by key, so writing 7 before 2 here does not change the bytes: the pairs go out
    // as (2, 1) and (7, 3).
    const std::map<int, int> kills = {{7, 3}, {2, 1}};
    const std::map<int, int> items = {{10002, 1}, {20005, 4}};
    const std::map<int, int> thieves = {{30001, 2}};
    // The argument order is not the wire order. The 2 just before the lists is the number of
    // medicines and is not sent as a number: it fills that many of three slots with 10001 and
    // leaves the rest 0, here 10001, 10001, 0. The last arguments 12, 9 and 85 go ahead of those
    // slots, right after 500, 60 and 7.
    online->battleOverToOnline(1005, 1, {1, 2, 3, 4}, 500, 60, 7, 2, &kills, &items, &thieves, 12, 9, 85);

    // Fifteen words come before the lists, 60 bytes. The lists add 12 bytes of kills, 4 for the
    // empty one, 20 of items and 12 of thieves, which makes 108. Each list starts with its count,
    // even when it is empty.
    const Bytes first = Bytes()
                            .u32(1005)
                            .u32(1)
                            .u32(1)
                            .u32(2)
                            .u32(3)
                            .u32(4)
                            .u32(500)
                            .u32(60)
                            .u32(7)
                            .u32(12)
                            .u32(9)
                            .u32(85)
                            .u32(10001)
                            .u32(10001)
                            .u32(0)
                            // Kills in key order, as 16-bit pairs; then the empty second list.
                            .i32(2)
                            .u16(2)
                            .u16(1)
                            .u16(7)
                            .u16(3)
                            .i32(0)
                            .i32(2)
                            .u32(10002)
                            .u32(1)
                            .u32(20005)
                            .u32(4)
                            .i32(1)
                            .u32(30001)
                            .u32(2);
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].cmd, 548);
    EXPECT_EQ(network.sent[0].body, first.vector());

    // Four medicines still fill three slots; lists not given stay as the last battle left them.
    const std::map<int, int> fewer = {{10003, 2}};
    // A null pointer means that a list is not given. The item list is given with one pair, and it
    // replaces the two pairs of the first report instead of joining them, so its count is 1 and
    // not 3.
    online->battleOverToOnline(1006, 0, {0, 0, 0, 0}, 0, 0, 0, 4, nullptr, &fewer, nullptr, 0, 0, 0);
    // The ten zero words are the array of four and the six single values that follow it. They
    // overwrite the first report's values, unlike the kept lists.
    const Bytes second = Bytes()
                             .u32(1006)
                             .u32(0)
                             .zeros(4 * 4 + 4 * 6)
                             .u32(10001)
                             .u32(10001)
                             .u32(10001)
                             .i32(2)
                             .u16(2)
                             .u16(1)
                             .u16(7)
                             .u16(3)
                             .i32(0)
                             .i32(1)
                             .u32(10003)
                             .u32(2)
                             .i32(1)
                             .u32(30001)
                             .u32(2);
    // The network keeps the frames of both reports, so the second is at index 1. The size is
    // asserted first because reading past the end would be undefined.
    ASSERT_EQ(network.sent.size(), 2U);
    EXPECT_EQ(network.sent[1].body, second.vector());
}
