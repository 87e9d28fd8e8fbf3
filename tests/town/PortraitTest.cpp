/*
 * Checks the hero portrait of the town: its labels and energy bar, the pulse of the purchase
 * button, the price of more energy and the switch that hides other players. The fixture writes
 * known values into the shared player data, opens the portrait and plays one frame. The tests then
 * change that data or post the notification a server reply would cause, and read the widgets by
 * member name. Where a dialog is expected, it is looked for among the boxes on top.
 */
#include "Community/KvSettings.h"
#include "Community/PnlCommunityHeroSprite.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/engine/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gmock/gmock.h>

namespace {

class Portrait : public testing::Test {
protected:
    Portrait() {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        UserData* user = UserData::sharedInstance();
        user->hidePlayers = false;
        user->setRoleName("侠客");
        user->setGold(1000);
        user->setEnery(50);
        // The starting values give the first expectations: 50 energy reads as 50/200 and fills a
        // quarter of the bar.
        user->getHero()->setRoleId(1);
        m_stage.scene->addChild(KvTopLayer::getInstance(), 128);
        m_portrait = PnlCommunityHeroSprite::open();
        if (m_portrait) {
            // Where the town puts it: its top left in the screen's.
            m_portrait->setAnchorPoint({0, 1});
            m_portrait->setPosition(0, 640);
            m_stage.scene->addChild(m_portrait);
        }
        Stage::frames(1);
    }
    ~Portrait() override {
        // The scene lets go of the portrait first; the pool is drained last, so that objects
        // released on the way do not linger into the next test.
        m_stage.scene->removeAllChildren();
        UserData::sharedInstance()->hidePlayers = false;
        OnlineManager::purgeManager();
        engine::drainAutoreleasePool();
    }

    std::string shown(const char* member) const {
        const auto* label = screen::named<engine::LabelTTF>(member, m_portrait.get());
        // A missing label gives a text no real label is expected to show, so the comparison fails
        // readably instead of reading through null.
        return label ? label->getString() : "(hidden)";
    }
    float energyBar() const {
        const auto* bar = screen::first<engine::ProgressTimer>(m_portrait.get());
        // No percentage is negative, so -1 can only mean that there is no bar.
        return bar ? bar->getPercentage() : -1;
    }
    // Null when the portrait shows no such button; the tests use that to check that one is absent.
    engine::Button* button(const char* member) const { return screen::named<engine::Button>(member, m_portrait.get()); }

    CapturedLog m_log;
    Stage m_stage;
    engine::Retained<PnlCommunityHeroSprite> m_portrait;
};

} // namespace

TEST_F(Portrait, ShowsTheHerosStateAndFollowsItsChanges) {
    ASSERT_NE(m_portrait, nullptr);
    EXPECT_EQ(shown("LblName"), "侠客");
    EXPECT_EQ(shown("LblStrength"), "50/200");
    EXPECT_FLOAT_EQ(energyBar(), 25);
    EXPECT_EQ(button("BtnBuyVIP"), nullptr);

    // 250 of 200 would be 125 percent: the text keeps the true number while the bar stops at 100.
    // Nothing is posted by hand here, so the setters alone must bring the labels up to date.
    UserData::sharedInstance()->setEnery(250);
    UserData::sharedInstance()->addYXB(123456);
    EXPECT_EQ(shown("LblStrength"), "250/200");
    EXPECT_FLOAT_EQ(energyBar(), 100);
    // The fixture does not set this amount, so the expected text is made from the total after the
    // addition, not from 123456.
    EXPECT_EQ(shown("LblYXB"), UserData::getShortNum(UserData::sharedInstance()->getyxb()));
    EXPECT_THAT(m_log.problems(), testing::IsEmpty());
}

TEST_F(Portrait, ThePurchaseButtonPulsesAtTenEnergyAndRestsAtEleven) {
    UserData::sharedInstance()->setEnery(10);
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
    EXPECT_EQ(button("BtnAdd")->numberOfRunningActions(), 1u);
    // Ten frames let the pulse change the size, so the last check shows that the scale is put back
    // and not only that the action stopped.
    Stage::frames(10);
    UserData::sharedInstance()->setEnery(11);
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
    EXPECT_EQ(button("BtnAdd")->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(button("BtnAdd")->getScale(), 1.0f);
}

TEST_F(Portrait, TheDaysThirdPurchaseCostsSixtyGoldAndOffersRechargeWhenShort) {
    ASSERT_TRUE(screen::tapNamed("BtnAdd", m_portrait.get()));
    // The gold is set between the tap and the reply, so it has to be judged when the count
    // arrives. Exactly 60 is still enough for the offer, and 59 leads to the recharge box.
    UserData::sharedInstance()->setGold(60);
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(2));
    KvMessageBox* offer = boxOnTop<KvMessageBox>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(screen::shows("是否消耗60黄金购买25点体力?", offer));
    EXPECT_EQ(boxOnTop<GoldGuideMessageBox>(), nullptr);
    closeBoxes();

    // A new tap is needed for the second reply, since a count nobody here asked for is ignored.
    ASSERT_TRUE(screen::tapNamed("BtnAdd", m_portrait.get()));
    UserData::sharedInstance()->setGold(59);
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(2));
    EXPECT_NE(boxOnTop<GoldGuideMessageBox>(), nullptr);
    closeBoxes();

    // A count that another screen asked for opens nothing here.
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(0));
    EXPECT_EQ(boxOnTop<BaseMessageBox>(), nullptr);
}

TEST_F(Portrait, ThePlayersSwitchIsOneFlagWithTheSettingsDialog) {
    ASSERT_TRUE(screen::tapNamed("m_showPlayer", m_portrait.get()));
    EXPECT_TRUE(UserData::sharedInstance()->hidePlayers);
    EXPECT_EQ(button("m_showPlayer")->getTitleForState(engine::Button::State::Normal), "显示玩家");

    // The settings dialog opened now shows the players hidden; its tap shows them again.
    KvSettings* settings = KvSettings::create();
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->getPlayersButton()->getChildByTag(KvBaseButton::kIconTag), nullptr);
    settings->onHidePlayers(settings->getPlayersButton());
    EXPECT_FALSE(UserData::sharedInstance()->hidePlayers);

    // The dialog has just cleared the flag, so this tap hides the players again. A portrait with a
    // copy of its own would still believe them hidden and show them.
    screen::tapNamed("m_showPlayer", m_portrait.get());
    EXPECT_TRUE(UserData::sharedInstance()->hidePlayers);
    EXPECT_EQ(button("m_showPlayer")->getTitleForState(engine::Button::State::Normal), "显示玩家");
}
