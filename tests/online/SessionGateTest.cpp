/*
 * Frames pass through the manager in both directions here. Sending goes through a gate that checks
 * the connection, writes the frame, and then keeps the pending command, the spinner and the
 * time-out. An incoming frame clears those three, and its result code decides whether a handler
 * runs, an error text is shown or the game returns to login. Failures are also posted as a note
 * with the command and the reason. The tests drive time by hand, since the waits are about fifteen
 * seconds long.
 */
#include "Engine/Core/Clock.h"
#include "Network/CMDProcessor.h"
#include "Network/DealErrorCode.h"
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/online/OnlineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A valid body of the item-count reply: one (item id, count) pair.
Bytes itemCountBody() {
    return Bytes().i32(1).u32(10001).u32(7);
}

} // namespace

TEST_F(OnlineTest, TheGateShowsTheSpinnerOnlyAboveTheHeartbeatAndArmsTheTimeOutOnEverySend) {
    struct Case {
        uint16_t cmd;
        bool connected;
        bool sent;
        bool spinner;
    };
    // The spinner depends on the command: EXCHANGE and GET_ATTRIBUTES show it, while LOGIN,
    // GET_PACKAGE and KEEP_ALIVE go out quietly but still arm the time-out. A refused frame does
    // neither.
    const Case cases[] = {
        {cmd::LOGIN, true, true, false},         {cmd::GET_PACKAGE, true, true, false},
        {cmd::KEEP_ALIVE, true, true, false},    {cmd::EXCHANGE, true, true, true},
        {cmd::GET_ATTRIBUTES, true, true, true}, {cmd::KEEP_ALIVE, false, false, false},
        {cmd::EXCHANGE, false, false, false},
    };
    for (const Case& test : cases) {
        // A new manager for each case keeps the pending command and time-out of the case before
        // from leaking in. It knows neither transport nor events, so both have to be set again,
        // and the online pointer has to be fetched anew.
        OnlineManager::purgeManager();
        online = OnlineManager::sharedManager();
        online->setTransport(&network);
        online->setSessionEvents(&game);
        network.sent.clear();
        network.connected = test.connected;
        game.spinner = false;

        const int result = online->sendDataToOnline(OnlineManager::kSequence, test.cmd, nullptr, 0);

        EXPECT_EQ(result > 0, test.sent) << test.cmd;
        // These frames have no body, and a successful send of one returns 18. A refusal by the
        // gate returns -1.
        EXPECT_EQ(result, test.sent ? 18 : -1) << test.cmd;
        EXPECT_EQ(network.sent.size(), test.sent ? 1U : 0U) << test.cmd;
        EXPECT_EQ(game.spinner, test.spinner) << test.cmd;
        EXPECT_EQ(online->pendingCommand(), test.sent ? test.cmd : 0) << test.cmd;
        EXPECT_EQ(timeOutArmed(), test.sent) << test.cmd;
    }
}

TEST_F(OnlineTest, TheLoginRequestIsOfferedToTheConnectionEvenBeforeItIsUp) {
    network.connected = false;
    EXPECT_EQ(online->sendDataToOnline(OnlineManager::kSequence, cmd::LOGIN, nullptr, 0), -1);
    // The connection itself refused it; the gate did not stop it.
    EXPECT_TRUE(network.sent.empty());
    network.connected = true;
    // The fake records a frame even when its write is told to fail, so the one entry in sent shows
    // that the login request got as far as the connection.
    network.result = -1;
    online->sendDataToOnline(OnlineManager::kSequence, cmd::LOGIN, nullptr, 0);
    EXPECT_EQ(network.sent.size(), 1U);
}

TEST_F(OnlineTest, EveryFrameGoesOutWithSequence10001WhateverTheCallerGives) {
    // The caller's sequence, 7 here and 0 below, is replaced. The last argument is the user id,
    // and it goes out as given.
    online->sendDataToOnline(7, cmd::EXCHANGE, nullptr, 99);
    online->sendDataToOnline(0, cmd::BUY_ITEM, nullptr, 0);
    ASSERT_EQ(network.sent.size(), 2U);
    EXPECT_EQ(network.sent[0].sequence, 10001);
    EXPECT_EQ(network.sent[0].userId, 99U);
    EXPECT_EQ(network.sent[1].sequence, 10001);
    EXPECT_EQ(network.sent[1].userId, 0U);
}

TEST_F(OnlineTest, AFailedWriteLeavesNothingPendingAndArmsNothing) {
    // A write that returns 0 counts as failed although the gate let it through, so no state may be
    // left that waits for a reply.
    network.result = 0;
    EXPECT_EQ(online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0), 0);
    EXPECT_EQ(online->pendingCommand(), 0);
    EXPECT_FALSE(game.spinner);
    EXPECT_FALSE(timeOutArmed());
}

TEST_F(OnlineTest, ARefusedRequestKeepsTheCommandThatIsPending) {
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    // The refused BUY_ITEM must not overwrite the pending command, because the reply to EXCHANGE
    // is still to come.
    network.connected = false;
    EXPECT_EQ(online->sendDataToOnline(OnlineManager::kSequence, cmd::BUY_ITEM, nullptr, 0), -1);
    EXPECT_EQ(online->pendingCommand(), cmd::EXCHANGE);
}

TEST_F(OnlineTest, ASecondRequestIsLoggedAsBusySentAndOneReplyClearsBoth) {
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    EXPECT_FALSE(log.contains("服务器繁忙，请稍后再试"));
    // Busy is a log line and not a refusal: the second frame is written too, and its command
    // replaces the first as the pending one.
    online->sendDataToOnline(OnlineManager::kSequence, cmd::BUY_ITEM, nullptr, 0);
    EXPECT_TRUE(log.contains("服务器繁忙，请稍后再试"));
    EXPECT_EQ(network.sent.size(), 2U);
    EXPECT_EQ(online->pendingCommand(), cmd::BUY_ITEM);

    // This reply answers neither of the two requests. There is a single pending command, and it is
    // cleared whichever frame comes in.
    dispatch(cmd::GET_ITEM_LIST_COUNT, itemCountBody());
    EXPECT_EQ(online->pendingCommand(), 0);
    EXPECT_FALSE(timeOutArmed());
    EXPECT_FALSE(game.spinner);
}

TEST_F(OnlineTest, EachRequestAwaitsItsOwnReplyUntilFifteenSecondsGiveItUp) {
    // The clock is put in place before the first send, so that the requests are timed by it and
    // not by real time.
    engine::SteppedClock clock(0);
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    online->sendDataToOnline(OnlineManager::kSequence, cmd::BUY_ITEM, nullptr, 0);
    // A second EXCHANGE is waited for separately: the one EXCHANGE reply below takes the count
    // from 3 to 2, not to 1.
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    EXPECT_EQ(online->repliesAwaited(), 3U);
    // The first reply clears the pending command, yet two requests still wait; a frame that answers none, none.
    dispatch(cmd::EXCHANGE, Bytes(), 10008);
    EXPECT_EQ(online->pendingCommand(), 0);
    EXPECT_EQ(online->repliesAwaited(), 2U);
    dispatch(509, Bytes());
    EXPECT_EQ(online->repliesAwaited(), 2U);
    dispatch(cmd::BUY_ITEM, Bytes(), 10008);
    EXPECT_EQ(online->repliesAwaited(), 1U);
    // At 14.5 seconds the last request is still waited for, and at 15.5 it is given up without a
    // reply.
    clock.advance(14.5);
    EXPECT_EQ(online->repliesAwaited(), 1U);
    clock.advance(1);
    EXPECT_EQ(online->repliesAwaited(), 0U);
}

TEST_F(OnlineTest, TheTimeOutRunsFifteenSecondsFromTheLastSend) {
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    runFor(10);
    online->sendDataToOnline(OnlineManager::kSequence, cmd::BUY_ITEM, nullptr, 0);
    // This is 24.5 seconds after the first send but 14.5 after the second, so a time-out counted
    // from the first would already have fired. One more second passes the limit of the second.
    runFor(14.5);
    EXPECT_THAT(game.calls, testing::Not(testing::Contains("stopNetWork 5")));
    runFor(1);
    EXPECT_THAT(game.calls, testing::Contains("stopNetWork 5"));
}

TEST_F(OnlineTest, AnyFrameClearsTheSpinnerTheTimeOutAndThePendingCommand) {
    struct Case {
        uint16_t cmd;
        uint32_t result;
    };
    // A reply, an error, a return to login and a command without a handler.
    const Case cases[] = {{cmd::GET_ITEM_LIST_COUNT, 0}, {cmd::EXCHANGE, 10008}, {cmd::BUY_ITEM, 10003}, {509, 0}};
    for (const Case& test : cases) {
        online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
        ASSERT_TRUE(game.spinner);
        dispatch(test.cmd, itemCountBody(), test.result);
        EXPECT_FALSE(game.spinner) << test.cmd;
        EXPECT_FALSE(timeOutArmed()) << test.cmd;
        EXPECT_EQ(online->pendingCommand(), 0) << test.cmd;
        // Twenty seconds is well past the limit, so a time-out that was only hidden and not
        // cancelled would show up here. The check looks for that one call because the 10003 case
        // records a return to login.
        runFor(20);
        EXPECT_THAT(game.calls, testing::Not(testing::Contains("stopNetWork 5"))) << test.cmd;
    }
}

TEST_F(OnlineTest, ResultCode10003GoesBackToLoginWithoutRunningTheHandlerOrSayingAWord) {
    NoteLog notes({note::GET_PILL_COUNT_NOTE});
    std::vector<std::string> toasts;
    // The presenter is shared by the whole program and holds a reference to the local toasts, so
    // it has to be taken out again before the test ends.
    DealErrorCode::setTipPresenter([&](std::string_view text) { toasts.emplace_back(text); });
    online->userGetItemListCountToOnline({10001}, 1);

    dispatch(cmd::GET_ITEM_LIST_COUNT, itemCountBody(), 10003);
    dispatch(cmd::LOGIN, Bytes(), 10003);

    DealErrorCode::setTipPresenter(nullptr);
    EXPECT_THAT(game.calls, ElementsAre("enterLoginLayer", "enterLoginLayer"));
    EXPECT_THAT(notes.lines(), IsEmpty());
    EXPECT_THAT(toasts, IsEmpty());
    // Going back to login does not close the connection.
    EXPECT_TRUE(network.connected);
}

TEST_F(OnlineTest, AnotherErrorCodeShowsItsTextAndTheHandlerDoesNotRun) {
    NoteLog notes({note::GET_PILL_COUNT_NOTE});
    std::vector<std::string> toasts;
    DealErrorCode::setTipPresenter([&](std::string_view text) { toasts.emplace_back(text); });
    online->userGetItemListCountToOnline({10001}, 1);

    dispatch(cmd::GET_ITEM_LIST_COUNT, itemCountBody(), 10025);
    // Code 10025 has a text of its own, while 77 has none and gets the general one.
    dispatch(cmd::GET_ITEM_LIST_COUNT, itemCountBody(), 77);

    DealErrorCode::setTipPresenter(nullptr);
    EXPECT_THAT(toasts, ElementsAre("物品数量不足!", "系统出错!"));
    EXPECT_TRUE(log.contains("online return error!--------------"));
    EXPECT_THAT(notes.lines(), IsEmpty());
    EXPECT_THAT(game.calls, IsEmpty());
}

TEST_F(OnlineTest, OnlyTheMoneyTreeAndTheDiceRunTheirHandlersOnAnError) {
    EXPECT_TRUE(OnlineManager::handleErrCmd(665));
    EXPECT_TRUE(OnlineManager::handleErrCmd(666));
    // 664 and 667 are the direct neighbours of the two commands and guard both ends of the range.
    for (const int other : {499, 500, 505, 664, 667, 1000}) {
        EXPECT_FALSE(OnlineManager::handleErrCmd(other)) << other;
    }
}

TEST_F(OnlineTest, ACommandWithoutAHandlerIsLoggedAndDropped) {
    for (const uint16_t unhandled : {509, 511, 535, 602, 677, 999}) {
        log.clear();
        dispatch(unhandled, Bytes().u32(1));
        EXPECT_TRUE(log.contains(engine::format("unkown online cmdid %d", unhandled))) << unhandled;
    }
}

TEST_F(OnlineTest, FramesTakenFromTheQueueReachTheDispatcher) {
    NoteLog notes({note::GET_PILL_COUNT_NOTE});
    online->userGetItemListCountToOnline({10001}, 1);
    const std::vector<uint8_t> reply = frame(cmd::GET_ITEM_LIST_COUNT, itemCountBody());
    // The whole frame, header included, goes into the queue. The handler has its turn when
    // bufUpdate takes the frame out.
    CMDProcessor::sharedInstance()->setListBuffer(static_cast<int>(reply.size()), reply.data());
    CMDProcessor::sharedInstance()->bufUpdate(0);
    EXPECT_THAT(notes.lines(), ElementsAre("GET_PILL_COUNT_NOTE reply"));
    EXPECT_EQ(online->pendingCommand(), 0);
}

TEST_F(OnlineTest, AFailedRequestIsToldOnceWithItsCommandAndWhy) {
    NoteLog notes({note::REQUEST_FAILED_NOTE, note::GET_PILL_COUNT_NOTE, note::SHAKE_MONEY_TREE_NODE});
    DealErrorCode::setTipPresenter([](std::string_view) {});

    // Not sent: no connection, then a write that took nothing.
    network.connected = false;
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    network.connected = true;
    network.result = 0;
    online->sendDataToOnline(OnlineManager::kSequence, cmd::BUY_ITEM, nullptr, 0);
    // Without the reset the fake would go on returning 0, and the requests below would fail as not
    // sent.
    network.result.reset();
    // An error reply posts the failure and nothing of the reply's own.
    online->userGetItemListCountToOnline({10001}, 1);
    dispatch(cmd::GET_ITEM_LIST_COUNT, itemCountBody(), 10008);
    // A command whose handler runs on an error still runs it, after the failure.
    dispatch(cmd::SHAKE_MONEY_TREE, Bytes().u32(5).u32(100).u32(0), 10013);
    // A reply that never comes.
    online->sendDataToOnline(OnlineManager::kSequence, cmd::EXCHANGE, nullptr, 0);
    // Sixteen seconds pass the limit for the last EXCHANGE. The earlier failures must not be
    // reported a second time as timed out, which the exact list below checks.
    runFor(16);
    DealErrorCode::setTipPresenter(nullptr);

    EXPECT_THAT(notes.lines(),
                ElementsAre("REQUEST_FAILED_NOTE failed 506 not-sent 0", "REQUEST_FAILED_NOTE failed 507 not-sent 0",
                            "REQUEST_FAILED_NOTE failed 502 error 10008", "REQUEST_FAILED_NOTE failed 665 error 10013",
                            "SHAKE_MONEY_TREE_NODE", "REQUEST_FAILED_NOTE failed 506 timed-out 0"));
}

TEST_F(OnlineTest, ARequestThatIsAnsweredIsNoFailure) {
    NoteLog notes({note::REQUEST_FAILED_NOTE});
    online->userGetItemListCountToOnline({10001}, 1);
    dispatch(cmd::GET_ITEM_LIST_COUNT, itemCountBody());
    // The wait runs past the fifteen seconds, when a request still counted as open would be
    // reported as timed out.
    runFor(20);
    EXPECT_THAT(notes.lines(), IsEmpty());
}
