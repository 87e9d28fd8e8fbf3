#include "BattleScene/BattleUnitConf.h"
#include "Community/Hero/PnlHeroTrainLayer.h"
#include "Community/Hero/PnlRoleLayer.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/RemindMessageBox.h"
#include "Engine/Scene/LabelTTF.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "tests/hero/HeroFixture.h"

namespace {

class Training : public HeroTest {
protected:
    /// The hero panel on its training tab, which hands the page the replies.
    PnlRoleLayer* open() {
        PnlRoleLayer* panel = show(PnlRoleLayer::open(m_town));
        if (panel) {
            panel->setShowParameter(PnlRoleLayer::kAnyRole, PnlRoleLayer::kTrainTab, 0);
        }
        screen::frames(1);
        m_line.sent.clear();
        return panel;
    }

    static std::vector<KvSelectButton*> options() {
        std::vector<KvSelectButton*> found;
        for (engine::Node* node : screen::every(engine::search::By::ClassName, "KvSelectButton")) {
            // The tier options carry their tier; the panel's tabs carry none.
            if (node->getTag() >= 1 && node->getTag() <= PnlHeroTrainLayer::kTiers) {
                found.push_back(dynamic_cast<KvSelectButton*>(node));
            }
        }
        return found;
    }
    static void chooseTier(int tier) {
        for (KvSelectButton* option : options()) {
            if (option->getTag() == tier) {
                screen::tap(option);
            }
        }
    }
    static std::string text(std::string_view member) {
        auto* label = screen::named<engine::LabelTTF>(member);
        return label ? std::string(label->getDisplayedText()) : "(hidden)";
    }
    static cli_user_train_base_attr_out offer(int hp, int force, int outAttack) {
        cli_user_train_base_attr_out reply;
        reply.role_id = 1;
        reply.hp = hp;
        reply.force = force;
        reply.outer_attack = outAttack;
        return reply;
    }
};

TEST_F(Training, TheTiersOpenWithTheVipLevelAndTheFirstShutRowSaysWhen) {
    struct Case {
        uint16_t vip;
        size_t options;
        const char* shutRow;
    };
    const Case cases[] = {{0, 1, "加强培养：VIP1开启"}, {3, 3, "钻石培养：VIP5开启"}, {7, 5, nullptr}};
    for (const Case& row : cases) {
        UserData::sharedInstance()->setVipLevel(row.vip);
        PnlRoleLayer* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(options().size(), row.options) << row.vip;
        if (row.shutRow) {
            EXPECT_TRUE(screen::shows(row.shutRow)) << row.vip;
        }
        // Rows past the first shut one stay hidden.
        EXPECT_FALSE(screen::shows("至尊培养：VIP7开启")) << row.vip;
        page->removeFromParent();
        screen::frames(1);
    }
}

TEST_F(Training, SilverTrainingNeedsTheLevelTimesAThousandAndEqualIsEnough) {
    UserData::sharedInstance()->setyxb(999);
    open();
    EXPECT_EQ(text("lblCostYxb"), "1000");
    screen::tapNamed("BtnTrain");
    ASSERT_NE(screen::first<PnlGetGuideLayer>(), nullptr);
    EXPECT_TRUE(screen::shows("银两不足，无法进行培养"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::first<PnlGetGuideLayer>()->removeFromParent();

    UserData::sharedInstance()->setyxb(1000);
    screen::tapNamed("BtnTrain");
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kTrain}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 1}));
}

TEST_F(Training, AGoldTierIsConfirmedFirstAndAShortPurseOpensTheRechargeOffer) {
    UserData::sharedInstance()->setVipLevel(7);
    UserData::sharedInstance()->setGold(199);
    open();
    chooseTier(5);
    screen::tapNamed("BtnTrain");
    EXPECT_NE(screen::first<GoldGuideMessageBox>(), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
    screen::first<GoldGuideMessageBox>()->removeFromParent();

    chooseTier(4);
    screen::tapNamed("BtnTrain");
    auto* box = screen::first<RemindMessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(screen::shows("是否花费50黄金进行培养"));
    EXPECT_TRUE(m_line.sent.empty());
    screen::tap(box->getOkButton());
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kTrain}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{1, 4}));
}

TEST_F(Training, AnOfferIsDroppedOrKeptAndAKeptOneReachesTheFight) {
    UserData::sharedInstance()->setyxb(5000);
    open();
    const cli_user_train_base_attr_out zeros = offer(0, 0, 0);
    replied(kTrain, &zeros);
    for (const char* result : {"LblLife", "LblForce", "LblOutAttack", "LblInAttack", "LblOutDefence", "LblInDefence"}) {
        EXPECT_EQ(text(result), "0") << result;
        EXPECT_TRUE(screen::named(result)->getChildren().empty()) << result;
    }
    EXPECT_NE(screen::named("BtnSave"), nullptr);
    EXPECT_EQ(screen::named("BtnTrain"), nullptr);
    m_line.sent.clear();
    screen::tapNamed("BtnCancle");
    EXPECT_EQ(screen::named("BtnSave"), nullptr);
    EXPECT_TRUE(m_line.sent.empty());
    // Nothing told the server of the cancel: the next training asks again.
    screen::tapNamed("BtnTrain");
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kTrain}));

    hero()->refreshBaseAttr();
    const int hpBefore = hero()->getMaxHp();
    const int toughnessBefore = hero()->getToughness();
    const int fightBefore = hero()->getFightPoint();
    const cli_user_train_base_attr_out change = offer(12, 3, -1);
    replied(kTrain, &change);
    EXPECT_EQ(text("LblLife"), "+12");
    EXPECT_EQ(text("LblOutAttack"), "-1");
    EXPECT_EQ(screen::named("LblLife")->getChildren().size(), 1u);
    m_line.sent.clear();
    screen::tapNamed("BtnSave");
    EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kKeepTraining}));
    EXPECT_NE(screen::named("BtnSave"), nullptr);

    replied(kKeepTraining, &change);
    EXPECT_EQ(screen::named("BtnSave"), nullptr);
    const int cap = static_cast<int>(LIB_FORMULA::get_role_max_train_attr(kEquipAttrHp, 1, 1));
    EXPECT_EQ(text("LblLifePercent"), "12/" + std::to_string(cap));
    // The battle's hero is made from the same block: the kept changes count there too.
    hero()->refreshBaseAttr();
    const BattleUnitConf fighter = BattleUnitConf::fromRole(*hero());
    EXPECT_EQ(fighter.maxHp, hpBefore + 12);
    EXPECT_EQ(static_cast<int>(fighter.toughness), toughnessBefore + 3);
    EXPECT_GT(hero()->getFightPoint(), fightBefore);
}

TEST_F(Training, AKeptOfferCountsEvenWhenThePanelClosedBeforeTheReply) {
    UserData::sharedInstance()->setyxb(5000);
    open();
    screen::tapNamed("BtnTrain");
    const cli_user_train_base_attr_out change = offer(7, 1, 2);
    replied(kTrain, &change);
    screen::tapNamed("BtnSave");
    screen::tapNamed("btnClose");
    EXPECT_EQ(screen::first<PnlRoleLayer>(), nullptr);
    replied(kKeepTraining, &change);
    EXPECT_EQ(hero()->trained[RoleData::kTrainedHp], 7);
    EXPECT_EQ(hero()->trained[RoleData::kTrainedToughness], 1);
    EXPECT_EQ(hero()->trained[RoleData::kTrainedOutAttack], 2);
}

} // namespace
