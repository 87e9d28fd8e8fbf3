/*
 * Opens the town's screens by menu tag and checks each against a table written out by hand.
 * kOpenings pairs a tag with a type test on the node it must yield, and the main test also
 * compares its size with PanelOpener::table(), so a row added on one side only fails. The fixture
 * builds a hub and opens screens through showSubLayerByTag(), emptying the shared SubLayerManager
 * between rounds. Buttons and popup links are only looked up in the table, without building their
 * screens.
 */
#include "Community/Activity/LuckyDialLayer.h"
#include "Community/Activity/PnlActiveLayer.h"
#include "Community/Activity/PnlDiceLayer.h"
#include "Community/Arena/PnlSportsLayer.h"
#include "Community/Bonus/PnlBonusFrame.h"
#include "Community/Bonus/PnlBookedWindow.h"
#include "Community/Bonus/PnlDailyWindow.h"
#include "Community/Bonus/PnlSealedWindow.h"
#include "Community/Chat/PnlChatLayer.h"
#include "Community/CheatLayer.h"
#include "Community/CommonPanelLayer.h"
#include "Community/Elite/EliteBossLayer.h"
#include "Community/Equipment/PnlEquipmentTitleLayer.h"
#include "Community/Friend/FriendBase.h"
#include "Community/Hero/PnlInForceLayer.h"
#include "Community/Hero/PnlRoleLayer.h"
#include "Community/Mall/MallLayer.h"
#include "Community/Map/PnlMap.h"
#include "Community/MoneyTree/MoneyTreeLayer.h"
#include "Community/Nerve/PnlNerveDetailNew.h"
#include "Community/Partner/PnlEnlistFrame.h"
#include "Community/Partner/PnlMainPartnerLayer.h"
#include "Community/Pot/PnlPotMain.h"
#include "Community/Prestige/PnlMainPrestigeLayer.h"
#include "Community/Rank/HeroRankLayer.h"
#include "Community/SettingsLayer.h"
#include "Community/Shop/PnlNpcShop.h"
#include "Community/Shop/PnlSecretShop.h"
#include "Community/Skill/PnlSkillLayer.h"
#include "Community/SkillMission/PnlSkillMissionLayer.h"
#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Community/StartServer/PnlStartFrame.h"
#include "Community/Task/PnlMainTaskLayer.h"
#include "Community/Task/PnlWantedTaskLayer.h"
#include "Community/Tower/TowerActivityLayer.h"
#include "Community/Village/FarmlandLayer.h"
#include "Community/Vip/PnlFirstRechargeLayer.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Community/Vip/VipLayer.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Mail/PnlMailLayer.h"
#include "TownFixtures.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

using IsScreen = bool (*)(Node*);

// Each instance has the plain function type of IsScreen, so its address can stand in a table row.
// A null node gives false, and a class derived from Screen passes as well.
template <class Screen>
bool isA(Node* node) {
    return dynamic_cast<Screen*>(node) != nullptr;
}

struct Opening {
    int tag;
    IsScreen screen;
};

// The town's menu tags and the screen each opens.
const Opening kOpenings[] = {
    {kMenuRole, isA<PnlRoleLayer>},
    {kMenuEquipment, isA<PnlEquipmentTitleLayer>},
    {kMenuSkill, isA<PnlSkillLayer>},
    {kMenuNerve, isA<PnlNerveDetailNew>},
    {kMenuInForce, isA<PnlInForceLayer>},
    {kMenuPartner, isA<PnlMainPartnerLayer>},
    {kMenuEnlist, isA<PnlEnlistFrame>},
    {kMenuPrestige, isA<PnlMainPrestigeLayer>},
    {kMenuTask, isA<PnlMainTaskLayer>},
    {kMenuSettings, isA<SettingsLayer>},
    {kMenuRecharge, isA<PnlRechargeLayer>},
    {kMenuDailyGift, isA<PnlDailyWindow>},
    {kMenuMail, isA<PnlMailLayer>},
    {kMenuSignIn, isA<PnlBookedWindow>},
    {kMenuFriend, isA<FriendBase>},
    {kMenuRank, isA<HeroRankLayer>},
    {kMenuMoneyTree, isA<MoneyTreeLayer>},
    {kMenuBonus, isA<PnlBonusFrame>},
    {kMenuWorldMap, isA<PnlMap>},
    {kMenuActivity, isA<CommonPanelLayer>},
    {kMenuArena, isA<PnlSportsLayer>},
    {kMenuEliteBoss, isA<EliteBossLayer>},
    {kMenuChat, isA<PnlChatLayer>},
    {kMenuCheat, isA<CheatLayer>},
    {kMenuFirstRecharge, isA<PnlFirstRechargeLayer>},
    {kMenuStartServer, isA<PnlStartFrame>},
    {kMenuMall, isA<MallLayer>},
    {kMenuTower, isA<TowerActivityLayer>},
    {kMenuPot, isA<PnlPotMain>},
    {kMenuSkillMission, isA<PnlSkillMissionLayer>},
    {kMenuFarm, isA<FarmlandLayer>},
    {kMenuSecretShop, isA<PnlSecretShop>},
    {kMenuSelectMission, isA<PnlSelectMissionLayer>},
    {kMenuVip, isA<VipLayer>},
    {kMenuNpcShop, isA<PnlNpcShop>},
    {kMenuActiveCalendar, isA<PnlActiveLayer>},
    {kMenuLuckyDial, isA<LuckyDialLayer>},
    {kMenuDice, isA<PnlDiceLayer>},
    {kMenuSealedBonus, isA<PnlSealedWindow>},
    {kMenuWanted, isA<PnlWantedTaskLayer>},
};

// Tags that open no screen by design: the online bonus claims, the village, the gang and the start event are not
// screens, and the task button, the fold toggle and the start-server judge only carry a tag.
const std::set<int> kNoScreen = {kMenuOnlineBonus, kMenuVillage,         kMenuGang, kMenuStartEvent, kMenuTaskButton,
                                 kMenuToggle,      kMenuServerStartJudge};

// The hub is built anew for each test and, with no useMenuTable() call, keeps its default rows.
class TownMenuTable : public testing::Test {
protected:
    TownMenuTable() {
        m_hub = TownWorld::hub();
        m_hub->createCommunity();
    }

    TownWorld m_world;
    Retained<CommunityLayer> m_hub;
};

TEST_F(TownMenuTable, EveryTagOfTheTableOpensItsScreenInTheMenuNode) {
    for (const Opening& opening : kOpenings) {
        // The stack is shared and outlives a round, so it is emptied to let the last check of the
        // round expect this tag alone.
        SubLayerManager::getInstance()->cleanAllTag();
        Node* screen = m_hub->showSubLayerByTag(static_cast<unsigned>(opening.tag), kSubLayerNewRoot);
        ASSERT_NE(screen, nullptr) << opening.tag;
        EXPECT_TRUE(opening.screen(screen)) << opening.tag;
        EXPECT_EQ(screen->getTag(), opening.tag);
        EXPECT_EQ(screen->getParent(), m_hub->getMenuNode()) << opening.tag;
        EXPECT_EQ(SubLayerManager::getInstance()->tags(), std::vector<int>{opening.tag});
    }
    // Every tag above has its own row, so equal sizes mean the table holds no further one. This
    // needs kOpenings to be free of repeated tags.
    EXPECT_EQ(PanelOpener::table().size(), std::size(kOpenings));
}

TEST_F(TownMenuTable, TheTagsWithoutAScreenOpenNothing) {
    // Both ways are tried: the hub must return no node, and the table must hold no row, so a null
    // from a failing builder would not pass for a missing row.
    for (int tag : {kMenuOnlineBonus, kMenuVillage, kMenuGang, kMenuStartEvent}) {
        EXPECT_EQ(m_hub->showSubLayerByTag(static_cast<unsigned>(tag), kSubLayerNewRoot), nullptr) << tag;
        EXPECT_EQ(PanelOpener::find(PanelOpener::table(), tag), nullptr) << tag;
    }
}

TEST_F(TownMenuTable, EveryButtonOfTheHubThatIsShownOpensAScreen) {
    // Folded buttons are hidden and would be skipped by the loop.
    m_hub->showBottomAndRightBtnWithAction(false, false);
    int shown = 0;
    for (const Retained<Node>& child : m_hub->getButtonBar()->getChildren()) {
        auto* button = dynamic_cast<KvScaleButton*>(child.get());
        // Children that are not buttons, hidden buttons and the tags of kNoScreen are left out of
        // both the check and the count.
        if (!button || !button->isVisible() || kNoScreen.contains(button->getTag())) {
            continue;
        }
        ++shown;
        EXPECT_NE(PanelOpener::find(PanelOpener::table(), button->getTag()), nullptr) << button->getTag();
    }
    EXPECT_GT(shown, 20);
}

TEST_F(TownMenuTable, EachActivityOfTheChooserConfirmsTheTutorialStepThatPointsAtIt) {
    const struct {
        int tag;
        int step;
    } cases[] = {{kMenuTower, 32}, {kMenuPot, 36}, {kMenuSkillMission, 43}};
    for (const auto& c : cases) {
        // Progress is stored before start() so that the driver begins at the step of this case.
        engine::UserDefault::sharedInstance()->setIntegerForKey(TutorialManager::progressKey("step"), c.step);
        engine::UserDefault::sharedInstance()->setIntegerForKey(TutorialManager::progressKey("sub_step"), 0);
        TutorialManager* driver = TutorialManager::getInstance();
        driver->start();
        // The chooser's icon is pointed at in the step's second operation.
        driver->setCurSubStep(2);
        // The status is cleared so that the kTutorialConfirm below can only come from opening the
        // screen. For kMenuTower this happens in step 32, sub-step 2.
        driver->setNextTutorialStatus(kTutorialNone);
        SubLayerManager::getInstance()->cleanAllTag();
        ASSERT_NE(m_hub->showSubLayerByTag(static_cast<unsigned>(c.tag), kSubLayerOnTop), nullptr) << c.tag;
        EXPECT_EQ(driver->getNextTutorialStatus(), kTutorialConfirm) << c.tag;
        // The driver is a shared instance; dropping it makes the next round start from its own
        // stored step.
        TutorialManager::purgeInstance();
    }
}

// Works on static tables alone, so no town is built. Each source is turned into a menu tag that
// must have a row. The types are listed by hand, so a new GuideType has to be added here to be
// covered.
TEST(TownMenuLinks, EveryLinkOfTheWhereToGetPopupOpensAScreen) {
    for (GuideType type :
         {kGuidePills, kGuideSilver, kGuideInternalForce, kGuideTrueQi, kGuideLibraryKeys, kGuideSpare}) {
        for (int source : PnlGetGuideLayer::sourcesOf(type)) {
            const auto tag = static_cast<int>(PnlGetGuideLayer::menuTagOf(source));
            EXPECT_NE(PanelOpener::find(PanelOpener::table(), tag), nullptr) << "source " << source;
        }
    }
}

} // namespace
