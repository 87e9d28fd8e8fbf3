/*
 * Exercises the two layers that raise a partner's aptitude, the upgrade dialog and the travel map,
 * by tapping named controls and comparing label texts, recorded requests and player data. A test
 * opens a layer through its fixture, feeds it item counts or a new aptitude, and runs frames so
 * that the scene catches up before the labels are read. Requests gather in m_line.sent, while
 * replied() plays the server's side. The dialog takes the aptitude as a plain level, with 20 as
 * the top, but the map takes the level times 100 plus the number of lit spots.
 */
#include "Community/Partner/PnlTravelLayer.h"
#include "Community/Partner/PnlUpgradeLayer.h"
#include "Config/GameData.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/partnercare/PartnerFixture.h"
#include "tests/support/Screen.h"

namespace {

constexpr int kTang = 1001;
constexpr uint16_t kItemCounts = 502;
constexpr uint16_t kUpgrade = 559;
constexpr uint16_t kTravel = 576;
constexpr uint32_t kTangCard = 60001;

// A node that is not found gives "(none)" instead of a null dereference, so a wrong member name
// fails as a readable text mismatch.
std::string text(const char* member, engine::Node* under) {
    const engine::Node* node = screen::named(member, under);
    return node ? std::string(node->getDisplayedText()) : "(none)";
}

class Advancement : public PartnerTest {
protected:
    // The aptitude must be on the partner before setItem, which draws the rate and the price from
    // it. A null dialog is handed back as it is, for the caller to assert on.
    PnlUpgradeLayer* open(uint32_t aptitude) {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
        m_partner = carry(kTang, 10, 1);
        m_partner->aptitude = aptitude;
        PnlUpgradeLayer* dialog = show(PnlUpgradeLayer::open());
        if (dialog) {
            dialog->setItem(GameData::getPartnerConf(kTang), m_partner);
        }
        Stage::frames(1);
        return dialog;
    }
    /// The server's counts, as an answer to the dialog's request (asked again for a later answer).
    void counts(uint32_t stones, uint32_t cards, uint32_t green) {
        // The first answer belongs to the request the dialog sent on opening, and m_answered is
        // still 0 then. From the second call on, the helper has to send a request of its own for
        // the answer to match.
        if (m_answered++ > 0) {
            OnlineManager::sharedManager()->userGetItemListCountToOnline({10202, 10203, 10204, 10205, 10059, kTangCard},
                                                                         5);
            // Takes the helper's own request off the record, so that m_line.sent holds nothing but
            // what the dialog sent.
            m_line.sent.pop_back();
        }
        cli_user_get_item_list_count_out reply;
        // Of the four all-purpose cards just 10202 varies; the other three stay at 0. The stone is
        // 10059, and the last id is the partner's own card.
        reply.items.assign({{10202, green}, {10203, 0}, {10204, 0}, {10205, 0}, {10059, stones}, {kTangCard, cards}});
        replied(kItemCounts, &reply);
        Stage::frames(1);
    }
    // Filled by open(), so that a test can check the partner itself and not just the labels drawn
    // from it.
    PartnerData* m_partner = nullptr;
    int m_answered = 0;
};

TEST_F(Advancement, ItAsksForTheCountsAndShowsTheLevelsChanceAndPrice) {
    PnlUpgradeLayer* dialog = open(0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(m_line.commands(), std::vector<uint16_t>{kItemCounts});
    // The first word is the number of ids, 6, and the ids follow in the order of the request.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{6, 10202, 10203, 10204, 10205, 10059, kTangCard}));
    EXPECT_EQ(text("LblRate", dialog), "90%");
    EXPECT_EQ(text("LblGold", dialog), "5");
    // Paying gold lifts the chance from 90% to a certain 100%.
    screen::tapNamed("GoldToggle", dialog);
    EXPECT_EQ(text("LblRate", dialog), "100%");
    // The labels read owned over needed: 2 stones where 1 is used show "2/1".
    counts(2, 1, 3);
    EXPECT_EQ(text("LblStoneNum", dialog), "2/1");
    EXPECT_EQ(text("LblCardNum", dialog), "1/1");
    EXPECT_EQ(text("LblAllPurposeGreen", dialog), "X3");
}

TEST_F(Advancement, WithoutAStoneOrACardNothingIsSentAndShortGoldAsksToRecharge) {
    PnlUpgradeLayer* dialog = open(1);
    ASSERT_NE(dialog, nullptr);
    // Drops the count request sent on opening. Without this the checks for an empty record below
    // would fail although no advancement was sent.
    m_line.sent.clear();
    counts(0, 1, 0);
    screen::tapNamed("BtnUpgrade", dialog);
    EXPECT_TRUE(screen::shows("您的进阶石不足！"));
    counts(1, 0, 0);
    screen::seconds(3);
    screen::tapNamed("BtnUpgrade", dialog);
    EXPECT_TRUE(screen::shows("您没有当前伙伴的卡牌，无法进阶！"));
    // No all-purpose card of his quality: the toggle turns back off.
    screen::seconds(3);
    screen::tapNamed("CardToggle", dialog);
    EXPECT_TRUE(screen::shows("您的百搭卡不足！"));
    EXPECT_FALSE(screen::named<KvToggleButton>("CardToggle", dialog)->getTurnOn());
    // Stone and card are both present now, which leaves gold as the last condition. The empty
    // record proves that none of the refused taps above reached the server.
    counts(1, 1, 0);
    EXPECT_TRUE(m_line.sent.empty());
    // 15 is exactly the price at level 1, so an equal balance has to pass. The toggle stays on for
    // the second tap, where 14 is one short.
    UserData::sharedInstance()->setGold(15);
    screen::tapNamed("GoldToggle", dialog);
    screen::tapNamed("BtnUpgrade", dialog);
    ASSERT_EQ(m_line.commands(), std::vector<uint16_t>{kUpgrade});
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kTang, 15, 0}));
    m_line.sent.clear();
    UserData::sharedInstance()->setGold(14);
    screen::tapNamed("BtnUpgrade", dialog);
    EXPECT_TRUE(screen::shows("您的黄金不足，无法使用黄金100%成功功能，是否充值？"));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Advancement, ASuccessRaisesTheLevelAndUsesUpTheStoneAndTheCard) {
    PnlUpgradeLayer* dialog = open(2);
    counts(2, 1, 0);
    UserData::sharedInstance()->setGold(100);
    // The answer is played without tapping the button first, so the test covers just what the
    // client does with it. The gold falls by the amount in the answer: 100 - 25 = 75.
    cli_user_partner_upgrade_out reply;
    reply.success = 1;
    reply.gold_spent = 25;
    reply.card_item_used = kTangCard;
    replied(kUpgrade, &reply);
    Stage::frames(1);
    EXPECT_EQ(m_partner->aptitude, 3u);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 75u);
    EXPECT_EQ(text("LblAptitude", dialog), "X3");
    EXPECT_EQ(text("LblRate", dialog), "40%");
    EXPECT_EQ(text("LblStoneNum", dialog), "1/1");
    EXPECT_EQ(text("LblCardNum", dialog), "0/1");
    EXPECT_TRUE(screen::shows("唐婉伙伴进阶成功！"));
    // The server-opening event hears of the new aptitude without a town.
    EXPECT_EQ((UserDataEx::shareInstance()->serverStartFlags >> 16) & 0xFF, 3u);

    // A failed attempt still uses up a stone, from 1 to 0, while the level stays at 3. The reply
    // object is reused, so fields that are not reset here keep their values from the success.
    reply.success = 0;
    reply.gold_spent = 0;
    replied(kUpgrade, &reply);
    Stage::frames(1);
    EXPECT_EQ(text("LblStoneNum", dialog), "0/1");
    EXPECT_EQ(m_partner->aptitude, 3u);
}

// Level 19 is the last one with a rate and a price, for the step to 20. Outside the range the
// result converts to false, and the dialog shows the maxed text and turns its button off.
TEST_F(Advancement, TheTopLevelShowsMaxedAndCannotAdvance) {
    EXPECT_EQ(PnlUpgradeLayer::rateFor(19), 5);
    EXPECT_EQ(PnlUpgradeLayer::goldFor(19), 215);
    EXPECT_FALSE(PnlUpgradeLayer::rateFor(20));
    EXPECT_FALSE(PnlUpgradeLayer::goldFor(-1));
    PnlUpgradeLayer* dialog = open(20);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text("LblRate", dialog), "已满级");
    EXPECT_FALSE(screen::named<engine::Button>("BtnUpgrade", dialog)->isEnabled());
}

class Travel : public PartnerTest {
protected:
    // An aptitude of 1215 means level 12 with 15 spots lit. The 2 passed to setItem is this
    // partner's quality.
    PnlTravelLayer* open(int aptitude, int travelCount = 0) {
        PnlTravelLayer* dialog = show(PnlTravelLayer::open());
        if (dialog) {
            dialog->setItem(kTang, "唐婉", 2, aptitude, travelCount);
        }
        Stage::frames(1);
        return dialog;
    }
    // Counts the selected spots by their names, Spot0 upwards. A spot that is not found counts as
    // unlit, so a gap shows up as a number that is too low.
    static int lit(engine::Node* dialog) {
        int count = 0;
        for (int i = 0; i < PnlTravelLayer::kSpots; ++i) {
            auto* spot = screen::named<PressedButton>(engine::format("Spot%d", i), dialog);
            count += spot && spot->getSelected() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Travel, TheMapRunsInTurningRowsAndShowsTheWordsSpots) {
    // Rows of four turn at their ends, so the second and fourth rows run backwards: index 4 gives
    // picture 8 and index 7 gives picture 5.
    const int expected[] = {1, 2, 3, 4, 8, 7, 6, 5, 9, 10, 11, 12, 16, 15, 14, 13};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(PnlTravelLayer::spotPicture(i), expected[i]) << i;
    }
    PnlTravelLayer* dialog = open(1215, 2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text("LblAptitude", dialog), "X12");
    // 15 of 16 spots are 93.75 percent, and the fraction is cut off.
    EXPECT_EQ(text("LblRate", dialog), "完成度93%");
    EXPECT_EQ(lit(dialog), 15);
    EXPECT_EQ(text("LblGrade", dialog), "丁级");
    // The price grows with both the level and the travels already made: 13 * 3 * 2000 = 78000.
    EXPECT_EQ(text("Lbl0", dialog), engine::format("消耗银两%d", (12 + 1) * (2 + 1) * 2000));
    // One success fills the map, then the level rises and the map starts again.
    dialog->setAptitude(1300);
    // The two waits look at separate stages. After one second the sixteenth spot is lit and the
    // old level still stands; after five the spots are cleared and the level has moved to 13.
    screen::seconds(1);
    EXPECT_EQ(lit(dialog), 16);
    screen::seconds(4);
    EXPECT_EQ(lit(dialog), 0);
    EXPECT_EQ(text("LblAptitude", dialog), "X13");
    EXPECT_EQ(text("LblRate", dialog), "完成度0%");
}

TEST_F(Travel, ABatchPlaysItsTenStepsAndForcedSuccessesReachTheOutcome) {
    // 300 is the least gold that pays for a batch with this option; the next test shows 299 being
    // refused.
    UserData::sharedInstance()->setGold(300);
    PnlTravelLayer* dialog = open(1205);
    ASSERT_NE(dialog, nullptr);
    screen::tapNamed("Option2", dialog);
    screen::tapNamed("BtnTravelBatch", dialog);
    ASSERT_EQ(m_line.commands(), std::vector<uint16_t>{kTravel});
    // The words are the partner, the chosen option 2, and 1 for a batch.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kTang, 2, 1}));
    EXPECT_FALSE(screen::named<engine::Button>("BtnTravel", dialog)->isEnabled());
    // A target three ahead: the random steps may fail until only successes can reach it.
    dialog->setAptitude(1208);
    // The order of successes is random, so the test waits until the batch has played out and
    // checks just the end: 8 of 16 spots, 50%, with the buttons back on.
    screen::seconds(5.2);
    EXPECT_EQ(text("LblRate", dialog), "完成度50%");
    EXPECT_TRUE(screen::named<engine::Button>("BtnTravel", dialog)->isEnabled());
}

TEST_F(Travel, ShortMoneyIsRefusedAndAFailedTravelGivesTheButtonsBack) {
    UserData::sharedInstance()->setGold(299);
    PnlTravelLayer* dialog = open(500);
    screen::tapNamed("Option2", dialog);
    screen::tapNamed("BtnTravelBatch", dialog);
    EXPECT_TRUE(screen::shows("您的黄金不足，进阶失败！"));
    EXPECT_TRUE(m_line.sent.empty());
    UserData::sharedInstance()->setGold(300);
    // With the connection down no answer will come to turn the buttons on again, so the failed
    // send has to do it at once.
    m_line.connected = false;
    screen::tapNamed("BtnTravelBatch", dialog);
    EXPECT_TRUE(screen::named<engine::Button>("BtnTravelBatch", dialog)->isEnabled());
    // At the top level the buttons stay off.
    PnlTravelLayer* top = open(3000);
    EXPECT_FALSE(screen::named<engine::Button>("BtnTravel", top)->isEnabled());
}

class AdvancementLooks : public PartnerLooks {};

TEST_P(AdvancementLooks, TheAdvancementAndTheTravelMap) {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("item/items.plist");
    PartnerData* partner = carry(kTang, 10, 1);
    partner->aptitude = 4;
    PnlUpgradeLayer* dialog = show(PnlUpgradeLayer::open());
    ASSERT_NE(dialog, nullptr);
    const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
    // Centres the dialog by its size of 640 by 440. At 960 by 640 that places it at 160, 100.
    dialog->setPosition((visible.width - 640) / 2, (visible.height - 440) / 2);
    dialog->setItem(GameData::getPartnerConf(kTang), partner);
    shoot("partner-advancement");
    // Taken away before the second picture, or the dialog would still be in the scene with the
    // map.
    dialog->removeFromParent();
    PnlTravelLayer* travel = show(PnlTravelLayer::open());
    ASSERT_NE(travel, nullptr);
    // 706 is level 7 with 6 spots lit, a partly filled map.
    travel->setItem(kTang, "唐婉", 2, 706, 1);
    shoot("partner-travel");
}

// Runs the pictures at a 3:2, a wider and a 4:3 size, so that a layout that holds at just one
// shape shows up.
INSTANTIATE_TEST_SUITE_P(Screens, AdvancementLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
