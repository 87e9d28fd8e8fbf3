/*
 * Runs tutorial steps against a real town hub and checks what the player would see: pictures,
 * popups, arrows at menu buttons and the opening story. The fixture swaps a small step table into
 * the game's global pointer, then builds the hub and clears the tutorial's next status. Tests
 * enter through the hub's show or confirm call with a step and a sub step, where sub step 0 is the
 * guide itself and 1 its first operation. The outcome is read from three places: the hub's
 * children, the shared top and tutorial layers, and the next status, which turns to confirm once a
 * guide is accepted.
 */
#include "Config/TutorialConfig.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/NodeSearch.h"
#include "Player/HeroData.h"
#include "TownFixtures.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/Controls/LaunchTutorialLayer.h"
#include "Tutorial/Controls/OperateTutorial.h"
#include "Tutorial/Controls/StartTutorialLayer.h"
#include "Tutorial/KvTutorialLayer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Steps of the test's own: 5 a feature guide with a picture, 10 one that confirms at once, 12 a feature guide
// whose first operation points at the village button, which the bar makes hidden, 38 one whose arrow stands on the
// right of its button.
constexpr const char* kSteps =
    R"(<TUTORIAL_CONFIG>
  <tutorial step="5" type="2" func_id="1003" play_describe="武功开启"><operate sub_step="1" force="0" func_id="1003" describe="打开武功"/></tutorial>
  <tutorial step="10" type="2" func_id="1002"><operate sub_step="1" force="0" func_id="1002" describe="强化"/></tutorial>
  <tutorial step="12" type="2" func_id="1012"><operate sub_step="1" force="0" func_id="1012" describe="村庄"/></tutorial>
  <tutorial step="1" type="1" play_describe="开场"/>
  <tutorial step="20" type="3" action="1" need_item_id="40001,40101" play_describe="穿上新装备"/>
  <tutorial step="19" type="1"><operate sub_step="1" force="0" func_id="1001" describe="点击角色"/></tutorial>
  <tutorial step="38" type="2" func_id="2007"><operate sub_step="1" force="0" func_id="2007" describe="点击商城"/></tutorial>
</TUTORIAL_CONFIG>)";

class HubTutorial : public testing::Test {
protected:
    HubTutorial() {
        m_folder.write("config/tutorial.xml", kSteps);
        // The asset root points at the temporary folder only while the table loads. It goes back
        // before the hub is built, because the hub's interface takes its files from the normal
        // assets.
        FileUtils::sharedInstance()->setAssetRoot(m_folder.path());
        m_table.loadFromFile("config/tutorial.xml");
        FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        m_shipped = GameData::pTutorialConfig;
        GameData::pTutorialConfig = &m_table;
        m_hub = TownWorld::hub();
        m_hub->createUI();
        // The manager outlives a test, so a confirm left by an earlier one would make the later
        // status checks meaningless.
        TutorialManager::getInstance()->setNextTutorialStatus(kTutorialNone);
    }
    // Arrow and picture hang on shared layers that outlive the hub, so they are taken down by
    // hand. The global table pointer is put back before m_table is destroyed.
    ~HubTutorial() override {
        KvTutorialLayer::getInstance()->removeControlTip();
        KvTopLayer::getInstance()->removeAllChildren();
        GameData::pTutorialConfig = m_shipped;
    }

    // Looks at direct children only and gives null when no popup is up, which the tests also use
    // to prove that one has closed.
    OperateTutorial* shownPopup() const {
        for (const Retained<Node>& child : m_hub->getChildren()) {
            if (auto* popup = dynamic_cast<OperateTutorial*>(child.get())) {
                return popup;
            }
        }
        return nullptr;
    }

    // The picture is shown on the shared top layer and not in the hub, so searching the hub's
    // children would miss it.
    static LaunchTutorialLayer* shownPicture() {
        for (const Retained<Node>& child : KvTopLayer::getInstance()->getChildren()) {
            if (auto* picture = dynamic_cast<LaunchTutorialLayer*>(child.get())) {
                return picture;
            }
        }
        return nullptr;
    }

    TownWorld m_world;
    TempFolder m_folder;
    TutorialConfig m_table;
    // The table that was in use before the test, kept only to be put back; the fixture does not
    // own it.
    TutorialConfig* m_shipped = nullptr;
    Retained<CommunityLayer> m_hub;
};

TEST_F(HubTutorial, AFeatureGuideShowsItsPictureAndTheFirstTouchConfirmsIt) {
    m_hub->onShowTutorial(5, 0);
    LaunchTutorialLayer* picture = shownPicture();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->popup(), nullptr);
    EXPECT_EQ(picture->getPrority(), LaunchTutorialLayer::kTouchPriority);
    EXPECT_EQ(TutorialManager::getInstance()->getNextTutorialStatus(), kTutorialNone);

    picture->ccTouchBegan(nullptr);
    EXPECT_EQ(shownPicture(), nullptr);
    EXPECT_EQ(TutorialManager::getInstance()->getNextTutorialStatus(), kTutorialConfirm);
}

TEST_F(HubTutorial, SomeFeatureGuidesConfirmAtOnceWithoutAPicture) {
    m_hub->onShowTutorial(10, 0);
    EXPECT_EQ(shownPicture(), nullptr);
    EXPECT_EQ(TutorialManager::getInstance()->getNextTutorialStatus(), kTutorialConfirm);
}

TEST_F(HubTutorial, AnOperationUnfoldsTheBarAndPointsAtItsButton) {
    m_hub->onShowTutorial(5, 1);
    EXPECT_FALSE(m_hub->buttonsFolded());
    EXPECT_TRUE(KvTutorialLayer::getInstance()->arrow()->isVisible());
    EXPECT_EQ(KvTutorialLayer::getInstance()->arrow()->label()->getString(), "打开武功");
    KvTutorialLayer::getInstance()->removeControlTip();

    // The toggle follows the bar the guide unfolded: the player's next touch on it folds the bar at once.
    auto* toggle = dynamic_cast<KvToggleButton*>(m_hub->getButtonBar()->getChildByTag(kMenuToggle));
    ASSERT_NE(toggle, nullptr);
    // Two touches are tried in turn: the first must fold and the second unfold. A toggle that
    // still believed the bar was folded would fail at the first one.
    toggle->touchEnd();
    EXPECT_TRUE(m_hub->buttonsFolded());
    toggle->touchEnd();
    EXPECT_FALSE(m_hub->buttonsFolded());
}

TEST_F(HubTutorial, TheHeroStepPointsAtTheRoleButtonWhereTheUnfoldedBarPutsIt) {
    ASSERT_TRUE(m_hub->buttonsFolded());
    m_hub->onShowTutorial(19, 1);
    EXPECT_FALSE(m_hub->buttonsFolded());
    Node* role = m_hub->menuButton(kMenuRole);
    ASSERT_NE(role, nullptr);
    // Taken after the guide has run, since unfolding moves the button. Its position is relative to
    // its parent, so it is converted to world space before being compared with the arrow.
    const Point at = role->getParent()->convertToWorldSpace(role->getPosition());
    ControlTips* arrow = KvTutorialLayer::getInstance()->arrow();
    EXPECT_EQ(arrow->label()->getString(), "点击角色");
    EXPECT_LT(arrow->getPositionX(), at.x) << "on the button's left";
    EXPECT_EQ(arrow->getPositionY(), at.y);
}

// Both ways of reaching an arrow are covered. Step 5 is shown directly and its arrow stands left
// of the button, so its tip is the box's right edge; step 38 comes through the confirm of its
// guide and stands on the right, so its tip is the left edge.
TEST_F(HubTutorial, AnArrowAtABarButtonHasItsTipOnThatButtonAndNotOnItsNeighbour) {
    const struct {
        int step;
        int subStep;
        int button;
        int neighbour;
        bool arrowOnLeft;
    } cases[] = {{5, 1, kMenuSkill, kMenuEquipment, true}, {38, 0, kMenuMall, kMenuActiveCalendar, false}};
    for (const auto& c : cases) {
        if (c.subStep == 0) {
            m_hub->onConfirmTutorial(c.step, 0);
        } else {
            m_hub->onShowTutorial(c.step, c.subStep);
        }
        // Both boxes are measured after the call, when the bar has taken the shape the guide gives
        // it.
        const Rect button = search::worldBoxOf(*m_hub->menuButton(c.button));
        const Rect neighbour = search::worldBoxOf(*m_hub->menuButton(c.neighbour));
        ControlTips* arrow = KvTutorialLayer::getInstance()->arrow();
        // The tip at rest and at the far end of the swing, which goes to the left.
        for (const float swing : {0.0f, -ControlTips::kBounce}) {
            const Rect box = search::worldBoxOf(*arrow);
            // With a box from 100 to 160 and a bounce of 10, a left-hand arrow would be tested at
            // 160 and 150, a right-hand one at 100 and 90.
            const float tip = (c.arrowOnLeft ? box.maxX() : box.minX()) + swing;
            EXPECT_GT(tip, button.minX()) << c.step << " " << swing;
            EXPECT_LT(tip, button.maxX()) << c.step << " " << swing;
            EXPECT_FALSE(tip > neighbour.minX() && tip < neighbour.maxX()) << c.step << " " << swing;
            // Sideways the tip alone counts, but in height it is enough that the button's middle
            // lies within the arrow's box.
            EXPECT_TRUE(box.minY() < button.midY() && button.midY() < box.maxY()) << c.step;
        }
        // Clears the arrow so that the second case cannot pass on what the first one left.
        KvTutorialLayer::getInstance()->removeControlTip();
    }
}

TEST_F(HubTutorial, TheVillageOperationPointsAtItsHiddenButtonWithoutUnfolding) {
    ASSERT_NE(m_hub->menuButton(kMenuVillage), nullptr);
    EXPECT_FALSE(m_hub->menuButton(kMenuVillage)->isVisible());
    m_hub->onShowTutorial(12, 1);
    // Unlike step 5, whose operation opens the bar, this one leaves it folded although its target
    // is invisible.
    EXPECT_TRUE(m_hub->buttonsFolded());
    EXPECT_EQ(KvTutorialLayer::getInstance()->arrow()->label()->getString(), "村庄");
}

TEST_F(HubTutorial, AnOperateGuideOffersTheItemTheHerosProfessionMayUseAndItsButtonConfirms) {
    // The bronze blade is for profession 1 only; a hero of profession 2 is offered the plain clothes.
    HeroData* hero = UserData::sharedInstance()->getHero();
    // The hero belongs to the shared user data, so his profession is noted here and restored
    // before the popup is shown.
    const uint32_t profession = hero->getRoleId();
    hero->setRoleId(2);
    // Step 20 lists items 40001 and 40101; profession 2 gets the second and profession 1 the
    // first.
    EXPECT_EQ(OperateTutorial::stepItem(20), 40101);
    UserData::sharedInstance()->getHero()->setRoleId(1);
    EXPECT_EQ(OperateTutorial::stepItem(20), 40001);
    hero->setRoleId(profession);

    const size_t before = m_hub->getChildrenCount();
    m_hub->onShowTutorial(20, 0);
    OperateTutorial* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(m_hub->getChildrenCount(), before + 2) << "the popup and its mask";
    // Stands for a press of the popup's button. The child count must fall back to where it began,
    // which proves that the mask goes along with the popup.
    popup->fun1(nullptr);
    EXPECT_EQ(shownPopup(), nullptr);
    EXPECT_EQ(m_hub->getChildrenCount(), before);
    EXPECT_EQ(TutorialManager::getInstance()->getNextTutorialStatus(), kTutorialConfirm);
}

// Records the argument its callback received. The tab starts at 0 and becomes -1 when the argument
// is no Integer, so reading 2 proves that the callback ran and that the value came through.
struct Opened : Object {
    int tab = 0;
    void open(Object* argument) {
        const auto* value = dynamic_cast<Integer*>(argument);
        tab = value ? value->getValue() : -1;
    }
};

TEST_F(HubTutorial, APopupWithoutAStepRunsItsCallerAndLeavesTheTutorialAlone) {
    const Retained<Opened> opened = make<Opened>();
    // Step 0 ties the popup to no tutorial step, so its button runs the target and the next status
    // stays at none.
    OperateTutorial* popup = OperateTutorial::create(0);
    ASSERT_NE(popup, nullptr);
    popup->setTutorialInfo("查看", "有新技能开启", "skillicon/skillicon_1001.png");
    popup->setTarget({opened.get(), &Opened::open}, Integer::create(2));
    popup->show(m_hub.get());
    popup->fun1(nullptr);
    EXPECT_EQ(opened->tab, 2);
    EXPECT_EQ(TutorialManager::getInstance()->getNextTutorialStatus(), kTutorialNone);
}

TEST_F(HubTutorial, TheOpeningStoryComesOnceAndItsStartButtonLeadsIntoTheTownAndToTheSignIn) {
    m_hub->onShowTutorial(1, 0);
    // The repeat is deliberate: the count below must still find one story.
    m_hub->onShowTutorial(1, 0);
    size_t stories = 0;
    for (const Retained<Node>& child : m_hub->getChildren()) {
        stories += dynamic_cast<StartTutorialLayer*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(stories, 1u);
    auto* story = m_hub->getChildByTag<StartTutorialLayer>(CommunityLayer::kStoryTag);
    ASSERT_NE(story, nullptr);
    ASSERT_NE(story->startButton(), nullptr);
    EXPECT_FALSE(story->startButton()->isVisible());

    // The word comes to 0x20001 and is set before the click, because that click is what brings up
    // the sign-in menu checked below.
    UserDataEx::shareInstance()->signInWord = (2u << 16) | 0b01;
    story->onStartClick(nullptr);
    EXPECT_EQ(m_hub->getChildByTag(CommunityLayer::kStoryTag), nullptr);
    EXPECT_EQ(m_hub->getCurMenuTag(), kMenuSignIn);
    EXPECT_EQ(TutorialManager::getInstance()->getNextTutorialStatus(), kTutorialConfirm);
}

} // namespace
