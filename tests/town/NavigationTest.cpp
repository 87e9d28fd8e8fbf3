/*
 * Opens, stacks and closes menu screens and checks which tags SubLayerManager records and what the
 * hub's menu node shows. The hub runs on kRows, whose builder makes a CountedScreen, so the built
 * counter tells a rebuilt screen from one that was kept. Opening goes through showSubLayerByTag(),
 * while a screen closes by being removed from its parent, which brings back the one below. The
 * stack is one shared object, so hubs that live at the same time use the same one.
 */
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Interval.h"
#include "TownFixtures.h"
#include "tests/support/CapturedLog.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

Node* buildCounted(CommunityLayer&) {
    return CountedScreen::create();
}

// kMenuMail has no row here, and a case below depends on that.
const std::vector<MenuScreen> kRows = {
    {kMenuRole, buildCounted, MenuPlacement::kOwn, {}},
    {kMenuEquipment, buildCounted, MenuPlacement::kCentred, {}},
    {kMenuEnlist, buildCounted, MenuPlacement::kOwn, {}},
    {kMenuSecretShop, buildCounted, MenuPlacement::kMiddleAnchored, {}},
};

class TownNavigation : public testing::Test {
protected:
    TownNavigation() {
        m_hub = TownWorld::hub();
        m_hub->useMenuTable(kRows);
        // The counter is static and would otherwise carry over from the test before.
        CountedScreen::built = 0;
    }

    Node* open(int tag, ShowSubLayerType how) { return m_hub->showSubLayerByTag(static_cast<unsigned>(tag), how); }
    Node* menu() const { return m_hub->getMenuNode(); }
    std::vector<int> stack() const { return SubLayerManager::getInstance()->tags(); }

    TownWorld m_world;
    Retained<CommunityLayer> m_hub;
};

TEST_F(TownNavigation, AScreenOpensInTheMenuNodeUnderItsTagAtTheScreenPriority) {
    Node* screen = open(kMenuRole, kSubLayerNewRoot);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getParent(), menu());
    EXPECT_EQ(screen->getTag(), kMenuRole);
    EXPECT_EQ(screen->getZOrder(), PanelOpener::kScreenZOrder);
    EXPECT_EQ(dynamic_cast<TouchLayer*>(screen)->getPrority(), priority::kScreen);
    EXPECT_EQ(m_hub->getCurMenuTag(), kMenuRole);
    EXPECT_THAT(stack(), ElementsAre(kMenuRole));
}

TEST_F(TownNavigation, OpeningTheShownTagGivesTheSameScreenAndRecordsNothing) {
    Node* first = open(kMenuRole, kSubLayerNewRoot);
    // The kind of opening makes no difference while the tag is already shown.
    EXPECT_EQ(open(kMenuRole, kSubLayerOnTop), first);
    EXPECT_EQ(CountedScreen::built, 1);
    EXPECT_THAT(stack(), ElementsAre(kMenuRole));
}

TEST_F(TownNavigation, ClosingTheTopScreenRebuildsTheOneBelowByItsTag) {
    Node* role = open(kMenuRole, kSubLayerNewRoot);
    // Holding the first screen keeps its address in use, so the later comparison cannot match a
    // new screen that happened to land in the same memory.
    const Retained<Node> firstRole = role;
    Node* enlist = open(kMenuEnlist, kSubLayerOnTop);
    EXPECT_THAT(stack(), ElementsAre(kMenuRole, kMenuEnlist));
    EXPECT_EQ(menu()->getChildrenCount(), 1u);
    EXPECT_EQ(firstRole->getParent(), nullptr);

    enlist->removeFromParent();
    EXPECT_THAT(stack(), ElementsAre(kMenuRole));
    ASSERT_EQ(menu()->getChildrenCount(), 1u);
    Node* shown = menu()->getChildren().front().get();
    EXPECT_EQ(shown->getTag(), kMenuRole);
    EXPECT_NE(shown, firstRole.get());
    // Role, enlist and role once more.
    EXPECT_EQ(CountedScreen::built, 3);
}

TEST_F(TownNavigation, TheForgingFrameComesBackAsTheSameScreenWithWhatItWasDoing) {
    Node* frame = open(kMenuEquipment, kSubLayerNewRoot);
    frame->runAction(MoveBy::create(100, {10, 0}));
    Node* shop = open(kMenuSecretShop, kSubLayerOnTop);
    // The frame is kept as a node at stack position 0, not rebuilt from its tag like the role
    // screen. Its move lasts 100 seconds, so it is still running when the frame returns.
    EXPECT_EQ(SubLayerManager::getInstance()->heldNode(0), frame);
    EXPECT_THAT(stack(), ElementsAre(kMenuEquipment, kMenuSecretShop));

    shop->removeFromParent();
    ASSERT_EQ(menu()->getChildrenCount(), 1u);
    EXPECT_EQ(menu()->getChildren().front().get(), frame);
    EXPECT_EQ(frame->numberOfRunningActions(), 1u);
    EXPECT_THAT(stack(), ElementsAre(kMenuEquipment));
    EXPECT_EQ(CountedScreen::built, 2);
}

TEST_F(TownNavigation, ANewRootEmptiesTheStack) {
    open(kMenuRole, kSubLayerNewRoot);
    open(kMenuEnlist, kSubLayerOnTop);
    open(kMenuSecretShop, kSubLayerNewRoot);
    EXPECT_THAT(stack(), ElementsAre(kMenuSecretShop));
}

TEST_F(TownNavigation, TagsWithoutAScreenOpenNothingAndAreRecordedByTheirRule) {
    struct Case {
        int tag;
        std::vector<int> stackAfter;
    };
    const Case cases[] = {
        {kMenuVillage, {kMenuRole}},         // opens nothing at once
        {kMenuOnlineBonus, {kMenuRole}},     // never recorded
        {kMenuGang, {kMenuRole, kMenuGang}}, // no screen, recorded
        {kMenuMail, {kMenuRole, kMenuMail}}, // no row yet, recorded
    };
    for (const Case& c : cases) {
        SubLayerManager::getInstance()->cleanAllTag();
        open(kMenuRole, kSubLayerNewRoot);
        EXPECT_EQ(open(c.tag, kSubLayerOnTop), nullptr) << c.tag;
        EXPECT_EQ(stack(), c.stackAfter) << c.tag;
        // The requested tag becomes current and the role screen goes away even though nothing
        // opens.
        EXPECT_EQ(m_hub->getCurMenuTag(), c.tag) << c.tag;
        EXPECT_EQ(menu()->getChildrenCount(), 0u) << c.tag;
    }
}

TEST_F(TownNavigation, ClosingWithAnEmptyStackOnlyTakesTheScreenAway) {
    Node* role = open(kMenuRole, kSubLayerNewRoot);
    // With the tags gone there is nothing to bring back, so the removal must not build a screen.
    SubLayerManager::getInstance()->cleanAllTag();
    role->removeFromParent();
    EXPECT_EQ(menu()->getChildrenCount(), 0u);
    EXPECT_TRUE(stack().empty());
}

TEST_F(TownNavigation, ClosingAScreenThatIsNotOnTheStackEmptiesItAndSaysSo) {
    CapturedLog log;
    open(kMenuRole, kSubLayerNewRoot);
    open(kMenuEnlist, kSubLayerOnTop);
    // The result is true even though the tag was not found; false comes once the stack is empty,
    // as the last line shows with kMenuRole.
    EXPECT_TRUE(SubLayerManager::getInstance()->removeSubLayer(kMenuSecretShop));
    EXPECT_TRUE(log.contains("This Sublayer not in Menu Navtigation, plz check."));
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(SubLayerManager::getInstance()->removeSubLayer(kMenuRole));
}

} // namespace

namespace {

TEST(TownNavigationAcrossTowns, AnOldTownGoingAwayLeavesTheNewTownsStackAlone) {
    TownWorld world;
    Retained<CommunityLayer> old = TownWorld::hub();
    Retained<CommunityLayer> next = TownWorld::hub();
    next->useMenuTable(kRows);
    next->showSubLayerByTag(kMenuRole, kSubLayerNewRoot);
    // The pool may still hold a reference, so the old hub can outlive this line until the drain.
    // Its end must not clear the shared stack, whereas the end of the newer hub does.
    old = nullptr;
    drainAutoreleasePool();
    EXPECT_EQ(SubLayerManager::getInstance()->tags(), std::vector<int>{kMenuRole});
    next = nullptr;
    drainAutoreleasePool();
    EXPECT_TRUE(SubLayerManager::getInstance()->tags().empty());
}

} // namespace
