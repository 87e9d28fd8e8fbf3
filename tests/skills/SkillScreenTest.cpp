/*
 * Runs the skill screen against replies made up by the tests, and checks both what it shows and
 * which commands its taps send. A test first writes the player's state into the shared UserData,
 * then opens the screen through the fixture, which also answers the list request. From there the
 * test taps or feeds a further reply, then reads m_line for commands and the node tree for labels
 * and buttons. State must be written before opening where the first drawing is judged by it.
 * Refusal messages appear under KvTopLayer, outside the screen, so they are looked for there.
 */
#include "Community/Skill/PnlSkillLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "tests/road/RoadFixture.h"
#include "tests/support/Screen.h"

#include <array>

namespace {

constexpr uint16_t kGetSkills = 520;
constexpr uint16_t kUpgrade = 521;
constexpr uint16_t kChange = 522;
// Skill ids. A battle slot holds id * 100 + level in one word, so skill 1001 at level 3 is 100103,
// and 0 is a free slot.
constexpr uint32_t kSweep = 1001;
constexpr uint32_t kCleave = 1002;
constexpr uint32_t kWhirl = 1003;
/// Lasting skills of the first profession: 1008 opens at level 20 after 1001, 1009 at level 24 after 1002.
constexpr uint32_t kIronShirt = 1008;
constexpr uint32_t kBellGuard = 1009;

/// Counts the posts of one notification.
class Heard : public engine::Object {
public:
    explicit Heard(std::string_view name) {
        engine::NotificationCenter::sharedInstance()->addObserver(name, {this, &Heard::heard});
    }
    // Drops the registration made in the constructor, so that no later post is directed at a
    // destroyed object.
    ~Heard() override { engine::NotificationCenter::sharedInstance()->removeAllObservers(this); }
    void heard() { ++count; }
    int count = 0;
};

class SkillScreen : public RoadTest {
protected:
    // The purse is large enough that cost plays no part unless a test sets its own amounts.
    SkillScreen() {
        UserData* user = UserData::sharedInstance();
        user->getHero()->setRoleId(1);
        user->setyxb(100000);
        user->setPower(100000);
    }

    // Goes through experience rather than setting a level, and adds nothing when the level is
    // already reached, so it can't lower the player.
    static void reachLevel(int level) {
        UserData* user = UserData::sharedInstance();
        if (user->getLV() < level) {
            user->addExp(GameData::getLVExp(level));
        }
    }

    /// Opens the screen and answers its list request with these skills {id, level}.
    PnlSkillLayer* open(const std::vector<std::pair<uint32_t, uint32_t>>& learned, int page = 1, int focus = -1) {
        // Earlier traffic has to go first, because the check below expects the list request to be
        // the one command recorded.
        m_line.sent.clear();
        PnlSkillLayer* skills = PnlSkillLayer::open(m_town);
        // ASSERT_NE can't be used in a function that returns a value, so a failure is recorded
        // here and null is handed back to the caller.
        EXPECT_NE(skills, nullptr);
        if (!skills) {
            return nullptr;
        }
        // Page and focus are set before the layer joins the town, so the list reply finds them
        // already chosen.
        skills->showTab(page, focus);
        m_town->addChild(skills, 129);
        EXPECT_EQ(m_line.commands(), (std::vector<uint16_t>{kGetSkills}));
        cli_user_get_skill_out list;
        for (const auto& [id, level] : learned) {
            list.skills.push_back({id, level, 0});
        }
        replied(kGetSkills, &list);
        Stage::frames(1);
        // Forgets the list request, so that an empty record later means that the taps sent
        // nothing.
        m_line.sent.clear();
        return skills;
    }

    /// Taps the skill's button on the page shown, by its icon.
    static bool tapSkill(uint32_t id, engine::Node* under) {
        // The picture's file name is built from the id: 1002 gives skillicon/skillicon_1002.png.
        // If it isn't found, nothing is tapped and the result is false.
        const engine::Node* icon = screen::picturing(engine::format("skillicon/skillicon_%u.png", id), under);
        if (!icon) {
            return false;
        }
        screen::tap(icon);
        Stage::frames(1);
        return true;
    }

    // A null from screen::named counts as not visible.
    static bool visible(std::string_view member, engine::Node* under) {
        return screen::named(member, under) != nullptr;
    }
};

TEST_F(SkillScreen, WithNothingLearnedTheFirstSkillIsShownForActivationAndItsExactCostIsAccepted) {
    UserData* user = UserData::sharedInstance();
    const SkillLevel_t* first = GameData::getSkillConf(kSweep, 1);
    ASSERT_NE(first, nullptr);
    // The purse holds the price and not one coin more, which tests the boundary: an equal amount
    // must pass, and the cost label must stay white.
    user->setyxb(static_cast<uint32_t>(first->costYXB));
    user->setPower(static_cast<uint32_t>(first->costPower));
    PnlSkillLayer* skills = open({});
    ASSERT_NE(skills, nullptr);
    // The three skills of the first level can be learned; the fourth opens later.
    EXPECT_EQ(screen::every(engine::search::By::Text, "可激活", skills).size(), 3u);
    EXPECT_TRUE(screen::shows(engine::format("%d级开启", GameData::getSkillConf(1004)->unlockLevel), skills));
    EXPECT_TRUE(screen::shows(GameData::getSkillConf(kSweep)->name, skills));
    EXPECT_TRUE(screen::shows("激活", skills));
    EXPECT_FALSE(visible("NodeInfo", skills));
    EXPECT_FALSE(visible("BtnUpLoad", skills));
    auto* silver = screen::named<engine::LabelTTF>("lblcostyxb", skills);
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->getString(), std::to_string(first->costYXB));
    EXPECT_EQ(silver->getColor(), engine::kWhite);

    ASSERT_TRUE(screen::tapNamed("BtnUpgrade", skills));
    ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kUpgrade}));
    EXPECT_EQ(m_line.sent[0].words, (std::vector<uint32_t>{kSweep, 1}));
    // The reply charges, not the tap.
    EXPECT_EQ(user->getyxb(), static_cast<uint32_t>(first->costYXB));
}

TEST_F(SkillScreen, ACostThePlayerCannotPayOpensTheWayToMoreAndSendsNothing) {
    const SkillLevel_t* second = GameData::getSkillConf(kSweep, 2);
    ASSERT_NE(second, nullptr);
    // Each row is short by exactly one in one currency and exact in the other, so the red label
    // and the message can have only that one cause.
    const struct {
        int silver;
        int power;
        const char* text;
    } cases[] = {
        {second->costYXB - 1, second->costPower, "银两不足，无法进行武学升级"},
        {second->costYXB, second->costPower - 1, "内功不足，无法进行武学升级"},
    };
    for (const auto& each : cases) {
        UserData::sharedInstance()->setyxb(static_cast<uint32_t>(each.silver));
        UserData::sharedInstance()->setPower(static_cast<uint32_t>(each.power));
        m_line.sent.clear();
        PnlSkillLayer* skills = open({{kSweep, 1}});
        ASSERT_NE(skills, nullptr);
        // The row itself tells which label must be red: silver one below the cost picks
        // lblcostyxb, while in the second row silver equals the cost, so the power label is
        // picked.
        EXPECT_EQ(screen::named<engine::LabelTTF>(each.silver < second->costYXB ? "lblcostyxb" : "lblcostpower", skills)
                      ->getColor(),
                  engine::kRed)
            << each.text;
        ASSERT_TRUE(screen::tapNamed("BtnUpgrade", skills));
        EXPECT_TRUE(screen::shows(each.text, KvTopLayer::getInstance())) << each.text;
        EXPECT_TRUE(m_line.sent.empty()) << each.text;
        // The screen and the guide have different parents, so both are removed. Otherwise the next
        // round could find the nodes of this one.
        skills->removeFromParent();
        if (PnlGetGuideLayer* guide = screen::first<PnlGetGuideLayer>(KvTopLayer::getInstance())) {
            guide->removeFromParent();
        }
    }
}

TEST_F(SkillScreen, ASkillAtTenIsMaxedWhenUsedInBattleAndALastingOneIsRefusedPastTen) {
    // The level opens the lasting skill, and skill 1001 at ten in the list below meets its
    // prerequisite. What remains to be tested is the limit of ten.
    reachLevel(GameData::getSkillConf(kIronShirt)->unlockLevel);
    PnlSkillLayer* skills = open({{kSweep, 10}, {kIronShirt, 10}});
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(screen::shows("已满级!", skills));
    EXPECT_FALSE(visible("BtnUpgrade", skills));

    ASSERT_TRUE(screen::tapText("被动", skills));
    Stage::frames(1);
    // Its eleventh level's costs are shown, but no skill goes past ten.
    EXPECT_FALSE(screen::shows("已满级!", skills));
    // The game data has an eleventh row for this skill, and the label is compared with that row.
    // The refusal thus comes on the tap, not from a missing price.
    EXPECT_EQ(screen::named<engine::LabelTTF>("lblcostyxb", skills)->getString(),
              std::to_string(GameData::getSkillConf(kIronShirt, 11)->costYXB));
    ASSERT_TRUE(screen::tapNamed("BtnUpgrade", skills));
    EXPECT_TRUE(screen::shows("技能已满级！", KvTopLayer::getInstance()));
    EXPECT_TRUE(m_line.sent.empty());
    // A lasting skill is never put into a battle slot.
    EXPECT_FALSE(visible("BtnUpLoad", skills));
}

TEST_F(SkillScreen, EquippingTakesTheFirstFreeSlotAndUnloadingSendsSlotZero) {
    const uint32_t cleave = kCleave * 100 + 1;
    const uint32_t whirl = kWhirl * 100 + 1;
    const uint32_t sweep = kSweep * 100 + 1;
    // The words are the three slots before the tap, and the second number sent is the slot counted
    // from 1. With {cleave, whirl, 0} the free slot is index 2, so 3 is sent. With two free slots
    // the lower one wins. When the selected skill already sits in a slot, 0 is sent wherever it
    // sits.
    const struct {
        std::array<uint32_t, 3> words;
        std::vector<uint32_t> sent;
    } cases[] = {
        {{0, cleave, whirl}, {kSweep, 1}},
        {{0, cleave, 0}, {kSweep, 1}},
        {{cleave, whirl, 0}, {kSweep, 3}},
        {{cleave, sweep, whirl}, {kSweep, 0}},
    };
    for (const auto& each : cases) {
        UserData::sharedInstance()->battleSkills = each.words;
        m_line.sent.clear();
        PnlSkillLayer* skills = open({{kSweep, 1}, {kCleave, 1}, {kWhirl, 1}});
        ASSERT_NE(skills, nullptr);
        // A row that expects slot 0 is one where the skill is already equipped, so the button must
        // read as unload instead of equip.
        const bool held = each.sent[1] == 0;
        EXPECT_TRUE(screen::shows(held ? "卸下" : "装备", skills));
        ASSERT_TRUE(screen::tapNamed("BtnUpLoad", skills));
        ASSERT_EQ(m_line.commands(), (std::vector<uint16_t>{kChange}));
        EXPECT_EQ(m_line.sent[0].words, each.sent);
        skills->removeFromParent();
    }

    // Three other skills fill the slots, so there is neither a free place nor anything to unload.
    // The tap must end in a message without a command.
    UserData::sharedInstance()->battleSkills = {cleave, whirl, 1005 * 100 + 1};
    PnlSkillLayer* full = open({{kSweep, 1}, {kCleave, 1}, {kWhirl, 1}});
    ASSERT_TRUE(screen::tapNamed("BtnUpLoad", full));
    EXPECT_TRUE(screen::shows("装备槽已满", KvTopLayer::getInstance()));
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(SkillScreen, TheEquipReplyRedrawsTheSlotsAndTheButtonTurnsToUnload) {
    PnlSkillLayer* skills = open({{kSweep, 3}});
    ASSERT_NE(skills, nullptr);
    cli_user_change_skill_out reply;
    // The reply carries all three slots in the same id * 100 + level form. No tap comes before it,
    // so the redraw is owed to the reply alone.
    reply.equipped_skills = {kSweep * 100 + 3, 0, 0};
    replied(kChange, &reply);
    EXPECT_EQ(UserData::sharedInstance()->battleSkills[0], kSweep * 100 + 3);
    // The skill's own button and its slot both show it.
    EXPECT_EQ(
        screen::every(engine::search::By::Picture, "skillicon/skillicon_1001.png", screen::named("NodeSkill", skills))
            .size(),
        2u);
    EXPECT_TRUE(screen::shows("卸下", skills));
}

TEST_F(SkillScreen, AnUpgradeRaisesTheSkillInItsSlotAndOnlyTheLastingPageRecomputesAttributes) {
    reachLevel(GameData::getSkillConf(kIronShirt)->unlockLevel);
    UserData* user = UserData::sharedInstance();
    // The slot starts as 100109 and has to become 100110 after the reply. Otherwise it would still
    // name the old level.
    user->battleSkills = {kSweep * 100 + 9, 0, 0};
    // Listening starts before any reply is fed, and the Retained holder keeps the counter alive to
    // the end of the test.
    engine::Retained<Heard> recompute(engine::make<Heard>(note::ATTRBITECHANGE_NOTE));
    PnlSkillLayer* skills = open({{kSweep, 9}});
    ASSERT_NE(skills, nullptr);
    const uint32_t silver = user->getyxb();

    cli_user_upgrade_skill_out raised;
    raised.skill_id = kSweep;
    raised.level = 10;
    raised.silver_spent = 500;
    raised.power_spent = 50;
    replied(kUpgrade, &raised);
    // The next battle uses the skill at its new level.
    EXPECT_EQ(user->battleSkills[0], kSweep * 100 + 10);
    EXPECT_EQ(user->getyxb(), silver - 500);
    // Two labels are expected, one at the skill's own button and one at its slot.
    EXPECT_EQ(screen::every(engine::search::By::Text, "Lv.10", screen::named("NodeSkill", skills)).size(), 2u);
    EXPECT_TRUE(screen::shows("已满级!", skills));
    EXPECT_EQ(recompute->count, 0);

    // The page is changed before the second reply, since the page shown decides whether the
    // notification is posted. The count stayed 0 on the first page and goes to 1 here.
    ASSERT_TRUE(screen::tapText("被动", skills));
    Stage::frames(1);
    cli_user_upgrade_skill_out learned;
    learned.skill_id = kIronShirt;
    learned.level = 1;
    replied(kUpgrade, &learned);
    EXPECT_EQ(recompute->count, 1);
    // A skill just learned counts for the hero at once.
    const auto& known = user->getHero()->skills;
    ASSERT_TRUE(known.contains(static_cast<int>(kIronShirt)));
    EXPECT_EQ(known.at(static_cast<int>(kIronShirt)).level, 1u);
}

TEST_F(SkillScreen, APrerequisiteBelowTenKeepsALastingSkillShut) {
    // With the level requirement met, skill 1001 at nine is the one condition still open, one
    // short of the ten it needs.
    reachLevel(GameData::getSkillConf(kIronShirt)->unlockLevel);
    PnlSkillLayer* skills = open({{kSweep, 9}}, 2);
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(screen::shows("前置技能满级开启", skills));
    EXPECT_TRUE(screen::shows("不可激活", skills));
    EXPECT_FALSE(visible("BtnUpgrade", skills));
}

TEST_F(SkillScreen, OpeningOnTheLastingPageSelectsTheNamedSkill) {
    // Nothing is learned and the level isn't raised, so a skill that can't be opened yet must
    // still be selectable, with its name and required level shown.
    PnlSkillLayer* skills = open({}, 2, static_cast<int>(kBellGuard));
    ASSERT_NE(skills, nullptr);
    EXPECT_NE(screen::named("NodeSkill", skills)->getChildByTag(PnlSkillLayer::kPassivePageTag), nullptr);
    EXPECT_TRUE(screen::shows(GameData::getSkillConf(kBellGuard)->name, skills));
    EXPECT_TRUE(
        screen::shows(engine::format("开启所需等级：lv%d", GameData::getSkillConf(kBellGuard)->unlockLevel), skills));
}

} // namespace

TEST_F(SkillScreen, AnEffectValueStandsWithItsNameAtTheRunningPlaceOfTheEffectLine) {
    PnlSkillLayer* skills = open({});
    ASSERT_NE(skills, nullptr);
    // showAttri takes x by reference and first moves it on by the last argument, then places the
    // value there: 10 + 30 = 40 for the first label, 40 + 80 = 120 for the second.
    float x = 10;
    engine::LabelTTF* percent = skills->showAttri("暴击", 12, x, true, 30);
    engine::LabelTTF* plain = skills->showAttri("攻击", 250, x, false, 80);
    EXPECT_EQ(x, 120);
    EXPECT_EQ(percent->getString(), "12%");
    EXPECT_EQ(plain->getString(), "250");
    EXPECT_EQ(percent->getPosition(), engine::Point(40, 65));
    EXPECT_EQ(plain->getPosition(), engine::Point(120, 65));
    EXPECT_EQ(percent->getParent(), screen::named("LblEffect"));
    ASSERT_EQ(plain->getChildrenCount(), 1u);
    auto* name = dynamic_cast<engine::LabelTTF*>(plain->getChildren().front().get());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "攻击");
    // The name is a child of the value label and begins at its right edge, so it moves along with
    // the value.
    EXPECT_EQ(name->getPositionX(), plain->getContentSize().width);
}

TEST_F(SkillScreen, TheTutorialPointsAtTheEquipButtonOnlyOnceTheActivatedSkillShowsIt) {
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    // The overlay is a shared instance, so a tip left on it is taken off before the arrow is
    // judged.
    overlay->removeControlTip();
    m_stage.scene->addChild(overlay, GameManager::kTutorialOverlayZOrder);
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->start();
    PnlSkillLayer* skills = open({});
    ASSERT_NE(skills, nullptr);
    // The activation was tapped: the second operation of the first skill step is shown before the reply.
    tutorial->setCurStep(4);
    tutorial->setCurSubStep(2);
    tutorial->setTutorialStatus(kTutorialShow);
    tutorial->setNextTutorialStatus(kTutorialNone);
    // Asks for the hint while the equip button is still hidden. The request must leave no arrow
    // now, yet take effect once the reply below reveals the button.
    skills->onShowTutorial(4, 2);
    EXPECT_FALSE(visible("BtnUpLoad", skills));
    EXPECT_EQ(overlay->arrow()->getParent(), nullptr) << "no arrow at a hidden button";

    cli_user_upgrade_skill_out learned;
    learned.skill_id = kSweep;
    learned.level = 1;
    replied(kUpgrade, &learned);
    auto* equip = screen::named<engine::Button>("BtnUpLoad", skills);
    ASSERT_NE(equip, nullptr);
    ASSERT_EQ(overlay->arrow()->getParent(), overlay);
    EXPECT_TRUE(overlay->arrow()->isVisible());
    // Operations are indexed from 0, so the second operation of step 4 is operations[1].
    EXPECT_EQ(overlay->arrow()->label()->getString(), TutorialManager::row(4)->operations[1].describe);
    EXPECT_EQ(equip->getTouchPriority(), priority::kTutorialLifted);
    EXPECT_EQ(tutorial->getNextTutorialStatus(), kTutorialNone) << "the tap on it confirms, not the hint";

    // The shared overlay and tutorial would carry their state into later tests, so the tip is
    // removed, the overlay detached without cleanup and the tutorial purged.
    overlay->removeControlTip();
    overlay->removeFromParentAndCleanup(false);
    TutorialManager::purgeInstance();
}
