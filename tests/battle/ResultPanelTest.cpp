#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "BattleScene/SubLayer/PnlPanelFailureNew.h"
#include "BattleScene/SubLayer/PnlPanelVictoryNew.h"
#include "Config/GameData.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/controlls/Touches.h"

namespace {

class ResultPanels : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        static const bool loaded = GameData::loadAllConf();
        ASSERT_TRUE(loaded);
        UserData::sharedInstance()->getHero()->setRoleId(1);
    }
    void TearDown() override {
        scene->removeAllChildren();
        OnStage::TearDown();
    }
};

TEST_F(ResultPanels, TheCountUpPassesEveryHundredAndEndsOnTheTargetsBonusIncluded) {
    PnlPanelVictoryNew* panel = PnlPanelVictoryNew::load("BattleResultNew/PanelVictoryNew.ccbi");
    ASSERT_TRUE(panel);
    place(panel, {0, 0});
    const uint64_t expBefore = UserData::sharedInstance()->getHero()->getExp();
    const int silverBefore = static_cast<int>(UserData::sharedInstance()->getyxb());
    // 250 experience and 1000 silver in all, of which 50 and 300 came with the reward list.
    panel->setResult(1, 3, 1200, 250, 1000, {}, {}, {}, 50, 300);
    EXPECT_EQ(UserData::sharedInstance()->getHero()->getExp(), expBefore + 50);
    EXPECT_EQ(static_cast<int>(UserData::sharedInstance()->getyxb()), silverBefore + 300);
    EXPECT_EQ(panel->expLabel()->getString(), "+0");
    // Three stars: the count-up starts 1.3 s after the result, and its first step comes a tenth later.
    seconds(1.35);
    EXPECT_EQ(panel->expLabel()->getString(), "+0");
    seconds(0.1);
    EXPECT_EQ(panel->expLabel()->getString(), "X100");
    seconds(0.1);
    EXPECT_EQ(panel->expLabel()->getString(), "X200");
    seconds(0.1);
    EXPECT_EQ(panel->expLabel()->getString(), "X250");
    seconds(1.5);
    EXPECT_EQ(panel->expLabel()->getString(), "X250");
    EXPECT_EQ(panel->moneyLabel()->getString(), "X1000");
    EXPECT_EQ(panel->bonusLabel()->getString(), "X1200");
    EXPECT_TRUE(panel->bonusLabel()->isVisible());
}

TEST_F(ResultPanels, RewardCellsAreCentredOnThePlaceholder) {
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 0, 2), 352);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 1, 2), 448);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 0, 3), 304);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 1, 3), 400);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 0, 1), 400);
}

TEST_F(ResultPanels, EnergyCostsTwentyGoldMoreForEachPurchaseOfTheDay) {
    EXPECT_EQ(BattleResultPanel::energyPrice(0), 20U);
    EXPECT_EQ(BattleResultPanel::energyPrice(2), 60U);
}

TEST_F(ResultPanels, ALevelFiveHeroSeesThePartnerButtonButNotTheInternalForce) {
    HeroData* hero = UserData::sharedInstance()->getHero();
    UserData::sharedInstance()->addExp(GameData::getLVExp(5) > hero->getExp() ? GameData::getLVExp(5) - hero->getExp()
                                                                              : 0);
    ASSERT_EQ(UserData::sharedInstance()->getLV(), 5);
    PnlPanelFailureNew* panel = PnlPanelFailureNew::load("BattleResultNew/PanelFailureNew.ccbi");
    ASSERT_TRUE(panel);
    place(panel, {0, 0});
    ASSERT_TRUE(panel->partnerButton());
    EXPECT_TRUE(panel->partnerButton()->isVisible());
    EXPECT_FALSE(panel->inforceButton()->isVisible());
}

} // namespace
