/*
 * Covers the internal-force panel from its level arithmetic to its traffic with the server. The
 * static helpers tierStep, ballPicture and gateLevel are checked with tables of numbers. The other
 * tests open the panel with a set number of pills, tap its buttons and compare what was sent
 * through m_line, then feed replies in with replied() and read the labels again. Hero level, force
 * experience and gold decide what the panel allows, so a test sets those it depends on before the
 * taps.
 */
#include "Community/Hero/PnlInForceBatchLayer.h"
#include "Community/Hero/PnlInForceLayer.h"
#include "Config/GameData.h"
#include "Config/RoleForceConfig.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "tests/hero/HeroFixture.h"

namespace {

constexpr uint32_t kPill = 10004;

/// The experience at which an internal-force level starts.
uint32_t forceExpOf(unsigned level) {
    // A level without a row counts as 0 experience, so callers need no null check.
    const RoleForceConf_t* sum = GameData::getRoleForceSum(level);
    return sum ? static_cast<uint32_t>(sum->forceExp) : 0;
}

class InForce : public HeroTest {
protected:
    // The panel is shown first, so that it is there to receive the item count. The record of sent
    // commands is cleared last, which leaves the tests with just the commands their own taps
    // cause.
    PnlInForceLayer* open(uint32_t pills) {
        PnlInForceLayer* panel = show(PnlInForceLayer::open(m_town));
        cli_user_get_item_list_count_out reply;
        reply.items.push_back({kPill, pills});
        replied(kItemCounts, &reply);
        m_line.sent.clear();
        return panel;
    }
    static std::string text(std::string_view member) {
        auto* label = screen::named<engine::LabelTTF>(member);
        return label ? std::string(label->getDisplayedText()) : "(hidden)";
    }
    static void reachLevel(int level) { hero()->setExp(GameData::getLVExp(level)); }
};

TEST_F(InForce, ALevelIsShownAsTierAndStepAndItsBallsLightUpToTheStep) {
    struct Case {
        int level;
        int tier;
        int step;
        int firstBall;
        int lastBall;
    };
    // A tier has ten steps, so level 23 is tier 3, step 3. Balls up to the step take the tier's
    // picture and the rest keep the one before: at 23, ball 1 shows picture 3 and ball 10 shows
    // picture 2. Level 10 still belongs to tier 1, and level 0 has step 0 with no ball lit.
    const Case cases[] = {{0, 1, 0, 0, 0}, {10, 1, 10, 1, 1}, {11, 2, 1, 2, 1}, {23, 3, 3, 3, 2}};
    for (const Case& row : cases) {
        const PnlInForceLayer::TierStep shown = PnlInForceLayer::tierStep(row.level);
        EXPECT_EQ(shown.tier, row.tier) << row.level;
        EXPECT_EQ(shown.step, row.step) << row.level;
        EXPECT_EQ(PnlInForceLayer::ballPicture(row.level, 1), row.firstBall) << row.level;
        EXPECT_EQ(PnlInForceLayer::ballPicture(row.level, 10), row.lastBall) << row.level;
    }
}

TEST_F(InForce, TheGlowUnderTheHeroIsShownWholeFromASheetOfAQuarterOfItsSize) {
    ASSERT_NE(open(0), nullptr);
    engine::Node* base = screen::named("sprHeroBottom");
    ASSERT_NE(base, nullptr);
    engine::Sprite* glow = nullptr;
    for (const engine::Retained<engine::Node>& child : base->getChildren()) {
        // Keeps the first child that is a sprite and passes over the rest.
        glow = glow ? glow : dynamic_cast<engine::Sprite*>(child.get());
    }
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(glow->getTexture(), nullptr);
    EXPECT_NEAR(glow->boundingBox().size.width, 220, 1);
    // All thirty frames, which a sheet of the full size packs into 512 x 4096.
    EXPECT_LE(glow->getTexture()->getPixelsWide() * glow->getTexture()->getPixelsHigh(), 512U * 1024U);
}

TEST_F(InForce, EachTierPastTheFirstWaitsForItsHeroLevel) {
    // Each row is hero level, force level and the hero level still needed, where 0 means nothing
    // is in the way. Reaching the gate exactly is enough: force level 11 asks for 10, so a hero of
    // 9 gets 10 and a hero of 10 gets 0.
    const std::tuple<int, int, int> cases[] = {{9, 10, 0},   {9, 11, 10},  {10, 11, 0}, {14, 21, 15},
                                               {29, 41, 30}, {49, 61, 50}, {50, 61, 0}, {1, 0, 0}};
    for (const auto& [heroLevel, forceLevel, gate] : cases) {
        EXPECT_EQ(PnlInForceLayer::gateLevel(heroLevel, forceLevel), gate) << heroLevel << " " << forceLevel;
    }
}

TEST_F(InForce, AGatedHeroFindsTheButtonsGreyAndIsToldTheLevelAndUngatedTheyComeBack) {
    reachLevel(9);
    // Force level 11 is the first step of tier 2, whose gate is 10, one above this hero. The five
    // pills make sure that the level is the reason for the refusal.
    hero()->setInForceExp(forceExpOf(11));
    PnlInForceLayer* panel = open(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text("lblLevel"), "2重1级");
    EXPECT_EQ(screen::named("btnMedicineCultivate"), nullptr);
    screen::tapText("丹药修炼");
    EXPECT_TRUE(screen::shows("您的等级不足，10级后可继续修炼！"));
    EXPECT_TRUE(m_line.sent.empty());

    reachLevel(10);
    panel->refresh(false);
    panel->refresh(false);
    EXPECT_NE(screen::named("btnMedicineCultivate"), nullptr);
    // One grey stand-in a button, hidden again: only the button itself shows its title.
    size_t buttons = 0;
    for (engine::Node* node : screen::every(engine::search::By::Text, "丹药修炼")) {
        buttons += dynamic_cast<engine::Button*>(node) ? 1 : 0;
    }
    EXPECT_EQ(buttons, 1u);
    screen::tapNamed("btnMedicineCultivate");
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kCultivate}));
}

TEST_F(InForce, PillsAndGoldAreCheckedBeforeAnythingIsSent) {
    // One round costs 10 gold, so 9 is the largest amount that must be refused and the 10 set
    // later is the smallest that passes.
    UserData::sharedInstance()->setGold(9);
    open(0);
    screen::tapNamed("btnMedicineCultivate");
    EXPECT_NE(screen::first<PnlGetGuideLayer>(), nullptr);
    EXPECT_TRUE(screen::shows("丹药不足，无法进行丹药修炼"));
    screen::first<PnlGetGuideLayer>()->removeFromParent();
    screen::tapNamed("btnGoldCultivate");
    EXPECT_NE(screen::first<GoldGuideMessageBox>(), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
    screen::first<GoldGuideMessageBox>()->removeFromParent();

    UserData::sharedInstance()->setGold(10);
    screen::tapNamed("btnGoldCultivate");
    auto* box = screen::first<RemindMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen::shows("你确认花费10黄金进行修炼么？"));
    screen::tap(box->getOkButton());
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kCultivate}));
    // The first word is the means, 1 for pills and 2 for gold; the second is the number of rounds.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{2, 1}));
}

TEST_F(InForce, AReplyAddsItsExperienceLightsEveryBallReachedAndOnlyPillsLowerThePills) {
    open(4);
    screen::tapNamed("btnMedicineCultivate");
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 1}));
    cli_user_upgrade_force_out reply;
    reply.great_success = 1;
    // Level 2 starts at 400 experience, the figure in the message, so this gain lifts the hero
    // from nothing to step 2 and lights two balls.
    reply.force_exp_gained = forceExpOf(2);
    reply.mode = cli_user_upgrade_force_in::kPills;
    reply.spent = 1;
    replied(kCultivate, &reply);
    EXPECT_TRUE(screen::shows("恭喜您修炼大成，获得400经验值"));
    EXPECT_EQ(text("lblLevel"), "1重2级");
    EXPECT_EQ(text("labelPillCnt"), "3");
    EXPECT_EQ(screen::every(engine::search::By::Picture, "InForceResources/inforce_ball_1.png").size(), 2u);

    reply.great_success = 0;
    reply.force_exp_gained = 1;
    // The 10 spent here is gold. Taking it from the pills regardless of the mode would change the
    // 3 that must remain.
    reply.mode = cli_user_upgrade_force_in::kGold;
    reply.spent = 10;
    replied(kCultivate, &reply);
    EXPECT_EQ(text("labelPillCnt"), "3");
}

TEST_F(InForce, TheLastLevelShowsItsOwnValuesAsTheNextAndReadsNoMissingRow) {
    const int last = GameData::pRoleForceConfig->count();
    hero()->setInForceExp(forceExpOf(static_cast<unsigned>(last)));
    // Level 50 meets the highest gate in the table of gates above, so the hero's level does not
    // hold the panel back.
    reachLevel(50);
    open(0);
    const RoleForceConf_t* top = GameData::getRoleForceSum(static_cast<unsigned>(last));
    ASSERT_NE(top, nullptr);
    // The value must appear twice, once as the current bonus and once as the next, since no level
    // follows.
    EXPECT_EQ(screen::every(engine::search::By::Text, "+" + std::to_string(top->life)).size(), 2u);
    EXPECT_TRUE(m_log.problems().empty());
}

TEST_F(InForce, TheBatchPickerCountsWithinWhatThePlayerHasAndHandsTheChoiceBack) {
    // At 10 gold a round, 35 pays for three rounds and not for four.
    UserData::sharedInstance()->setGold(35);
    open(0);
    screen::tapNamed("btnBatchCultivate");
    ASSERT_NE(screen::first<PnlInForceBatchLayer>(), nullptr);
    EXPECT_EQ(text("lblCount"), "1");
    EXPECT_TRUE(screen::shows("消耗丹药1"));
    // With no pills the count still starts at 1, its lower bound; adding is refused with a
    // message, and reducing leaves it at 1.
    screen::tapNamed("spriteAdd");
    EXPECT_TRUE(screen::shows("你的丹药不足"));
    screen::tapNamed("spriteReduce");
    EXPECT_EQ(text("lblCount"), "1");

    screen::tapNamed("optGoldText");
    // Starting from 1, the first two taps reach 3 and the third is already refused, since four
    // rounds would cost 40.
    for (int i = 0; i < 3; ++i) {
        screen::tapNamed("spriteAdd");
    }
    EXPECT_EQ(text("lblCount"), "3");
    EXPECT_TRUE(screen::shows("消耗黄金30"));
    screen::tapNamed("spriteAdd");
    EXPECT_TRUE(screen::shows("你的黄金不足"));
    // Switching back starts again at 1.
    screen::seconds(3);
    screen::tapNamed("optMedicineText");
    EXPECT_EQ(text("lblCount"), "1");
    screen::tapNamed("optGoldText");
    screen::tapNamed("spriteAdd");
    screen::tapNamed("btnCultivate");
    EXPECT_EQ(screen::first<PnlInForceBatchLayer>(), nullptr);
    EXPECT_TRUE(screen::shows("你确认花费20黄金进行修炼么？"));
    // The picker only hands its count back. The request goes out after the same confirmation as a
    // single round, here with 2 for gold and 2 rounds.
    screen::tap(screen::first<RemindMessageBox>()->getOkButton());
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kCultivate}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{2, 2}));
}

} // namespace
