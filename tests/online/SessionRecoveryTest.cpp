/*
 * Lost connections are played through from the time-out, the watchdog or a kick to the question
 * the player sees. A time-out guards a sent request, and a watchdog guards an attempt to connect.
 * What the watchdog does when it fires depends on the recorded stop reason: 7 reconnects silently,
 * 1 and 6 stay quiet, and 0 and 5 lead to a question. The boxes' callbacks are called directly, in
 * place of the player's tap.
 */
#include "Network/Protocol/Commands.h"
#include "tests/online/OnlineFixture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using BoxKind = SessionEvents::BoxKind;

namespace {

// EXCHANGE serves because it both shows the spinner and arms the time-out.
void sendSomething(OnlineManager* online) {
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
}

} // namespace

TEST_F(OnlineTest, ATimeOutClosesTheConnectionAndAsksToReconnect) {
    sendSomething(online);
    runFor(15.05);

    EXPECT_THAT(game.calls, Contains("stopNetWork 5"));
    EXPECT_EQ(game.stopReason, 5);
    EXPECT_FALSE(game.spinner);
    EXPECT_FALSE(timeOutArmed());
    EXPECT_EQ(online->pendingCommand(), 0);
    ASSERT_EQ(game.boxes.size(), 1U);
    EXPECT_EQ(game.boxes[0].kind, BoxKind::OkCancel);
    EXPECT_EQ(game.boxes[0].text, "网络超时，请重新连接。");

    // Cancel goes back to login; OK reconnects under the watchdog, with the spinner up.
    game.boxes[0].cancel(nullptr);
    EXPECT_EQ(game.calls.back(), "enterLoginLayer");
    game.boxes[0].ok(nullptr);
    EXPECT_EQ(game.calls.back(), "startNetWork");
    EXPECT_TRUE(game.spinner);
    EXPECT_TRUE(watchdogArmed());
}

TEST_F(OnlineTest, ATimeOutInBattleAsksNothingAndKeepsThePendingCommand) {
    // In battle the connection is closed as usual, but no box opens and the pending command
    // survives, while outside battle it goes back to 0.
    game.battle = true;
    sendSomething(online);
    runFor(15.05);
    EXPECT_THAT(game.calls, Contains("stopNetWork 5"));
    EXPECT_THAT(game.boxes, IsEmpty());
    EXPECT_EQ(online->pendingCommand(), cmd::EXCHANGE);
    EXPECT_FALSE(timeOutArmed());
}

TEST_F(OnlineTest, TheWatchdogReconnectsSilentlyAfterTheSocketClosedByItself) {
    game.stopReason = 7;
    online->onNetConnectTimeOut(0);
    EXPECT_THAT(game.boxes, IsEmpty());
    // The old connection is stopped before the new one is started. The watchdog is armed again, so
    // this attempt is limited in time as well.
    EXPECT_THAT(game.calls, ElementsAre("stopNetWork 3", "showWaiting", "startNetWork"));
    EXPECT_TRUE(watchdogArmed());
}

TEST_F(OnlineTest, AWatchdogThatFiresRecordsItsReasonAndAsks) {
    // Neither 0 nor 5 leads to a silent reconnect. The reason becomes 3 and the watchdog stays off
    // until the player answers.
    for (const int before : {0, 5}) {
        game.boxes.clear();
        game.stopReason = before;
        online->onNetConnectTimeOut(0);
        EXPECT_EQ(game.stopReason, 3) << before;
        EXPECT_FALSE(watchdogArmed()) << before;
        ASSERT_EQ(game.boxes.size(), 1U) << before;
        EXPECT_EQ(game.boxes[0].kind, BoxKind::OkCancel);
        EXPECT_EQ(game.boxes[0].text, "网络连接断开，是否重新连接。");
    }
}

TEST_F(OnlineTest, AReconnectThatNeverComesUpIsAskedAboutFifteenSecondsLater) {
    online->onReconnectOnline(nullptr);
    // The two steps stand just before and just after the limit, at 14.9 and 15.1 seconds.
    runFor(14.9);
    EXPECT_THAT(game.boxes, IsEmpty());
    runFor(0.2);
    ASSERT_EQ(game.boxes.size(), 1U);
    EXPECT_EQ(game.boxes[0].text, "网络连接断开，是否重新连接。");
    EXPECT_FALSE(game.spinner);
}

TEST_F(OnlineTest, AReconnectionCutShortByTheReturnToLoginOrAKickNeitherAsksNorReconnects) {
    for (const int reason : {1, 6}) {
        game.boxes.clear();
        online->onReconnectOnline(nullptr);
        // What the settings dialog's return to login, or the kick frame, records while the attempt runs.
        game.stopReason = reason;
        // Starting the attempt has itself recorded startNetWork, so the list is emptied to leave
        // just what the watchdog does.
        game.calls.clear();
        runFor(15.1);
        EXPECT_THAT(game.boxes, IsEmpty()) << reason;
        EXPECT_THAT(game.calls, Not(Contains("startNetWork"))) << reason;
        EXPECT_EQ(game.stopReason, reason);
        EXPECT_FALSE(watchdogArmed()) << reason;
    }
}

TEST_F(OnlineTest, SessionQuestionsNeverStack) {
    sendSomething(online);
    runFor(15.05);
    ASSERT_EQ(game.boxes.size(), 1U);
    // The closing that the time-out caused arms the watchdog a second later.
    online->onNetConnectTimeOut(0);
    // The first question stays open with its own text, and the watchdog neither adds a box nor
    // replaces it.
    EXPECT_EQ(game.boxes.size(), 1U);
    EXPECT_EQ(game.boxes[0].text, "网络超时，请重新连接。");
}

TEST_F(OnlineTest, AKickDropsTheConnectionAndOnlyOffersTheWayBackToLogin) {
    sendSomething(online);
    dispatch(cmd::KICK_USER_OFFLINE, Bytes());
    EXPECT_EQ(network.disconnects, 1);
    EXPECT_FALSE(game.spinner);
    EXPECT_FALSE(timeOutArmed());
    EXPECT_EQ(online->pendingCommand(), 0);
    ASSERT_EQ(game.boxes.size(), 1U);
    // With a single button there is no way to reconnect from here.
    EXPECT_EQ(game.boxes[0].kind, BoxKind::OkOnly);
    EXPECT_EQ(game.boxes[0].text, "您的账号在其他设备上被使用");
    game.boxes[0].ok(nullptr);
    EXPECT_EQ(game.calls.back(), "enterLoginLayer");
    EXPECT_THAT(game.calls, Not(Contains("startNetWork")));
}
