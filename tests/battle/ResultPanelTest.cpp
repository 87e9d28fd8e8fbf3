/*
 * Opens the panels that follow a battle on a test stage, lets time pass with seconds(), and reads
 * back labels, pictures, message boxes and the player's gold and experience. ResultPanels prepares
 * the tables and empties the stage after each test; CardDraw builds on it and opens the card panel
 * with a recorder as its delegate. The player's data is a singleton that outlives a single test,
 * so a test sets the figures it relies on or compares with a value read beforehand. The server's
 * answer about energy is played by posting its notification.
 */
#include "BattleScene/SubLayer/BattleResultPanel.h"
#include "BattleScene/SubLayer/PnlPanelCardSelectNew.h"
#include "BattleScene/SubLayer/PnlPanelFailureNew.h"
#include "BattleScene/SubLayer/PnlPanelVictoryNew.h"
#include "Config/GameData.h"
#include "Controlls/EnergyPurchase.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/controlls/TopBoxes.h"
#include "tests/controlls/Touches.h"
#include "tests/support/Screen.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ResultPanels : public OnStage {
protected:
    void SetUp() override {
        OnStage::SetUp();
        // The static runs the load once per process; later tests reuse the tables, and a failed
        // load fails each of them at the assert.
        static const bool loaded = GameData::loadAllConf();
        ASSERT_TRUE(loaded);
        UserData::sharedInstance()->getHero()->setRoleId(1);
    }
    void TearDown() override {
        // The panels leave the scene before the base fixture is torn down and before the members
        // of a derived fixture, such as CardDraw's recorder, are destroyed.
        scene->removeAllChildren();
        OnStage::TearDown();
    }
};

TEST_F(ResultPanels, TheCountUpPassesEveryHundredAndEndsOnTheTargetsBonusIncluded) {
    PnlPanelVictoryNew* panel = PnlPanelVictoryNew::open();
    ASSERT_TRUE(panel);
    place(panel, {0, 0});
    // A label that is not found reads "(hidden)", so a missing label and one that still shows its
    // starting "+0" give different results.
    const auto shown = [panel](const char* member) {
        const auto* label = screen::named<engine::LabelTTF>(member, panel);
        return label ? label->getString() : "(hidden)";
    };
    // Earlier tests may have left experience and silver behind, so the checks below look at the
    // increase and not at the total.
    const uint64_t expBefore = UserData::sharedInstance()->getHero()->getExp();
    const int silverBefore = static_cast<int>(UserData::sharedInstance()->getyxb());
    // 250 experience and 1000 silver in all, of which 50 and 300 came with the reward list.
    panel->setResult(1, 3, 1200, 250, 1000, {}, {}, {}, 50, 300);
    // Only the reward list's share is credited here: experience rises by 50, not 250, and silver
    // by 300, not 1000. The labels count up to the full amounts.
    EXPECT_EQ(UserData::sharedInstance()->getHero()->getExp(), expBefore + 50);
    EXPECT_EQ(static_cast<int>(UserData::sharedInstance()->getyxb()), silverBefore + 300);
    EXPECT_EQ(shown("LblExp"), "+0");
    EXPECT_EQ(shown("LblInforce"), "(hidden)");
    // Three stars: the count-up starts 1.3 s after the result, and its first step comes a tenth later.
    seconds(1.35);
    EXPECT_EQ(shown("LblExp"), "+0");
    // The samples fall midway between steps, at 1.45, 1.55 and 1.65 s, which leaves about half a
    // step of slack either way. The last step adds 50 instead of 100, so 250 is not overshot.
    seconds(0.1);
    EXPECT_EQ(shown("LblExp"), "X100");
    seconds(0.1);
    EXPECT_EQ(shown("LblExp"), "X200");
    seconds(0.1);
    EXPECT_EQ(shown("LblExp"), "X250");
    seconds(1.5);
    EXPECT_EQ(shown("LblExp"), "X250");
    EXPECT_EQ(shown("LblMoney"), "X1000");
    EXPECT_EQ(shown("LblInforce"), "X1200");
}

TEST_F(ResultPanels, ARewardCellShowsItsIconOverItsQualityFrame) {
    // The sheet has to be in the cache before the panel asks for "item_10001.png". The icon's
    // texture then carries the sheet's name, which is why "item/items.png" is expected below.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    PnlPanelVictoryNew* panel = PnlPanelVictoryNew::open();
    ASSERT_TRUE(panel);
    place(panel, {0, 0});
    panel->setResult(2, 3, 0, 0, 0, {"item_10001.png"}, {"public/public_frame_1.png"}, {2}, 0, 0);
    std::vector<std::string> drawn;
    // A std::function is used because the lambda calls itself. At a cell's background it records
    // the textures of the direct children and returns without going deeper; elsewhere it keeps
    // descending.
    std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite && sprite->getTexture() && sprite->getTexture()->getName() == "public/public_bag_frame.png") {
            for (const engine::Retained<engine::Node>& child : node->getChildren()) {
                const auto* part = dynamic_cast<engine::Sprite*>(child.get());
                if (part && part->getTexture()) {
                    drawn.push_back(part->getTexture()->getName());
                }
            }
            return;
        }
        for (const engine::Retained<engine::Node>& child : node->getChildren()) {
            visit(child.get());
        }
    };
    visit(panel->getParent());
    // Children draw in the order they were added, at one z-order.
    const std::vector<std::string> expected{"public/public_frame_1.png", "item/items.png"};
    // Comparing the whole list checks the number of pictures as well as their order: a second cell
    // or a swapped icon and frame would both fail.
    EXPECT_EQ(drawn, expected);
}

TEST_F(ResultPanels, RewardCellsAreCentredOnThePlaceholder) {
    // Cells lie 96 apart with the middle of the row on the placeholder. Two cells around 400 stand
    // 48 to either side, at 352 and 448; three start a full 96 to the left, at 304.
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 0, 2), 352);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 1, 2), 448);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 0, 3), 304);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 1, 3), 400);
    EXPECT_FLOAT_EQ(PnlPanelVictoryNew::cellX(400, 0, 1), 400);
}

TEST_F(ResultPanels, EnergyCostsTwentyGoldMoreForEachPurchaseOfTheDay) {
    // The argument is the number of purchases already made, so the price is 20 * (n + 1): 20 for
    // the first and 60 for the third.
    EXPECT_EQ(EnergyPurchase::priceAfter(0), 20);
    EXPECT_EQ(EnergyPurchase::priceAfter(2), 60);
}

TEST_F(ResultPanels, WithoutEnergyTheVictoryRetryChecksTheGoldAndTheFailureRetryLeavesThatToTheServer) {
    UserData* user = UserData::sharedInstance();
    user->setEnery(0);
    // One gold short of the 60 that a third purchase costs, which is what the count of 2 posted
    // below leads to.
    user->setGold(59);
    scene->addChild(KvTopLayer::getInstance(), 128);
    PnlPanelVictoryNew* victory = PnlPanelVictoryNew::open();
    ASSERT_TRUE(victory);
    place(victory, {0, 0});
    // A count that the panel did not ask for opens nothing.
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(2));
    EXPECT_EQ(boxOnTop<BaseMessageBox>(), nullptr);
    // The tap makes the panel wait for the count; the same notification that was ignored a moment
    // ago now opens a box.
    ASSERT_TRUE(screen::tapNamed("BtnRenew", victory));
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(2));
    EXPECT_TRUE(boxOnTop<GoldGuideMessageBox>());
    // The victory panel has to go before the failure panel is tried, because a posted notification
    // could otherwise reach both.
    victory->removeFromParent();
    // The panel's box goes with it.
    EXPECT_EQ(boxOnTop<BaseMessageBox>(), nullptr);

    PnlPanelFailureNew* failure = PnlPanelFailureNew::open();
    ASSERT_TRUE(failure);
    place(failure, {0, 0});
    ASSERT_TRUE(screen::tapNamed("BtnRenew", failure));
    // Gold is still 59 and the count still 2, yet this panel opens the plain message box and not
    // the gold guide.
    engine::postNotification(note::GET_ENERY_COUNT, engine::String::fromInt(2));
    EXPECT_TRUE(boxOnTop<KvMessageBox>());
    EXPECT_FALSE(boxOnTop<GoldGuideMessageBox>());
    failure->removeFromParent();
    EXPECT_EQ(boxOnTop<BaseMessageBox>(), nullptr);
    // The layer is a singleton and outlives the test, so it is taken out of this scene explicitly.
    KvTopLayer::getInstance()->removeFromParent();
}

TEST_F(ResultPanels, ALevelFiveHeroSeesThePartnerButtonButNotTheInternalForce) {
    HeroData* hero = UserData::sharedInstance()->getHero();
    // Tops the hero up to the threshold of level 5. A hero who already has that much gets 0, as
    // the plain difference would fall below zero or wrap around.
    UserData::sharedInstance()->addExp(GameData::getLVExp(5) > hero->getExp() ? GameData::getLVExp(5) - hero->getExp()
                                                                              : 0);
    // Experience left by an earlier test could already have lifted the hero past level 5; the
    // button checks would then mean nothing, so the test stops here.
    ASSERT_EQ(UserData::sharedInstance()->getLV(), 5);
    PnlPanelFailureNew* panel = PnlPanelFailureNew::open();
    ASSERT_TRUE(panel);
    place(panel, {0, 0});
    EXPECT_TRUE(screen::named("BtnPartner", panel));
    EXPECT_TRUE(screen::shows("招募伙伴并肩作战", panel));
    EXPECT_TRUE(screen::named("BtnStrengthen", panel));
    EXPECT_FALSE(screen::named("BtnInforce", panel));
    EXPECT_FALSE(screen::shows("修炼内功增强实力", panel));
}

} // namespace

namespace {

// Counts the calls and keeps the arguments of the latest pick. A count, unlike a flag, also shows
// a pick that is reported twice.
class PickRecorder : public PnlPanelCardSelectNewDelegate {
public:
    void onPanelCardSelectNewSlotClick(unsigned totalGold, unsigned removedMask) override {
        ++picks;
        gold = totalGold;
        mask = removedMask;
    }
    void onPanelCardSelectNewClose() override { ++closes; }
    int picks = 0;
    unsigned gold = 0;
    unsigned mask = 0;
    int closes = 0;
};

class CardDraw : public ResultPanels {
protected:
    // Opens the panel with the given number of identical cards, so the tests depend on slots and
    // counts and not on what a card holds. The delegate is set before the data.
    PnlPanelCardSelectNew* open(size_t cards) {
        panel = PnlPanelCardSelectNew::open();
        EXPECT_TRUE(panel);
        place(panel, {0, 0});
        panel->setDelegate(&recorder);
        std::vector<std::string> icons(cards, "item_10001.png");
        std::vector<std::string> names(cards, "金疮药");
        std::vector<int> counts(cards, 1);
        panel->setData(icons, names, counts);
        return panel;
    }
    /// The cards still in the deck, face up.
    size_t faces() const {
        return screen::every(engine::search::By::Picture, "BattleResultNew/card_face.png", panel).size();
    }
    /// The pick's five seconds have started: the cards lie in their slots and can be picked.
    bool pickCounting() const { return screen::shows("5", screen::named("CountDown", panel)); }
    // The panel is handed this member's address. The fixture outlives TearDown, which empties the
    // scene, so the recorder is still there while the panel is on stage.
    PickRecorder recorder;
    PnlPanelCardSelectNew* panel = nullptr;
};

// The mask has one bit for each card, set when that card was thrown out. Cards 0, 1, 3 and 4 give
// 1 + 2 + 8 + 16, that is 0b11011, and bit 2 stays clear for the card that is left.
TEST_F(CardDraw, ThrowingOutFourCardsCosts630GoldAndThePickReportsThemInTheMask) {
    UserData::sharedInstance()->setGold(1000);
    open(5);
    for (const char* remove : {"BtnRemove0", "BtnRemove1", "BtnRemove3", "BtnRemove4"}) {
        ASSERT_TRUE(screen::tapNamed(remove, panel)) << remove;
    }
    // The gold goes as the cards are thrown out, before the shuffle and the pick; the pick later
    // reports the same total of 630.
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 1000U - 630U);
    ASSERT_EQ(faces(), 1U);
    // The last card cannot be thrown out: its button goes with the price.
    EXPECT_FALSE(screen::named("BtnRemove2", panel));
    EXPECT_FALSE(screen::named("Gold", panel));
    ASSERT_TRUE(screen::tapNamed("BtnStart", panel));
    // Long enough for the shuffle to end, and short enough for the count-down still to show its
    // opening 5.
    seconds(2.6);
    ASSERT_TRUE(pickCounting());
    // A count-down fires a second after it shows 0.
    seconds(5.5);
    EXPECT_EQ(recorder.picks, 0);
    // About 6.1 s into the count-down: five seconds to reach 0, and one more before it fires.
    seconds(0.6);
    EXPECT_EQ(recorder.picks, 1);
    EXPECT_EQ(recorder.gold, 630U);
    EXPECT_EQ(recorder.mask, 0b11011U);
}

TEST_F(CardDraw, WaitingShufflesWhenTheTenSecondsRunOutAndPicksTheFirstFilledSlotWhenTheFiveDo) {
    // Seven cards are handed over but five are laid out, as the next check shows.
    open(7);
    EXPECT_EQ(faces(), 5U);
    // The ten-second count-down fires at 11 s, so at 10.9 s the start button is still there and no
    // shuffle has begun.
    seconds(10.9);
    EXPECT_FALSE(pickCounting());
    EXPECT_TRUE(screen::named("BtnStart", panel));
    // The first 0.2 s carries the clock past 11 s, and the remaining 2.5 s lets the shuffle
    // finish.
    seconds(0.2 + 2.5);
    ASSERT_TRUE(pickCounting());
    EXPECT_FALSE(screen::named("BtnStart", panel));
    seconds(6.1);
    EXPECT_EQ(recorder.picks, 1);
    EXPECT_EQ(recorder.mask, 0U);
    // A second pick does nothing.
    for (const char* slot : {"Slot0", "Slot1", "Slot2", "Slot3", "Slot4"}) {
        // Each slot is tapped, so the result does not depend on which one the time-out picked.
        ASSERT_TRUE(screen::tapNamed(slot, panel)) << slot;
    }
    EXPECT_EQ(recorder.picks, 1);
}

TEST_F(CardDraw, APlayerShortOfGoldThrowsNothingOut) {
    // Less than the first throw costs. The refused tap must leave the card, its button and the
    // gold as they were.
    UserData::sharedInstance()->setGold(4);
    open(5);
    ASSERT_TRUE(screen::tapNamed("BtnRemove0", panel));
    EXPECT_EQ(faces(), 5U);
    EXPECT_TRUE(screen::named("BtnRemove0", panel));
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 4U);
}

} // namespace
