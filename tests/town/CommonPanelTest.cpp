/*
 * Covers the chooser of activity icons: where the icons stand, what their badges say, and how a
 * tap opens an activity. The badge numbers come from fields of the shared UserDataEx, so a test
 * sets those before it adds the icons and builds a second panel when the numbers change.
 */
#include "Community/CommonPanel.h"
#include "Community/CommonPanelLayer.h"
#include "Controlls/KvButton.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Player/UserDataEx.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"
#include "tests/town/TownFixture.h"

#include <gmock/gmock.h>

namespace {

engine::Node* badgeOf(const KvButton* icon) {
    // The badge node is there even on an icon that has nothing to count, where it is merely
    // hidden, so the callers use it without a null check.
    return icon->getChildByTag(CommonPanel::kBadgeTag);
}

std::string badgeText(const KvButton* icon) {
    const auto& children = badgeOf(icon)->getChildren();
    // A badge without a label gives an empty string, which a test can tell apart from a label that
    // reads "0".
    return children.empty() ? std::string() : std::string(children.front()->getDisplayedText());
}

class Chooser : public testing::Test {
protected:
    Chooser() {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        UserDataEx* tasks = UserDataEx::shareInstance();
        // UserDataEx is shared, so the counts are set back to nothing before each test.
        tasks->wantedClaimsLeft = 0;
        tasks->wantedTasks.clear();
        tasks->hammerCount = 0;
    }
    ~Chooser() override {
        m_stage.scene->removeAllChildren();
        UserDataEx::shareInstance()->wantedTasks.clear();
        engine::drainAutoreleasePool();
    }
    Stage m_stage;
};

} // namespace

TEST_F(Chooser, IconsGoFourToARowAndAreFoundByTag) {
    CommonPanel* panel = CommonPanel::create();
    ASSERT_NE(panel, nullptr);
    for (const kUIMenuTag tag : {kMenuTower, kMenuPot, kMenuSkillMission, kMenuArena, kMenuEliteBoss}) {
        panel->addIconBtn("PnlCommunityResource/tower.png", tag);
    }
    EXPECT_EQ(panel->getIconBtn(kMenuTower)->getPosition(), (engine::Point{50, 140}));
    // The columns are 90 points apart: 50, 140, 230 and 320. The fifth icon starts again at 50,
    // one row of 80 points lower.
    EXPECT_EQ(panel->getIconBtn(kMenuArena)->getPosition(), (engine::Point{320, 140}));
    EXPECT_EQ(panel->getIconBtn(kMenuEliteBoss)->getPosition(), (engine::Point{50, 60}));
    // A tag that was not added gives null.
    EXPECT_EQ(panel->getIconBtn(kMenuMail), nullptr);
}

TEST_F(Chooser, TheBadgesCountOpenBountiesAndHammers) {
    UserDataEx* tasks = UserDataEx::shareInstance();
    tasks->wantedClaimsLeft = 5;
    // Two of the three bounties are counted, those in states 1 and 2; the one in state 0 is left
    // out, so the badge reads 2.
    tasks->wantedTasks[1].state = 1;
    tasks->wantedTasks[2].state = 2;
    tasks->wantedTasks[3].state = 0;
    tasks->hammerCount = 12;
    CommonPanel* panel = CommonPanel::create();
    panel->addIconBtn("PnlCommunityResource/tower.png", kMenuWanted);
    panel->addIconBtn("PnlCommunityResource/top_pot_btn.png", kMenuPot);
    panel->addIconBtn("PnlCommunityResource/tower.png", kMenuTower);
    EXPECT_EQ(badgeText(panel->getIconBtn(kMenuWanted)), "2");
    EXPECT_TRUE(badgeOf(panel->getIconBtn(kMenuWanted))->isVisible());
    // Twelve hammers are more than one digit can show, so the badge reads "9+".
    EXPECT_EQ(badgeText(panel->getIconBtn(kMenuPot)), "9+");
    EXPECT_FALSE(badgeOf(panel->getIconBtn(kMenuTower))->isVisible());

    tasks->hammerCount = 0;
    tasks->wantedClaimsLeft = 1;
    CommonPanel* again = CommonPanel::create();
    again->addIconBtn("PnlCommunityResource/top_pot_btn.png", kMenuPot);
    again->addIconBtn("PnlCommunityResource/tower.png", kMenuWanted);
    EXPECT_FALSE(badgeOf(again->getIconBtn(kMenuPot))->isVisible());
    // The bounties are the same as before, but with one claim left instead of five the badge holds
    // "0" and is hidden.
    EXPECT_EQ(badgeText(again->getIconBtn(kMenuWanted)), "0");
    EXPECT_FALSE(badgeOf(again->getIconBtn(kMenuWanted))->isVisible());
}

TEST_F(Chooser, ATappedIconOpensItsActivityThroughTheTown) {
    RecordingTown* town = RecordingTown::create();
    m_stage.scene->addChild(town);
    // The chooser opens activities through the town, and this makes the recording town the one
    // GameManager knows.
    GameManager::sharedInstance()->setCommunityLayer(town);
    // Held, so that the chooser can still be asked where it is once it has closed itself.
    const engine::Retained<CommonPanelLayer> chooser = CommonPanelLayer::create();
    chooser->showPanel(town, false);
    chooser->getPanel()->setPosition(600, 500);
    chooser->getPanel()->addIconBtn("PnlCommunityResource/tower.png", kMenuTower);
    engine::Director::sharedDirector()->drawScene();
    KvButton* icon = chooser->getPanel()->getIconBtn(kMenuTower);
    // The icon's position is relative to its parent, so it is the parent that turns it into the
    // world point to tap.
    screen::tap(icon->getParent()->convertToWorldSpace(icon->getPosition()));
    EXPECT_THAT(town->opened, testing::ElementsAre(static_cast<unsigned>(kMenuTower)));
    EXPECT_EQ(chooser->getParent(), nullptr);
    // GameManager is shared and would otherwise go on pointing at this test's town after the
    // fixture has cleared the scene.
    GameManager::sharedInstance()->setCommunityLayer(nullptr);
}
