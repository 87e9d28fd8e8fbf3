/*
 * Drives the equipment screen with taps and hand-made server replies, and checks what it shows,
 * what it sends and how the worn pieces, silver and gold change. A typical test wears a piece,
 * opens the screen, taps a named control, compares the request words kept in m_line.sent, then
 * feeds a reply and reads the same records again. The hero, his purse and the tutorial are
 * singletons, so the fixture sets the values it relies on before each test. Pieces are held by
 * reference into the hero's own equipment, which is how a reply's effect becomes visible. The
 * closing part tests the role panel by itself, with the fixture as its delegate.
 */
#include "BattleScene/BattleUnitConf.h"
#include "Community/Equipment/EquipmentPanel.h"
#include "Community/Equipment/ForgeRules.h"
#include "Community/Equipment/PnlEquipmentTitleLayer.h"
#include "Config/EquipUpgradeConfig.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/PressedButton.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Services/SystemMessageBox.h"
#include "GameManager.h"
#include "GameSession.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/EquipmentMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <string>
#include <vector>

namespace {

constexpr uint16_t kWash = 513;
constexpr uint16_t kStrengthen = 515;
constexpr uint16_t kUpgrade = 516;
constexpr uint16_t kPackage = 501;
constexpr uint16_t kCoolDown = 532;
constexpr uint16_t kClearCoolDown = 533;
constexpr uint32_t kBlade = 40001;
constexpr uint32_t kIronBlade = 40002;
constexpr uint32_t kStone = 30001;
constexpr uint32_t kOre = 20001;
constexpr uint32_t kBladeKey = 7;
// The constructor gives the hero the experience of this level. A piece at level 14 can therefore
// be strengthened no further, while one at 13 still can.
constexpr int kHeroLevel = 14;

// The cost is 50 x tier x level squared, where the tier is the item level divided by 10, rounded
// down, plus 1. Item levels 9 and 10 sit on either side of a step: 50 x 1 x 100 = 5000 against 50
// x 2 x 100 = 10000. Item level 25 is tier 3, so a piece at level 3 costs 50 x 3 x 9 = 1350.
TEST(ForgeRules, StrengthenCostCountsTenRequiredLevelsATierAndTheSquareOfThePiecesLevel) {
    struct Case {
        int itemLevel;
        unsigned pieceLevel;
        unsigned cost;
    };
    for (const Case& c : {Case{9, 10, 5000}, Case{10, 10, 10000}, Case{1, 0, 0}, Case{25, 3, 1350}}) {
        EXPECT_EQ(forge::strengthenCost(c.itemLevel, c.pieceLevel), c.cost) << c.itemLevel << "/" << c.pieceLevel;
    }
    // The arguments are price, owned and needed: one missing at 50 plus three missing at 10 make
    // 50 + 30 = 80.
    EXPECT_EQ(forge::needGold(50, 0, 1) + forge::needGold(10, 2, 5), 80);
    // Owning 7 where 5 are needed must give 0 and not a negative or wrapped amount.
    EXPECT_EQ(forge::needGold(10, 7, 5), 0);
}

class Forge : public RoadTest {
protected:
    Forge() {
        // The replies reach the screens as in play.
        OnlineManager::sharedManager()->setSessionEvents(GameSession::sharedSession());
        UserData* user = UserData::sharedInstance();
        HeroData* hero = user->getHero();
        hero->setRoleId(1);
        // The level is reached through experience, so this follows the level table instead of
        // setting a number directly.
        user->addExp(GameData::getLVExp(kHeroLevel));
        user->setyxb(30000);
        user->setGold(100);
        // The presenter keeps the text of each system message and drops the second string. It
        // captures this fixture, so it must not stay installed longer than the fixture lives.
        engine::SystemMessageBox::setPresenter(
            [this](std::string_view text, std::string_view) { m_boxes.emplace_back(text); });
    }
    // Takes the presenter away again, because its lambda would otherwise write to m_boxes of a
    // destroyed fixture.
    ~Forge() override { engine::SystemMessageBox::setPresenter(nullptr); }

    // Puts a piece on the hero and returns the hero's own record, looked up by the slot type of
    // the item, not the local one built here. Tests change the level through this reference and
    // later see what a reply wrote. The item id must exist in the item table, as its row is
    // dereferenced.
    static package_equipment_t& wear(uint32_t itemId, uint32_t key, uint32_t level = 0) {
        package_equipment_t piece;
        piece.unique_id = key;
        piece.item_id = itemId;
        piece.level = level;
        HeroData* hero = UserData::sharedInstance()->getHero();
        hero->addEquipItem(piece);
        return *hero->equipmentAt(GameData::getItem(itemId)->item_type);
    }

    PnlEquipmentTitleLayer* open() {
        PnlEquipmentTitleLayer* frame = PnlEquipmentTitleLayer::open(m_town);
        // A fatal assertion needs a function returning void, so this one only records the failure
        // and the null check below guards the use.
        EXPECT_NE(frame, nullptr);
        if (frame) {
            m_town->addChild(frame, 129);
        }
        screen::frames(1);
        // The strengthen tab asks for the cool-down; the server answers that none runs.
        coolDown(0, 0);
        return frame;
    }

    std::string text(const char* member) {
        const auto* label = screen::named<engine::LabelTTF>(member);
        return label ? label->getString() : "<none>";
    }

    /// The requests of one command, by their words.
    std::vector<std::vector<uint32_t>> sentOf(uint16_t cmd) const {
        // Requests keep the order in which they were sent and are counted since the last
        // m_line.sent.clear(), so a test that does not clear also counts those made while opening.
        std::vector<std::vector<uint32_t>> words;
        for (const RoadLine::Sent& frame : m_line.sent) {
            if (frame.cmd == cmd) {
                words.push_back(frame.words);
            }
        }
        return words;
    }

    // Plays the server's answer about the cool-down. Kind 1000 is the same number the screen sends
    // in its request.
    static void coolDown(uint32_t seconds, uint32_t locked) {
        cli_user_get_cooldown_out out;
        out.kind = 1000;
        out.seconds = seconds;
        out.locked = locked;
        replied(kCoolDown, &out);
    }

    std::vector<std::string> m_boxes;
};

TEST_F(Forge, OpeningSelectsTheStrengthenTabAndTheLowestWornPieceAndAsksForTheCoolDownOnce) {
    wear(kBlade, kBladeKey, 3);
    open();
    EXPECT_EQ(sentOf(kCoolDown), (std::vector<std::vector<uint32_t>>{{1000}}));
    EXPECT_TRUE(screen::shows("青铜刀"));
    // 50 x tier 1 x 3 x 3.
    EXPECT_EQ(text("Cost"), "450");
    EXPECT_TRUE(screen::named("BtnStrengthen"));

    // Another tab and back: the cool-down is asked again.
    screen::tapNamed("TabUpgrade");
    EXPECT_EQ(screen::named("BtnStrengthen"), nullptr);
    EXPECT_TRUE(screen::shows("所需材料"));
    screen::tapNamed("TabStrengthen");
    // Nothing was cleared in between, so the two are the request on opening and the one on coming
    // back.
    EXPECT_EQ(sentOf(kCoolDown).size(), 2u);
}

// The weapon's slot is the one chosen on opening; the step that asks for it must still be done by touching it.
TEST_F(Forge, TheUpgradeStepsWeaponIsChosenByATouchThoughItWasChosenOnOpening) {
    wear(kBlade, kBladeKey);
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    overlay->removeControlTip();
    m_stage.scene->addChild(overlay, GameManager::kTutorialOverlayZOrder);
    // The tutorial is started before the screen opens, and its step is set by hand only once the
    // upgrade tab is showing, so that the step meets a weapon that is already selected.
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->start();
    PnlEquipmentTitleLayer* frame = open();
    ASSERT_NE(frame, nullptr);
    screen::tapNamed("TabUpgrade");
    tutorial->setCurStep(27);
    tutorial->setCurSubStep(2);
    tutorial->setTutorialStatus(kTutorialShow);
    tutorial->setNextTutorialStatus(kTutorialNone);
    frame->onShowTutorial(27, 2);
    // Sub-steps count from 1 and the operations from 0, so sub-step 2 is operations[1].
    EXPECT_TRUE(screen::shows(TutorialManager::row(27)->operations[1].describe, overlay));

    ASSERT_TRUE(screen::tapNamed("EquipmentSlot1", frame));
    // The selection alone would prove nothing, since the slot was selected before the tap. The
    // move to the confirm status and the vanished hint show that the touch itself was taken.
    EXPECT_EQ(tutorial->getNextTutorialStatus(), kTutorialConfirm);
    EXPECT_FALSE(screen::shows(TutorialManager::row(27)->operations[1].describe, overlay));
    auto* weapon = screen::named<PressedButton>("EquipmentSlot1", frame);
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->getSelected());
    EXPECT_TRUE(screen::shows("青铜刀", frame));

    // Both objects are shared beyond this test, so the overlay leaves the scene and the tutorial
    // is purged; otherwise step 27 would carry over into the next test.
    overlay->removeFromParentAndCleanup(false);
    TutorialManager::purgeInstance();
}

TEST_F(Forge, WithoutWornPiecesNoSlotIsSelectedAndTheTabShowsItsEmptyLook) {
    open();
    EXPECT_EQ(screen::named("EquipmentSlot1"), nullptr);
    EXPECT_TRUE(screen::shows("请选择要强化的装备"));
    EXPECT_EQ(screen::named("BtnStrengthen"), nullptr);
}

// Walks through the limits in turn: level 14 equals the hero's level and is refused, level 13 with
// too little silver opens the guide, and only the exact price sends a request.
TEST_F(Forge, StrengtheningIsRefusedAtTheHerosLevelAndShortOfSilverAndItsReplyRaisesTheSentPiece) {
    package_equipment_t& blade = wear(kBlade, kBladeKey, kHeroLevel);
    open();
    m_line.sent.clear();
    screen::tapNamed("BtnStrengthen");
    EXPECT_TRUE(screen::shows("强化已达上限，强化失败！"));
    blade.level = 13;
    // From level 13 the price is 50 x 1 x 13 x 13 = 8450, so this is one silver short.
    UserData::sharedInstance()->setyxb(8449);
    screen::tapNamed("BtnStrengthen");
    EXPECT_TRUE(sentOf(kStrengthen).empty());
    auto* guide = screen::first<PnlGetGuideLayer>();
    ASSERT_NE(guide, nullptr);
    guide->removeFromParent();
    screen::frames(1);

    UserData::sharedInstance()->setyxb(8450);
    screen::tapNamed("BtnStrengthen");
    // The words are the piece's unique key, then its item id.
    ASSERT_EQ(sentOf(kStrengthen), (std::vector<std::vector<uint32_t>>{{kBladeKey, kBlade}}));
    cli_user_strengthen_equipment_out out;
    out.silver_spent = 8450;
    out.cooldown_seconds = 61;
    out.locked = 1;
    replied(kStrengthen, &out);
    EXPECT_EQ(blade.level, 14u);
    // The silver held was exactly the price, so the purse ends at 0.
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 0u);
    // The reply is followed by one request for the package.
    EXPECT_EQ(sentOf(kPackage).size(), 1u);
    EXPECT_EQ(text("CountDown"), "冷却时间：00：01：01");
    EXPECT_EQ(screen::named<engine::LabelTTF>("CountDown")->getColor(), (engine::Color{255, 0, 0}));

    // A reply the record cannot pay for changes nothing.
    replied(kStrengthen, &out);
    EXPECT_EQ(blade.level, 14u);
    // This is the only entry, so the level refusal earlier was shown on the screen without going
    // through the system message box.
    EXPECT_EQ(m_boxes, (std::vector<std::string>{"数据同步失败"}));
}

// The reply filled in here names no piece, so the screen has to remember which one it sent.
// Raising the current selection instead would lift the clothes to 4 and leave the blade at 3.
TEST_F(Forge, AStrengthenReplyRaisesThePieceThatWasSentThoughAnotherIsSelectedByThen) {
    package_equipment_t& blade = wear(kBlade, kBladeKey, 3);
    package_equipment_t& clothes = wear(40101, kBladeKey + 1, 3);
    PnlEquipmentTitleLayer* frame = open();
    screen::tapNamed("BtnStrengthen");
    ASSERT_EQ(sentOf(kStrengthen).size(), 1u);
    // While the player waits, a tip of the other piece selects it.
    frame->setSelect(1, 2);
    EXPECT_TRUE(screen::shows("布衣"));
    cli_user_strengthen_equipment_out out;
    out.silver_spent = 450;
    replied(kStrengthen, &out);
    EXPECT_EQ(blade.level, 4u);
    EXPECT_EQ(clothes.level, 3u);
    // 30000 less the 50 x 1 x 3 x 3 = 450 that the reply reports as spent.
    EXPECT_EQ(UserData::sharedInstance()->getyxb(), 29550u);
}

TEST_F(Forge, BackFromAScreenAboveTheStrengthenTabAsksForTheCoolDownAgain) {
    wear(kBlade, kBladeKey, 3);
    // The frame is without a parent between the two calls below; this reference keeps it alive
    // until it is added again.
    engine::Retained<PnlEquipmentTitleLayer> frame(open());
    // The town's stack keeps the frame while another screen covers it, and puts it back.
    frame->removeFromParentAndCleanup(false);
    m_town->addChild(frame, 129);
    EXPECT_EQ(sentOf(kCoolDown).size(), 2u);
}

TEST_F(Forge, ClearingTheCoolDownCostsAGoldAStartedMinuteAndAnEndedOneSendsNothing) {
    wear(kBlade, kBladeKey, 3);
    open();
    // 61 seconds are one full minute and one started, hence the 2 gold asked for below.
    coolDown(61, 0);
    EXPECT_EQ(text("CountDown"), "冷却时间：00：01：01");
    screen::tapText("清除冷却");
    ASSERT_TRUE(screen::shows("花费2黄金取消冷却"));
    screen::tapText("确定");
    // The words are the cool-down kind and the gold the player agreed to.
    EXPECT_EQ(sentOf(kClearCoolDown), (std::vector<std::vector<uint32_t>>{{1000, 2}}));
    cli_user_clear_cooldown_in out;
    out.kind = 1000;
    out.gold = 2;
    replied(kClearCoolDown, &out);
    EXPECT_EQ(UserData::sharedInstance()->getGold(), 98u);
    EXPECT_EQ(text("CountDown"), "冷却时间：00：00：00");

    // The box was ticked off for this login: a run-out count-down only tells so.
    coolDown(1, 0);
    // Two seconds pass on a count-down of one, so it has run out before the tap. The number of
    // clear requests must stay at 1.
    screen::seconds(2);
    screen::tapText("清除冷却");
    EXPECT_TRUE(screen::shows("您的冷却时间已结束，无需花费黄金消除！"));
    EXPECT_EQ(sentOf(kClearCoolDown).size(), 1u);
}

// The gold for missing materials needs the player's consent, so the tap on the upgrade button
// alone sends nothing. The reply keeps the unique key and changes the item id, which is why the
// same reference shows the new piece.
TEST_F(Forge, AnUpgradeAsksForTheGoldOfTheMissingMaterialsAndItsReplyBecomesTheNextPiece) {
    package_equipment_t& blade = wear(kBlade, kBladeKey, 2);
    UserData* user = UserData::sharedInstance();
    user->setBagStuff({{1, kStone, 3}, {2, kOre, 3}});
    const EquipUpgradeConf_t* entry = GameData::getEquipmentUpgradeConf(static_cast<int>(kBlade));
    EXPECT_TRUE(PnlEquipmentTitleLayer::isUpgradeReelEnough(user, entry));
    EXPECT_FALSE(PnlEquipmentTitleLayer::isUpgradeMaterialEnough(user, entry));
    open();
    screen::tapNamed("TabUpgrade");
    EXPECT_EQ(text("NeedYxb"), "1000");
    EXPECT_EQ(text("LevelLimit"), "5");
    m_line.sent.clear();
    screen::tapNamed("BtnUpgrade");
    ASSERT_TRUE(screen::shows("所缺材料折合的黄金数为20，是否花费黄金开始进阶？"));
    EXPECT_TRUE(sentOf(kUpgrade).empty());
    screen::tapText("确定");
    // Gold first on the wire.
    ASSERT_EQ(sentOf(kUpgrade), (std::vector<std::vector<uint32_t>>{{20, kBladeKey, kBlade}}));

    cli_user_upgrade_equipment_out out;
    out.gold_spent = 20;
    out.unique_id = kBladeKey;
    out.item_id = kIronBlade;
    out.level = 2;
    replied(kUpgrade, &out);
    EXPECT_EQ(blade.item_id, kIronBlade);
    EXPECT_EQ(user->getGold(), 80u);
    // The reply sets only the gold spent. The 1000 silver is the price the tab displayed: 30000 -
    // 1000 = 29000.
    EXPECT_EQ(user->getyxb(), 29000u);
    screen::seconds(3);
    // The iron blade is the last of its line.
    EXPECT_TRUE(screen::shows("已是最高品阶，无法进阶"));
}

TEST_F(Forge, AWashedProposalIsChargedOnItsReplyAndOnlyAnArrivedOneIsSaved) {
    package_equipment_t& blade = wear(kBlade, kBladeKey, 2);
    UserData* user = UserData::sharedInstance();
    // A silver wash costs 2000, so 1999 must open the guide and send nothing.
    user->setyxb(1999);
    open();
    screen::tapNamed("TabWash");
    // No attached attributes: the silver wash only.
    EXPECT_EQ(screen::named("OptionGold"), nullptr);
    EXPECT_EQ(screen::named("BtnGoldText"), nullptr);
    m_line.sent.clear();
    screen::tapNamed("BtnWash");
    EXPECT_TRUE(sentOf(kWash).empty());
    auto* guide = screen::first<PnlGetGuideLayer>();
    ASSERT_NE(guide, nullptr);
    guide->removeFromParent();
    screen::frames(1);

    // A wash that cannot be sent leaves nothing to decide on and charges nothing.
    user->setyxb(2000);
    m_line.connected = false;
    screen::tapNamed("BtnWash");
    screen::frames(2);
    EXPECT_EQ(screen::named("BtnSave"), nullptr);
    EXPECT_NE(screen::named("BtnWash"), nullptr);
    m_line.connected = true;

    screen::tapNamed("BtnWash");
    // Exactly one request is recorded, so the attempt made while disconnected was not queued. The
    // first word is 1 for this wash and 0 for the save further down.
    ASSERT_EQ(sentOf(kWash), (std::vector<std::vector<uint32_t>>{{1, kBladeKey, kBlade}}));
    // Charged when the proposal comes, not when the wash goes.
    EXPECT_EQ(user->getyxb(), 2000u);
    cli_user_train_equipment_out proposal;
    // The proposal starts as a copy of the blade, so changing its attributes leaves the worn piece
    // as it was until the save is answered.
    proposal.equipment = blade;
    proposal.equipment.attached[0] = {kEquipAttrHp, 30};
    proposal.equipment.attached[1] = {kEquipAttrCrit, 4};
    replied(kWash, &proposal);
    EXPECT_EQ(user->getyxb(), 0u);
    EXPECT_TRUE(screen::shows("+30"));
    screen::tapNamed("BtnSave");
    ASSERT_EQ(sentOf(kWash).size(), 2u);
    EXPECT_EQ(sentOf(kWash)[1], (std::vector<uint32_t>{0, kBladeKey, kBlade}));
    // The save reply's own pairs are not what is written: the shown proposal is.
    HeroData* hero = user->getHero();
    hero->refreshBaseAttr();
    // Hit points are measured before the save reply, so that the later difference is due to the
    // saved attribute alone.
    const int hpBefore = BattleUnitConf::fromRole(*hero).maxHp;
    cli_user_train_equipment_out saved;
    // The blade has no attributes yet, so this reply carries none. The 30 hit points found
    // afterwards can only come from the proposal that was shown.
    saved.equipment = blade;
    replied(kWash, &saved);
    // The next battle's hero counts the saved attributes.
    hero->refreshBaseAttr();
    EXPECT_EQ(BattleUnitConf::fromRole(*hero).maxHp, hpBefore + 30);
    EXPECT_EQ(blade.attached[0], (equipment_attach_attr_t{kEquipAttrHp, 30}));
    EXPECT_EQ(blade.attached[1], (equipment_attach_attr_t{kEquipAttrCrit, 4}));
    screen::seconds(3);
    // Now the gold wash is offered; a cancelled proposal sends nothing and keeps the attributes.
    ASSERT_NE(screen::named("OptionGold"), nullptr);
    // The first wash emptied the purse, so the second needs its 2000 again.
    user->setyxb(2000);
    screen::tapNamed("BtnWash");
    proposal.equipment.attached[0] = {kEquipAttrOutAttack, 9};
    replied(kWash, &proposal);
    screen::tapNamed("BtnCancel");
    // Wash, save and second wash make three; cancelling must not add a fourth.
    EXPECT_EQ(sentOf(kWash).size(), 3u);
    EXPECT_EQ(blade.attached[0], (equipment_attach_attr_t{kEquipAttrHp, 30}));
}

TEST_F(Forge, ATipOfTheHerosPieceSelectsItsSlotAndAnotherRolesChangesNothing) {
    wear(kBlade, kBladeKey, 2);
    wear(40101, kBladeKey + 1, 1);
    PnlEquipmentTitleLayer* frame = open();
    // The hero has role id 1. Role 1001 is someone else, so the blade stays selected even though
    // slot 2 is occupied.
    frame->setSelect(1001, 2);
    EXPECT_TRUE(screen::shows("青铜刀"));
    frame->setSelect(1, 2);
    EXPECT_TRUE(screen::shows("布衣"));
    // The hero wears nothing in slot 5, so the clothes stay selected.
    frame->setSelect(1, 5);
    EXPECT_TRUE(screen::shows("布衣"));
}

// Serves as fixture and delegate at once, so a tap on the panel ends up in chosen, where the test
// can read it.
class PanelOfRoles : public RoadTest, public EquipmentPanelDelegate {
protected:
    void onEquipmentPanelEquipmentSelect(int roleIndex, int slot) override { chosen.emplace_back(roleIndex, slot); }
    std::vector<std::pair<int, int>> chosen;
};

TEST_F(PanelOfRoles, TheFirstRolesPiecesStandInTheirSlotsAndATappedOneIsReportedWithTheChosenRole) {
    EquipmentPanel::Equipment worn;
    // The index is the slot: the piece lies in slot 1 of the first role, and the second role wears
    // nothing.
    worn[1].unique_id = kBladeKey;
    worn[1].item_id = kBlade;
    EquipmentPanel* panel = EquipmentPanel::create({1, 1001}, {"侠客", "唐婉"}, {worn, {}});
    ASSERT_NE(panel, nullptr);
    panel->setDelegate(this);
    m_town->addChild(panel);
    screen::frames(1);
    EXPECT_EQ(screen::every(engine::search::By::ClassName, "EquipmentButton", panel).size(), 1u);
    // The two options, 40 apart about x 202.
    const engine::Node* first = panel->getChildByTag(EquipmentPanel::kFirstOptionTag);
    const engine::Node* second = panel->getChildByTag(EquipmentPanel::kFirstOptionTag + 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getPosition(), (engine::Point{182, 30}));
    EXPECT_EQ(second->getPosition(), (engine::Point{222, 30}));

    // With two roles, a selection that wrapped around would be back at 0 after two steps; ending
    // at 1 shows that it stops at the last role.
    panel->onRightClick();
    panel->onRightClick();
    EXPECT_EQ(panel->getSelectedRole(), 1);
    engine::Node* piece = screen::every(engine::search::By::ClassName, "EquipmentButton", panel).front();
    screen::tap(piece);
    // The pair is the index of the chosen role and the slot. The index is 1 although the tapped
    // piece belongs to the role at index 0.
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{1, 1}}));
    panel->onLeftClick();
    EXPECT_EQ(panel->getSelectedRole(), 0);
}

} // namespace
