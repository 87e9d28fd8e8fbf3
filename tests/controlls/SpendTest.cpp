/*
 * Checks what stands around a spend: the gold check that opens a guide box when funds are short,
 * the box that holds a spend back until it is confirmed, the price of a cool-down and the clock
 * that counts it down on a label. The box tests share one top layer and one user record, so the
 * fixture puts the layer on stage and clears the reminders before each of them. Boxes are then
 * found by type among the layer's children.
 */
#include "Controlls/CountDown.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/SpendCheck.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/UserData.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/controlls/Touches.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class Spending : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        putTopLayerOn(scene);
        // The user record outlives a test, so reminders left by an earlier one are dropped here.
        UserData::sharedInstance()->reminders.clear();
        frames(1);
    }
    void TearDown() override {
        takeTopLayerOff();
        OnStage::TearDown();
    }
    template <class Box>
    Box* openBox() const {
        // Gives the first child of the wanted type, or null when no such box is open. The layer
        // keeps ownership.
        for (const auto& child : KvTopLayer::getInstance()->getChildren()) {
            if (auto* box = dynamic_cast<Box*>(child.get())) {
                return box;
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(Spending, TooLittleGoldOpensTheGoldGuideInsteadOfGoingOn) {
    UserData::sharedInstance()->addGold(10);
    // Asking for 10 with 10 in hand passes and 11 fails, so a price equal to the purse is
    // affordable.
    EXPECT_TRUE(SpendCheck::requireGold(10, "黄金不足"));
    EXPECT_EQ(openBox<GoldGuideMessageBox>(), nullptr);
    EXPECT_FALSE(SpendCheck::requireGold(11, "您的黄金不足，无法进行冷却消除，是否充值？"));
    ASSERT_NE(openBox<GoldGuideMessageBox>(), nullptr);
    EXPECT_EQ(openBox<GoldGuideMessageBox>()->getMsgLabel()->getString(), "您的黄金不足，无法进行冷却消除，是否充值？");
}

TEST_F(Spending, AGoldSpendIsConfirmedInItsReminderBox) {
    Retained<Owner> owner = make<Owner>();
    SpendCheck::confirmGoldSpend(RemindMessageBox::kForgeCoolDown, "花费3黄金取消冷却", {owner.get(), &Owner::onEnd});
    RemindMessageBox* box = openBox<RemindMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKind(), RemindMessageBox::kForgeCoolDown);
    EXPECT_TRUE(owner->calls.empty()) << "nothing is spent before the player agrees";
}

TEST(CoolDownPrices, AreOneGoldPerStartedMinute) {
    // Part minutes round up: 1 s and 60 s both cost 1, 61 s costs 2. Zero and negative times cost
    // nothing.
    const std::vector<std::pair<int, uint32_t>> cases{{0, 0}, {-5, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}};
    for (const auto& [seconds, gold] : cases) {
        EXPECT_EQ(SpendCheck::coolDownPrice(seconds), gold) << seconds << " s";
    }
}

TEST(CountDownClocks, ShowHoursMinutesAndSecondsInTheTextsFields) {
    // 3725 = 1 x 3600 + 2 x 60 + 5.
    EXPECT_EQ(CountDown::clock(CountDown::kClockFormat, 3725), "01:02:05");
    EXPECT_EQ(CountDown::clock("冷却时间：%02d：%02d：%02d", 59), "冷却时间：00：00：59");
    EXPECT_EQ(CountDown::clock(CountDown::kClockFormat, -3), "00:00:00");
    EXPECT_EQ(CountDown::clock("剩余%02d小时", 7200), "剩余02小时") << "a text with fewer fields takes the first parts";
    EXPECT_EQ(CountDown::clock("%s%n%02d", 60), "%s%n00") << "nothing else in the text is read as a format";
}

TEST_F(Spending, ACountDownTicksEverySecondAndTellsItsOwnerAtZero) {
    Retained<Owner> owner = make<Owner>();
    LabelTTF* label = place(LabelTTF::create("", "Arial", 20), {100, 100});
    CountDown::start(label, 3, CountDown::kClockFormat,
                     {owner.get(), [owner = owner.get()] { owner->onEnd(nullptr); }});
    EXPECT_EQ(label->getString(), "00:00:03");
    // The extra hundredth carries the clock just past its tick, so rounding of frame times does
    // not decide the result.
    seconds(1.01);
    EXPECT_EQ(label->getString(), "00:00:02");
    seconds(2);
    EXPECT_EQ(label->getString(), "00:00:00");
    EXPECT_EQ(owner->count("end"), 1U);
    // Two more seconds show that the end is reported once and not on later ticks.
    seconds(2);
    EXPECT_EQ(owner->count("end"), 1U);

    CountDown::start(label, 100);
    // Were the first count-down still running, it would write 00:01:39 on the same label after a
    // second.
    CountDown::start(label, 5);
    seconds(1.01);
    EXPECT_EQ(label->getString(), "00:00:04") << "a new count-down replaces the old";
    CountDown::stop(label);
    seconds(2);
    EXPECT_EQ(label->getString(), "00:00:04");
}
