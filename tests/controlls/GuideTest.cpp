/*
 * Checks the popup that tells a player where to get something they lack. One test asks the static
 * functions which sources a level offers and which menu tag a source links to. The others show the
 * popup on the top overlay, read its labels and tap a link, and the fake town records the screen
 * that was asked for. The fixture registers that town with the shared GameManager, so it has to be
 * taken out again afterwards.
 */
#include "Config/GameData.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/controlls/FakeTown.h"
#include "tests/controlls/Touches.h"
#include "tests/support/Screen.h"

using namespace engine;

namespace {

class HowToGet : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        ASSERT_EQ(GameData::loadAllConf(), 1);
        scene->addChild(KvTopLayer::getInstance(), 128);
        GameManager::sharedInstance()->setCommunityLayer(town.get());
        frames(1);
    }
    // The manager outlives the test, so its pointer is cleared before the fixture lets the town
    // go. The overlay is shared too: it is emptied and detached so that the next test can add it
    // to its own scene.
    void TearDown() override {
        GameManager::sharedInstance()->setCommunityLayer(nullptr);
        KvTopLayer::getInstance()->removeAllChildren();
        KvTopLayer::getInstance()->removeFromParent();
        OnStage::TearDown();
    }
    static void setLevel(int level) {
        HeroData* hero = UserData::sharedInstance()->getHero();
        // Tries rising experience until the hero reports the wanted level, and leaves the hero at
        // the first match. Steps are 1 below 1000 and one percent above it, so 1000 is followed by
        // 1010 and 2500 by 2525; that keeps the search short up to a hundred million.
        for (uint64_t exp = 0; exp < 100000000; exp += exp < 1000 ? 1 : exp / 100) {
            hero->setExp(exp);
            if (hero->getLV() == level) {
                return;
            }
        }
        FAIL() << "no experience gives level " << level;
    }
    /// The activities that the list shows, top to bottom, without their links.
    static std::vector<std::string> rowTexts(PnlGetGuideLayer* panel) {
        std::vector<std::string> texts;
        for (const Node* label : screen::every(search::By::ClassName, "LabelTTF", screen::first<KvListView>(panel))) {
            if (label->getDisplayedText() != "立即前往") {
                texts.emplace_back(label->getDisplayedText());
            }
        }
        return texts;
    }
    static std::string title(PnlGetGuideLayer* panel) {
        // A missing title gives a text that fails the comparison instead of a null access.
        const auto* label = screen::named<LabelTTF>("lblTitle", panel);
        return label ? label->getString() : "(none)";
    }

    Retained<Town> town = make<Town>();
};

} // namespace

// Each case is one type at one level with the exact list expected. Silver has five sources at
// level 25 but two at 22, because the list is cut at the locked elite stages. Library keys change
// between 30 and 31, and a type outside the known ones gives an empty list.
TEST(HowToGetList, EndsAtTheFirstLockedSource) {
    struct Case {
        GuideType type;
        int level;
        std::vector<int> sources;
    };
    const Case cases[] = {
        {kGuideSilver,
         25,
         {kSourceMainTask, kSourceNormalStage, kSourceEliteStage, kSourceMoneyTree, kSourceArenaChallenge}},
        {kGuideSilver, 22, {kSourceMainTask, kSourceNormalStage}},
        {kGuideLibraryKeys, 30, {}},
        {kGuideLibraryKeys, 31, {kSourceTreasureHunt}},
        {kGuideSpare, 33, {kSourceMall}},
        {kGuideInternalForce, 24, {kSourceFirstClear}},
        {static_cast<GuideType>(9), 50, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PnlGetGuideLayer::offeredSources(c.type, c.level), c.sources) << c.type << " at " << c.level;
    }
    EXPECT_EQ(PnlGetGuideLayer::menuTagOf(kSourceArenaWorship), 272u);
    EXPECT_EQ(PnlGetGuideLayer::menuTagOf(kSourceTavern), 0u) << "past the link table";
}

TEST_F(HowToGet, SilverListsTheOpenSourcesAndALinkOpensItsScreen) {
    setLevel(5);
    // Held weakly because the popup removes itself when a link is followed; the weak pointer then
    // reads as null.
    Weak<PnlGetGuideLayer> panel = PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足");
    ASSERT_NE(panel.get(), nullptr);
    frames(1);
    EXPECT_EQ(title(panel.get()), "银两不足");
    // Elite stages open above level 22 and end the list.
    EXPECT_EQ(rowTexts(panel.get()), (std::vector<std::string>{"主线任务", "普通关卡"}));

    // The normal stages' link, on the second row, by a real touch.
    const std::vector<Node*> links = screen::every(search::By::Text, "立即前往", panel.get());
    ASSERT_EQ(links.size(), 2u);
    screen::tap(links[1]);
    ASSERT_EQ(town->opened.size(), 1u);
    EXPECT_EQ(town->opened[0].first, 315u);
    EXPECT_EQ(panel.get(), nullptr) << "the popup goes once its link is followed";
}

TEST_F(HowToGet, LibraryKeysWithNoSourceSayThereIsNoWay) {
    setLevel(5);
    Weak<PnlGetGuideLayer> panel = PnlGetGuideLayer::showGetGuideLayer(kGuideLibraryKeys, "钥匙不足");
    ASSERT_NE(panel.get(), nullptr);
    EXPECT_TRUE(rowTexts(panel.get()).empty());
    EXPECT_FALSE(screen::shows("立即前往", panel.get()));
    // With no source to list, the popup shows its own sentence in place of the title that was
    // passed in.
    EXPECT_EQ(title(panel.get()), "藏经阁钥匙不足，目前没有途径可获取");
}
