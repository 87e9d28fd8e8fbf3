/*
 * Covers passing one partner's experience, aptitude and training to another, first as a bare
 * calculation and then through its two layers. The panel chooses a source and previews the result;
 * confirming there closes it and opens the dialog, which sends the request. Nothing changes on the
 * partners until the server's answer arrives, and the amounts then added come from that answer and
 * not from the preview. The tests on the rule build loose partners, while those on the screens
 * carry them, with the target in seat 1.
 */
#include "Community/Partner/PnlInheritLayer.h"
#include "Community/Partner/PnlPartnerInheritLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Scene/Director.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "tests/partnercare/PartnerFixture.h"
#include "tests/support/Screen.h"

namespace {

// The shipped partners: 唐婉 of quality 2 (factor 10), 萧峰 of quality 3 (factor 20).
constexpr int kTang = 1001;
// The source throughout. Its factor is twice the target's, so half of its aptitude passes on.
constexpr int kXiao = 1002;
constexpr uint16_t kInherit = 558;

// The level is set through the experience, placed at the exact amount where that level begins. The
// result is retained, so the partner lives as long as the caller holds it.
engine::Retained<PartnerData> partner(int id, int level, uint32_t aptitude = 0) {
    engine::Retained<PartnerData> made = PartnerData::create(id);
    made->setExp(GameData::getLVExp(level));
    made->aptitude = aptitude;
    return made;
}

/// The rule alone, on the shipped tables.
class InheritancePreview : public PartnerTest {};

// The source passes on the experience of a share of its level, not a share of its experience.
// Normal mode takes half the level, 20 to 10, and gold mode four fifths, 20 to 16. This is added
// to what the target already has.
TEST_F(InheritancePreview, TheTargetGainsAShareOfTheSourcesLevelUpToTheHeros) {
    struct Case {
        int sourceLevel;
        bool gold;
        int targetLevel;
        int heroLevel;
        uint64_t exp;
    };
    const Case cases[] = {
        // A level-1 source in normal mode still passes the experience of level 1.
        {1, false, 5, 40, GameData::getLVExp(1) + GameData::getLVExp(5)},
        {20, false, 5, 40, GameData::getLVExp(10) + GameData::getLVExp(5)},
        {20, true, 5, 40, GameData::getLVExp(16) + GameData::getLVExp(5)},
        // Past the hero's level it stops at the experience of his level.
        {40, true, 30, 35, GameData::getLVExp(35)},
    };
    for (const Case& c : cases) {
        // The partners made here are temporaries that live to the end of this statement, long
        // enough for the call. The result must therefore be read from next alone.
        const auto next = PnlPartnerInheritLayer::preview(*partner(kXiao, c.sourceLevel),
                                                          *partner(kTang, c.targetLevel), c.gold, c.heroLevel);
        EXPECT_EQ(next.exp, c.exp) << c.sourceLevel << (c.gold ? " gold" : " normal");
    }
}

TEST_F(InheritancePreview, AptitudeComesOnlyFromAnEqualOrHigherSourceScaledByTheQualities) {
    struct Case {
        uint32_t source;
        uint32_t target;
        uint32_t expected;
    };
    // From quality 3 to quality 2: a share of 10 / 20, in whole numbers.
    const Case cases[] = {{3, 5, 5}, {5, 5, 7}, {30, 5, 20}, {0, 0, 0}};
    for (const Case& c : cases) {
        const auto next =
            PnlPartnerInheritLayer::preview(*partner(kXiao, 10, c.source), *partner(kTang, 10, c.target), false, 40);
        EXPECT_EQ(next.aptitude, c.expected) << c.source << " onto " << c.target;
    }
    EXPECT_EQ(PnlPartnerInheritLayer::qualityFactor(5), 60u);
    EXPECT_EQ(PnlPartnerInheritLayer::qualityFactor(1), 10u);
}

TEST_F(InheritancePreview, TrainingAboveTheTargetsLimitAtItsNewLevelIsCut) {
    engine::Retained<PartnerData> source = partner(kXiao, 20);
    // The first and last values lie far above any limit and the second far below, so one call
    // shows both the cut and a value passing through whole.
    source->trained = {1000000, 3, 0, 0, 0, 1000000};
    const auto next = PnlPartnerInheritLayer::preview(*source, *partner(kTang, 5), false, 40);
    // The limit depends on the level after the inheritance, so it is worked out from the previewed
    // experience and not from the target's old level 5.
    const auto level = static_cast<unsigned>(GameData::getLV(next.exp));
    // The limits are numbered from 1 and the trained values from 0, so attribute 1 belongs to
    // trained[0] and attribute 6 to trained[5].
    const float hpLimit = LIB_FORMULA::get_role_max_train_attr(1, kTang, level);
    ASSERT_GT(hpLimit, 3);
    EXPECT_EQ(next.trained[0], static_cast<int32_t>(hpLimit));
    EXPECT_EQ(next.trained[1], 3);
    EXPECT_EQ(next.trained[5], static_cast<int32_t>(LIB_FORMULA::get_role_max_train_attr(6, kTang, level)));
}

class Inheritance : public PartnerTest {
protected:
    // Opens the panel for the partner in the given seat, who becomes the target. The result is
    // null for an empty seat, so callers check it.
    PnlPartnerInheritLayer* open(int seat) {
        PnlPartnerInheritLayer* panel = PnlPartnerInheritLayer::openFor(m_town, seat);
        Stage::frames(1);
        return panel;
    }
    static std::string text(const char* member, engine::Node* under) {
        const engine::Node* node = screen::named(member, under);
        return node ? std::string(node->getDisplayedText()) : "(none)";
    }
};

TEST_F(Inheritance, WithoutAnotherPartnerOnlyTheNoteAndTheWayToTheTavernShow) {
    // An empty seat has no target, and nothing opens.
    EXPECT_EQ(open(2), nullptr);
    carry(kTang, 10, 1);
    PnlPartnerInheritLayer* panel = open(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(screen::shows("暂无其他伙伴可以传承，先去招募吧", panel));
    EXPECT_EQ(screen::named<engine::Button>("btnTavern", panel)->getTouchPriority(), -39);
    EXPECT_EQ(text("LblName", panel), "唐婉");
    screen::tapNamed("btnTavern", panel);
    EXPECT_EQ(m_town->opened, std::vector<unsigned>{309});
}

TEST_F(Inheritance, ChoosingASourcePreviewsTheTargetAndTheModeRedrawsIt) {
    PartnerData* target = carry(kTang, 10, 1);
    target->aptitude = 2;
    PartnerData* source = carry(kXiao, 24, 0);
    source->aptitude = 8;
    PnlPartnerInheritLayer* panel = open(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(screen::shows("暂无其他伙伴可以传承，先去招募吧", panel));
    // Switching the mode with no source chosen changes nothing.
    screen::tapNamed("ModeGold", panel);
    EXPECT_EQ(text("LblLv", panel), "10");
    EXPECT_EQ(text("LblHpRate", panel), "");
    // Back to normal mode, since the first comparison after choosing a source expects the normal
    // preview.
    screen::tapNamed("ModeNormal", panel);

    engine::Node* cell = screen::showing("萧峰", panel);
    ASSERT_NE(cell, nullptr);
    screen::tap(cell);
    EXPECT_EQ(text("LblName1", panel), "萧峰");
    EXPECT_EQ(text("LblLv1", panel), "24");
    EXPECT_EQ(text("LblAptitude1", panel), "+8");
    // The expected level comes from the same rule that the tests above check on its own, here with
    // a hero of level 40.
    const auto normal = PnlPartnerInheritLayer::preview(*source, *target, false, 40);
    EXPECT_EQ(text("LblLv", panel), std::to_string(GameData::getLV(normal.exp)));
    // Aptitude 2 plus half of the source's 8 makes 6.
    EXPECT_EQ(text("LblAptitude", panel), "+6");
    // Training is all zero here, so the only gains are the level's; a value that does not grow shows "+0".
    for (const char* rate :
         {"LblHpRate", "LblOutAttackRate", "LblInAttackRate", "LblToughRate", "LblOutDefRate", "LblInDefRate"}) {
        // Comparing the first character also catches a label that is empty or not found, since
        // "(none)" does not begin with a plus.
        EXPECT_EQ(text(rate, panel).substr(0, 1), "+") << rate;
    }
    const auto gold = PnlPartnerInheritLayer::preview(*source, *target, true, 40);
    screen::tapNamed("ModeGold", panel);
    EXPECT_EQ(text("LblLv", panel), std::to_string(GameData::getLV(gold.exp)));
    // Choosing again shows one head only.
    screen::tap(cell);
    // The head from the second choice has to replace the first one instead of being stacked on it.
    EXPECT_EQ(screen::named("Portrait1", panel)->getChildren().size(), 1u);
    // The panel only previews.
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(Inheritance, TheConfirmationSendsEitherModeAndAsksForGoldWhenShort) {
    PartnerData* target = carry(kTang, 10, 1);
    PartnerData* source = carry(kXiao, 20, 0);
    source->aptitude = 10;
    PnlInheritLayer* dialog = show(PnlInheritLayer::open());
    ASSERT_NE(dialog, nullptr);
    dialog->setData(source, target);
    // In normal mode the source of level 20 passes on the experience of level 10, and the expected
    // level goes no higher than 20.
    EXPECT_EQ(text("LblLv0", dialog),
              std::to_string(std::min(GameData::getLV(target->getExp() + GameData::getLVExp(10)), 20)));
    EXPECT_EQ(text("LblQuarty0", dialog), "X2");
    EXPECT_EQ(text("LblQuarty1", dialog), "X2");
    screen::tapNamed("BtnInherit0", dialog);
    ASSERT_EQ(m_line.commands(), std::vector<uint16_t>{kInherit});
    // The source comes first, then the target, then the mode, where 0 is normal.
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kXiao, kTang, 0}));
    UserData::sharedInstance()->setGold(99);
    m_line.sent.clear();
    // The dialog takes itself off the scene when gold is short. Holding a reference keeps it alive
    // so that its parent can still be read afterwards.
    engine::Retained<PnlInheritLayer> held(dialog);
    screen::tapNamed("BtnInherit1", dialog);
    EXPECT_TRUE(m_line.sent.empty());
    EXPECT_TRUE(screen::shows("您的黄金不足，无法进行黄金传承，是否充值？"));
    EXPECT_EQ(held->getParent(), nullptr);
}

TEST_F(Inheritance, TheServersAnswerMarksBothPartnersAndAddsTheTraining) {
    PartnerData* target = carry(kTang, 10, 1);
    target->aptitude = 2;
    target->trained = {5, 0, 0, 0, 0, 1};
    PartnerData* source = carry(kXiao, 20, 0);
    PnlPartnerInheritLayer* panel = open(1);
    ASSERT_NE(panel, nullptr);
    // Needed for the same reason as in the test before: the panel leaves the scene during the
    // confirmation.
    engine::Retained<PnlPartnerInheritLayer> held(panel);
    // The panel's confirmation step hands over to the dialog.
    panel->onPnlCardConfirm(kXiao);
    EXPECT_EQ(held->getParent(), nullptr);
    auto* dialog = screen::first<PnlInheritLayer>();
    ASSERT_NE(dialog, nullptr);
    UserData::sharedInstance()->setGold(150);
    cli_user_inherit_partner_out reply;
    reply.gold_spent = 100;
    reply.exp_gained = 500;
    reply.hp = 7;
    reply.force = 2;
    // By the preview's rule a source without aptitude would add nothing to a target at 2. Reaching
    // 5 shows that the client adds the server's number as it comes.
    reply.aptitude_gained = 3;
    // Read before the answer is played, because the answer changes the target in place.
    const uint64_t before = target->getExp();
    replied(kInherit, &reply);
    Stage::frames(1);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 50u);
    EXPECT_EQ(target->getExp(), before + 500);
    // Training is added to what was there and does not replace it: 5 + 7 = 12 for hp, and 1 + 2 =
    // 3 for force in the last slot.
    EXPECT_EQ(target->trained[0], 12);
    EXPECT_EQ(target->trained[5], 3);
    EXPECT_EQ(target->aptitude, 5u);
    // The two sides are marked differently, 1 for the partner who gave and 2 for the one who
    // received.
    EXPECT_EQ(source->inheritFlags, 1u);
    EXPECT_EQ(target->inheritFlags, 2u);
    EXPECT_EQ(screen::first<PnlInheritLayer>(), nullptr);
    EXPECT_TRUE(screen::shows(
        engine::format("您的伙伴唐婉成功继承了伙伴萧峰的毕生功力，等级提升到%d级，资质提升到X5", target->getLV())));
}

class InheritanceLooks : public PartnerLooks {};

TEST_P(InheritanceLooks, ASourceChosenInNormalMode) {
    carry(kTang, 12, 1)->aptitude = 3;
    carry(kXiao, 26, 0)->aptitude = 9;
    PnlPartnerInheritLayer* panel = show(PnlPartnerInheritLayer::open());
    ASSERT_NE(panel, nullptr);
    // The panel is opened without a seat here, so the target has to be set before a source is
    // tapped.
    panel->setPos(1);
    Stage::frames(1);
    // With these two the preview raises the aptitude from 3 to 7, since half of 9 is cut to 4.
    screen::tap(screen::showing("萧峰", panel));
    shoot("partner-inheritance");
}

TEST_P(InheritanceLooks, NobodyToInheritFrom) {
    carry(kTang, 12, 1);
    ASSERT_NE(PnlPartnerInheritLayer::openFor(m_town, 1), nullptr);
    shoot("partner-inheritance-empty");
}

TEST_P(InheritanceLooks, TheConfirmation) {
    PartnerData* target = carry(kTang, 12, 1);
    PartnerData* source = carry(kXiao, 26, 0);
    source->aptitude = 9;
    PnlInheritLayer* dialog = show(PnlInheritLayer::open());
    ASSERT_NE(dialog, nullptr);
    const engine::Size visible = engine::Director::sharedDirector()->getWinSize();
    // Centres the dialog by its size of 620 by 380; at 960 by 640 that places it at 170, 130.
    dialog->setPosition((visible.width - 620) / 2, (visible.height - 380) / 2);
    dialog->setData(source, target);
    shoot("inheritance-confirmation");
}

INSTANTIATE_TEST_SUITE_P(Screens, InheritanceLooks,
                         testing::Values(engine::Size{960, 640}, engine::Size{1136, 640}, engine::Size{1024, 768}));

} // namespace
