/*
 * Builds the town hub on a clock moved by hand and checks its button bar: folding, layout on
 * several screen sizes, badges, the online bonus and lucky dial count-downs, the sign-in calendar
 * and the first recharge offer. Bonus, dial and sign-in state is written to the shared user data
 * before the hub is built, because the buttons and count-downs are made from it. HubBar drives
 * time through tick() and bonus replies through claimReply(), then reads labels and positions back
 * from the node tree. TownHubStart has no stepped clock.
 */
#include "Community/OnlineBonusClock.h"
#include "Controlls/KvScaleButton.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BonusMessages.h"
#include "Notifications.h"
#include "TownFixtures.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/PhoneScreen.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// The stepped clock and the stored login time both start here. The value must stay below 2^32,
// because loginClock takes it as a uint32_t.
constexpr int64_t kLogin = 1'800'000'000;

class HubBar : public testing::Test {
protected:
    // The body runs after m_world is built, so this login time replaces whatever setting up the
    // world left there.
    HubBar() : m_clock(kLogin) { UserDataEx::shareInstance()->loginClock = static_cast<uint32_t>(kLogin); }

    /// The hub as it stands once its art has loaded.
    CommunityLayer* build() {
        m_hub = TownWorld::hub();
        m_hub->createCommunity();
        return m_hub.get();
    }
    // Gives null when the button is missing as well as when the button has no badge label.
    LabelTTF* badge(int tag) const {
        KvScaleButton* button = m_hub->menuButton(tag);
        return button ? button->getChildByTag<LabelTTF>(CommunityLayer::kBadgeLabelTag) : nullptr;
    }
    /// One second of the hub's timer.
    void tick() {
        // The clock moves first so that the timer works from the new second: with 2 seconds left,
        // the first tick writes 00:00:01.
        m_clock.advance(1);
        m_hub->updateTimer(1);
    }
    // A badge is a LabelTTF child of its button too, so it is told apart by its tag. The first
    // other label is taken as the count-down, and the result is null when the button is gone.
    LabelTTF* bonusLabel() const {
        KvScaleButton* button = m_hub->menuButton(kMenuOnlineBonus);
        if (!button) {
            return nullptr;
        }
        for (const Retained<Node>& child : button->getChildren()) {
            if (auto* label = dynamic_cast<LabelTTF*>(child.get());
                label && child->getTag() != CommunityLayer::kBadgeLabelTag) {
                return label;
            }
        }
        return nullptr;
    }
    // Sends the claim result as a posted notification. The tests look at the stage straight
    // afterwards, so the hub must have handled the note by the time the post returns.
    void claimReply(uint32_t kind, uint32_t exchange) {
        cli_user_get_platform_bonus_out reply;
        reply.kind = kind;
        reply.exchange_id = exchange;
        engine::postNotification(note::GET_PLATFORM_ONLINE_BONUS_NOTE, NotificeObject::create(&reply));
    }

    SteppedClock m_clock;
    TownWorld m_world;
    Retained<CommunityLayer> m_hub;
};

TEST_F(HubBar, TheFoldButtonsUnfoldInARowAndAColumnFromTheToggleAndFoldBack) {
    build();
    Node* toggle = m_hub->getButtonBar()->getChildByTag(kMenuToggle);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(m_hub->buttonsFolded());
    EXPECT_FALSE(m_hub->menuButton(kMenuRole)->isVisible());
    EXPECT_EQ(m_hub->menuButton(kMenuPrestige), nullptr);

    // The first argument is true to fold and false to unfold. With the second one false the
    // buttons must stand at their final places at once, because no frame runs before the checks.
    m_hub->showBottomAndRightBtnWithAction(false, false);
    const Point home = toggle->getPosition();
    // From the toggle leftwards: 110, 109, 107, 106, 105, 103, 102, 101 (108 has no button); upwards 204 to 201.
    // They stand 80 and 90 apart, the first of each at least one step away and clear of the toggle.
    const int row[] = {110, 109, 107, 106, 105, 103, 102, 101};
    ASSERT_NE(m_hub->menuButton(row[0]), nullptr);
    // The first step is measured and only has to be 80 or more; the others follow from it. If 110
    // stood 100 left of the toggle, 101, at index 7, would belong at 100 + 560 = 660.
    const float left = home.x - m_hub->menuButton(row[0])->getPositionX();
    EXPECT_GE(left, 80);
    for (size_t i = 0; i < std::size(row); ++i) {
        KvScaleButton* button = m_hub->menuButton(row[i]);
        ASSERT_NE(button, nullptr) << row[i];
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getPosition(), Point(home.x - left - 80 * static_cast<float>(i), home.y)) << row[i];
    }
    const float up = m_hub->menuButton(204)->getPositionY() - home.y;
    EXPECT_GE(up, 90);
    // 201 is three places above 204, with 203 and 202 between them, hence 90 * 3 = 270 on top of
    // the first step.
    EXPECT_EQ(m_hub->menuButton(201)->getPosition(), Point(home.x, home.y + up + 90 * 3));
    for (const int nearest : {row[0], 204}) {
        EXPECT_FALSE(m_hub->menuButton(nearest)->boundingBox().intersects(toggle->boundingBox())) << nearest;
    }
    EXPECT_EQ(toggle->getRotation(), 0);

    // Folding an already folded bar must change nothing: the role button stays hidden on the
    // toggle's place, and the toggle stays at -90 instead of turning on to -180.
    m_hub->showBottomAndRightBtnWithAction(true, false);
    m_hub->showBottomAndRightBtnWithAction(true, false);
    EXPECT_EQ(m_hub->menuButton(kMenuRole)->getPosition(), home);
    EXPECT_FALSE(m_hub->menuButton(kMenuRole)->isVisible());
    EXPECT_EQ(toggle->getRotation(), -90);
}

TEST_F(HubBar, TheChatStripRunsAlongTheWholeBottomOfAnyScreen) {
    const float designWidth = Global::_ui_width;
    for (const float width : {960.0f, 1136.0f}) {
        Global::_ui_width = width;
        build();
        Node* strip = m_hub->getButtonBar()->getChildByTag(CommunityLayer::kChatBackdropTag);
        if (!strip) {
            // An ASSERT would return at once and leave the changed global width behind, so a
            // missing strip is reported and the loop goes on.
            ADD_FAILURE() << "no chat strip at " << width;
            continue;
        }
        const Rect box = strip->boundingBox();
        EXPECT_FLOAT_EQ(box.minX(), 0) << width;
        EXPECT_FLOAT_EQ(box.maxX(), width) << width;
    }
    Global::_ui_width = designWidth;
}

TEST_F(HubBar, OnEveryPhoneEachShownButtonStandsWhollyOnTheScreenAndTheEventsClearOfTheOtherButtonsAndTheChatStrip) {
    // Every event button the town has, the online bonus among them, with the bars unfolded.
    UserDataEx::shareInstance()->onlineBonusStage = 2;
    UserDataEx::shareInstance()->onlineBonusWait = 60;
    // Boxes that only touch count as apart: one ending at x = 80 and one starting at 80 do not
    // overlap.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.maxX() <= b.minX() || b.maxX() <= a.minX() || a.maxY() <= b.minY() || b.maxY() <= a.minY();
    };
    for (const Size frame : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
        const Size visible = phone::use(frame);
        const auto label = testing::Message() << frame.width << "x" << frame.height;
        build();
        m_hub->showBottomAndRightBtnWithAction(false, false);
        ASSERT_NE(m_hub->menuButton(kMenuOnlineBonus), nullptr) << label;
        Node* strip = m_hub->getButtonBar()->getChildByTag(CommunityLayer::kChatBackdropTag);
        ASSERT_NE(strip, nullptr) << label;
        std::vector<std::pair<int, Rect>> shown;
        for (const Retained<Node>& child : m_hub->getButtonBar()->getChildren()) {
            if (dynamic_cast<KvScaleButton*>(child.get()) && child->isVisible()) {
                shown.emplace_back(child->getTag(), child->boundingBox());
            }
        }
        // Without this floor the loops below would pass on a nearly empty bar.
        ASSERT_GT(shown.size(), 20U) << label;
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& [tag, box] = shown[i];
            EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= visible.width &&
                        box.maxY() <= visible.height)
                << label << ": " << tag << " off the screen";
            // Only tags in this numeric range, both ends included, are compared with the other
            // buttons and the strip; the rest just have to be on the screen.
            if (tag < kMenuActiveCalendar || tag > kMenuWanted) {
                continue;
            }
            for (size_t j = 0; j < shown.size(); ++j) {
                EXPECT_TRUE(i == j || apart(box, shown[j].second))
                    << label << ": " << tag << " over " << shown[j].first;
            }
            EXPECT_TRUE(apart(box, strip->boundingBox())) << label << ": " << tag << " over the chat strip";
        }
    }
    phone::restore();
}

TEST_F(HubBar, OnEveryPhoneEachCountDownStandsUnderItsButtonClearOfItsCaptionAndOfTheButtonsBelow) {
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->onlineBonusStage = 2;
    extra->onlineBonusWait = 60;
    extra->dialKind = 1;
    extra->dialSecondsAtLogin = 3600;
    for (const Size frame : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
        phone::use(frame);
        const auto label = testing::Message() << frame.width << "x" << frame.height;
        build();
        // The search below skips labels without text, so one timer step has to write the
        // count-downs first.
        tick();
        std::vector<std::pair<int, Rect>> buttons;
        for (const Retained<Node>& child : m_hub->getButtonBar()->getChildren()) {
            if (dynamic_cast<KvScaleButton*>(child.get()) && child->isVisible()) {
                buttons.emplace_back(child->getTag(), child->boundingBox());
            }
        }
        for (const int tag : {kMenuOnlineBonus, kMenuLuckyDial}) {
            KvScaleButton* button = m_hub->menuButton(tag);
            ASSERT_NE(button, nullptr) << label << ": " << tag;
            LabelTTF* countDown = nullptr;
            for (const Retained<Node>& child : button->getChildren()) {
                if (auto* text = dynamic_cast<LabelTTF*>(child.get()); text && !text->getString().empty()) {
                    countDown = text;
                }
            }
            ASSERT_NE(countDown, nullptr) << label << ": " << tag;
            const Rect local = countDown->boundingBox();
            // The label's box is in the button's coordinates while the other boxes are in the
            // bar's, so its corner is converted first. The comparison relies on the bar's space
            // matching world space and on an unscaled button.
            const Point corner = button->convertToWorldSpace(local.origin);
            const Rect shown{corner, local.size};
            // The caption is the bottom of the button's own picture.
            EXPECT_LT(shown.maxY(), button->boundingBox().minY()) << label << ": " << tag;
            for (const auto& [other, box] : buttons) {
                const bool apart = shown.maxX() <= box.minX() || box.maxX() <= shown.minX() ||
                                   shown.maxY() <= box.minY() || box.maxY() <= shown.minY();
                EXPECT_TRUE(other == tag || apart) << label << ": the count-down of " << tag << " over " << other;
            }
        }
    }
    phone::restore();
    extra->dialKind = 0;
    extra->dialSecondsAtLogin = 0;
}

TEST_F(HubBar, WithoutAnOnlineBonusTheEventColumnStartsAtItsTop) {
    UserDataEx::shareInstance()->onlineBonusStage = 0;
    UserDataEx::shareInstance()->onlineBonusWait = 0;
    build();
    EXPECT_EQ(m_hub->menuButton(kMenuOnlineBonus), nullptr);
    ASSERT_NE(m_hub->menuButton(kMenuActiveCalendar), nullptr);
    // The calendar comes next in the column, so it takes the place the bonus would have had.
    EXPECT_EQ(m_hub->menuButton(kMenuActiveCalendar)->getPosition(), Point(150, Global::_ui_heigth - 240));
}

TEST_F(HubBar, BadgesCountFriendsAndOnlyFlagPrivateTalks) {
    build();
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->unreadFriendMessages = 100;
    extra->friendNotices = 20;
    extra->unreadTalks = 5;
    m_hub->showChatNum(nullptr);
    m_hub->showTalkNum(nullptr);
    ASSERT_NE(badge(kMenuFriend), nullptr);
    EXPECT_TRUE(badge(kMenuFriend)->isVisible());
    // The friend badge adds both counters, 100 + 20, while 5 private talks show as 1.
    EXPECT_EQ(badge(kMenuFriend)->getString(), "120");
    EXPECT_EQ(badge(kMenuChat)->getString(), "1");
    EXPECT_EQ(m_hub->menuButton(kMenuFriend)->numberOfRunningActions(), 1u);

    m_hub->resetChatNum();
    EXPECT_EQ(extra->unreadFriendMessages + extra->friendNotices + extra->unreadTalks, 0u);
    EXPECT_FALSE(badge(kMenuFriend)->isVisible());
    EXPECT_FALSE(badge(kMenuChat)->isVisible());
    EXPECT_EQ(badge(kMenuFriend)->getString(), "0");
    EXPECT_EQ(m_hub->menuButton(kMenuFriend)->numberOfRunningActions(), 0u);
}

TEST_F(HubBar, TheOnlineBonusCountsDownTurnsClaimableAndCountsTheNextStageFromTheClaim) {
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->onlineBonusStage = 2;
    extra->onlineBonusWait = 2;
    build();
    EXPECT_EQ(m_hub->onlineBonusRemaining(), 2);
    ASSERT_NE(bonusLabel(), nullptr);
    EXPECT_TRUE(m_hub->menuButton(kMenuOnlineBonus)->isVisible());

    tick();
    EXPECT_EQ(bonusLabel()->getString(), "00:00:01");
    tick();
    EXPECT_EQ(bonusLabel()->getString(), "00:00:00");
    // The third tick leaves 2 - 3 = -1. At exactly 0 the label still shows the clock, and the
    // claim text comes only below it.
    tick();
    EXPECT_EQ(bonusLabel()->getString(), "点击领奖");

    // Another kind of bonus changes nothing here.
    claimReply(1101, 0);
    EXPECT_EQ(extra->onlineBonusStage, 2u);

    // 503 seconds have now passed since login. The next wait of 900 must count from the claim, as
    // counting from login would leave 900 - 503 = 397.
    m_clock.advance(500);
    claimReply(OnlineBonusClock::kBonusKind, 3047);
    EXPECT_EQ(extra->onlineBonusStage, 3u);
    EXPECT_EQ(extra->onlineBonusWait, 900u);
    EXPECT_EQ(m_hub->onlineBonusRemaining(), 900);
    tick();
    EXPECT_EQ(bonusLabel()->getString(), "00:14:59");
}

TEST_F(HubBar, ALateTownStillShowsTheStageAsClaimable) {
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->onlineBonusStage = 4;
    extra->onlineBonusWait = 1800;
    m_clock.advance(1800 + 200);
    build();
    EXPECT_EQ(m_hub->onlineBonusRemaining(), -200);
    tick();
    EXPECT_EQ(bonusLabel()->getString(), "点击领奖");
}

TEST_F(HubBar, ClaimingTheLastStageRemovesTheButton) {
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->onlineBonusStage = 7;
    extra->onlineBonusWait = 5400;
    build();
    claimReply(OnlineBonusClock::kBonusKind, 3052);
    EXPECT_EQ(extra->onlineBonusStage, 0u);
    EXPECT_EQ(m_hub->menuButton(kMenuOnlineBonus), nullptr);
    // The timer must still run when the bonus button is gone.
    tick();
}

TEST_F(HubBar, ALuckyDialRefillAlreadyPastMovesToTheNextRefillOfTheDay) {
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->dialKind = 4;
    extra->dialSecondsAtLogin = 60;
    m_clock.advance(100);
    build();
    EXPECT_EQ(extra->dialKind, 1u);
    // The refill came 40 seconds ago, so a day is added: -40 + 86400 = 86360. Kind 4 has wrapped
    // to 1. One tick later the 86359 seconds read 23:59:19.
    EXPECT_EQ(m_hub->luckyDialRemaining(), 60 - 100 + 86400);
    // A screen that registered its label shows the same wait with its caption.
    LabelTTF* screenLabel = LabelTTF::create("", "Arial", 20);
    m_hub->setLblTimerInDial(screenLabel);
    tick();
    EXPECT_EQ(m_hub->luckyDialRemaining(), 60 - 100 + 86400 - 1);
    EXPECT_EQ(screenLabel->getString(), "倒计时: 23:59:19");
    m_hub->setLblTimerInDial(nullptr);
}

TEST_F(HubBar, ALuckyDialRefillMovesTheKindOnOnceHoweverOftenTheTownIsBuilt) {
    UserDataEx* extra = UserDataEx::shareInstance();
    extra->dialKind = 2;
    extra->dialSecondsAtLogin = 60;
    m_clock.advance(100);
    build();
    // The second hub finds the same refill already counted, so 2 goes to 3 and not to 4.
    build();
    EXPECT_EQ(extra->dialKind, 3u);
    // Two days later the kind has moved on twice more.
    m_clock.advance(2 * 86400);
    build();
    EXPECT_EQ(extra->dialKind, 1u);
}

TEST_F(HubBar, OpeningTheFriendsClearsTheirBadgeButNotTheCounters) {
    build();
    UserDataEx::shareInstance()->friendNotices = 3;
    m_hub->showChatNum(nullptr);
    m_hub->showSubLayerByTag(kMenuFriend, kSubLayerNewRoot);
    EXPECT_FALSE(badge(kMenuFriend)->isVisible());
    EXPECT_EQ(badge(kMenuFriend)->getString(), "0");
    // Opening the screen only clears the badge; unlike resetChatNum(), it leaves the stored count.
    EXPECT_EQ(UserDataEx::shareInstance()->friendNotices, 3u);
}

} // namespace

namespace {

class TownHubStart : public testing::Test {
protected:
    TownWorld m_world;
    Retained<CommunityLayer> m_hub;
};

TEST_F(TownHubStart, TheSignInCalendarOpensOncePerRunOnlyForAnUnsignedDay) {
    struct Case {
        const char* what;
        uint32_t word;
        int shownTag;
    };
    // The word holds the day in its upper 16 bits and one bit per signed day in the lower ones.
    // For day 3 that bit is 1 << 2: 0b011 leaves it clear and 0b111 has it set.
    constexpr uint32_t kDay3 = 3u << 16;
    const Case cases[] = {
        {"today unsigned", kDay3 | 0b011, kMenuSignIn},
        {"today signed", kDay3 | 0b111, kMenuNone},
        {"no sign-in cycle", 0, kMenuNone},
    };
    for (const Case& c : cases) {
        // The flag lives in shared user data and ends up set in every case, even when nothing
        // opens, so each case must clear it first.
        UserData::sharedInstance()->signInOffered = false;
        UserDataEx::shareInstance()->signInWord = c.word;
        m_hub = TownWorld::hub();
        m_hub->createCommunity();
        EXPECT_EQ(m_hub->getCurMenuTag(), c.shownTag) << c.what;
        EXPECT_TRUE(UserData::sharedInstance()->signInOffered) << c.what;

        // A second town of the same run does not ask again.
        m_hub = TownWorld::hub();
        m_hub->createCommunity();
        EXPECT_EQ(m_hub->getCurMenuTag(), kMenuNone) << c.what;
    }
}

TEST_F(TownHubStart, TheFirstRechargeAnswerOpensTheOfferOnlyForOneAndIsNotLogged) {
    CapturedLog log;
    m_hub = TownWorld::hub();
    // The offer needs both a true first argument and the body 1; each of the first two answers
    // lacks one of them.
    m_hub->onFirstRechargeAnswer(true, "0-first-recharge-body");
    EXPECT_FALSE(m_hub->firstRechargeOpen());
    m_hub->onFirstRechargeAnswer(false, "1");
    EXPECT_FALSE(m_hub->firstRechargeOpen());
    m_hub->onFirstRechargeAnswer(true, "1");
    EXPECT_TRUE(m_hub->firstRechargeOpen());
    EXPECT_FALSE(log.contains("first-recharge-body"));

    // The answer came before the bar existed, so the button has to appear when the bar is built.
    m_hub->createCommunity();
    EXPECT_NE(m_hub->menuButton(kMenuFirstRecharge), nullptr);
}

TEST_F(TownHubStart, AFirstRechargeAnswerAfterTheBarStillBringsOneButton) {
    m_hub = TownWorld::hub();
    m_hub->createCommunity();
    ASSERT_EQ(m_hub->menuButton(kMenuFirstRecharge), nullptr);
    m_hub->onFirstRechargeAnswer(true, "1");
    m_hub->onFirstRechargeAnswer(true, "1");
    // Buttons are counted by tag because menuButton() hands back one button and would hide a
    // duplicate.
    int buttons = 0;
    for (const auto& child : m_hub->getButtonBar()->getChildren()) {
        buttons += child->getTag() == kMenuFirstRecharge ? 1 : 0;
    }
    EXPECT_EQ(buttons, 1);
}

} // namespace
