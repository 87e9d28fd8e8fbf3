/*
 * Covers the skills partners wear: the level and damage arithmetic, choosing a skill, feeding
 * skills to another, and the sorted list. A worn skill is held in two places, the shared
 * PartnersData list and the partner's equippedSkill, and a reply has to bring both into line. The
 * tests that change a worn skill therefore fill both, open a panel, give it its partner or skill,
 * tap, check the request words and then deliver the answer.
 */
#include "Community/Partner/PartnerSkillCell.h"
#include "Community/Partner/PnlPartnerSkillLayer.h"
#include "Community/Partner/PnlPartnerSkillSelectLayer.h"
#include "Community/Partner/PnlPartnerSkillUpgradeLayer.h"
#include "Config/GameData.h"
#include "Engine/Core/Values.h"
#include "Global.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/PartnerSkill.h"
#include "Player/PartnersData.h"
#include "tests/partners/PartnerFixture.h"

namespace {

constexpr uint16_t kEquipSkill = 574;
constexpr uint16_t kUpgradeSkill = 575;
// 连环镖 raises damage by 100 a level step; 回春术 by 150.
constexpr int kDart = 50001;
constexpr int kHeal = 50002;

class PartnerSkills : public PartnerTest {
protected:
    // Adds to the shared list alone; a partner who wears the skill needs equippedSkill set as
    // well. Owner 0 means the skill is free.
    static PartnerSkill* own(int instance, int skillId, int exp, int owner) {
        PartnerSkill* skill = PartnerSkill::create();
        skill->instanceId = instance;
        skill->skillId = skillId;
        skill->exp = exp;
        skill->ownerId = owner;
        PartnersData::sharedInstance()->skills()->add(skill);
        return skill;
    }

    // Runs no frame, so that a test can call setPartner() or setSkill() before the panel's first
    // one.
    template <class Panel>
    Panel* show() {
        Panel* panel = Panel::open(m_town);
        EXPECT_NE(panel, nullptr);
        if (panel) {
            m_town->addChild(panel, 129);
        }
        return panel;
    }
};

TEST_F(PartnerSkills, LevelsAndDamageFollowTheSkillsDamageStep) {
    struct Case {
        unsigned exp;
        unsigned level;
    };
    // Level L starts at 100 x L(L-1)/2.
    for (const Case& each :
         {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{4500, 10}, Case{99999, 10}}) {
        // Both sides of the limits are tried: level 3 starts at 100 x 3 x 2 / 2 = 300, so 299 is
        // still level 2. Level 10 starts at 4500, and 99999 stays there instead of climbing
        // further.
        EXPECT_EQ(GameData::getPartnerSkillLvByExp(kDart, each.exp), each.level) << each.exp;
    }
    // The expected values fit step x ((level + 3) / 4) squared with the fraction dropped: level 2
    // gives 100 x 1.5625 = 156, level 10 gives 100 x 10.5625 = 1056.
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::damageAt(100, 1), 100);
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::damageAt(100, 2), 156);
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::damageAt(100, 10), 1056);
    // The share of the level already earned: (200 - 100) / (300 - 100) is one half. When start and
    // end are equal that would divide by zero, so the answer is 100.
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::levelPercent(200, 100, 300), 50);
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::levelPercent(4500, 4500, 4500), 100) << "a level that takes nothing";
    // Slots count from 0 with nine to a page, so slot 9 has the height of slot 0 and lies 340
    // further right.
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::slotOf(0), engine::Point(55, 285));
    EXPECT_EQ(PnlPartnerSkillUpgradeLayer::slotOf(9), engine::Point(395, 285)) << "the second page";
}

TEST_F(PartnerSkills, EquippingASkillFreesTheOneThePartnerWoreWithItsExperience) {
    givePartners({{1001, 1, 9}});
    PartnerData* partner = UserData::sharedInstance()->battlePartners()[1];
    partner->equippedSkill = {1, kDart, 150, 1001};
    own(1, kDart, 150, 1001);
    own(2, kHeal, 0, 0);
    own(3, kDart, 0, 1002);
    auto* picker = show<PnlPartnerSkillSelectLayer>();
    ASSERT_NE(picker, nullptr);
    picker->setPartner(1001);
    Stage::frames(1);
    const auto choices = screen::every(engine::search::By::Member, "BtnChooseSkill", picker);
    ASSERT_EQ(choices.size(), 1u) << "only the free skill is offered";
    screen::tap(choices[0]);
    ASSERT_EQ(lastSent(kEquipSkill), (std::vector<uint32_t>{1, 1001, 2, kHeal}));

    // The reply takes the picker off the scene, so it is held to be asked for its parent
    // afterwards.
    engine::Retained<PnlPartnerSkillSelectLayer> held(picker);
    replied(kEquipSkill);
    EXPECT_EQ(held->getParent(), nullptr) << "the picker closes on the reply";
    EXPECT_EQ(partner->equippedSkill, (partner_skill_t{2, kHeal, 0, 1001}));
    const PartnerSkill* freed = PartnersData::sharedInstance()->getPartnerSkillByID(1);
    ASSERT_NE(freed, nullptr);
    EXPECT_EQ(freed->ownerId, 0);
    EXPECT_EQ(freed->exp, 150);
    EXPECT_EQ(PartnersData::sharedInstance()->getPartnerSkillByID(2)->ownerId, 1001);
}

TEST_F(PartnerSkills, WithoutAFreeSkillThePickerShowsItsMarkInsteadOfTheList) {
    own(1, kDart, 0, 1001);
    auto* picker = show<PnlPartnerSkillSelectLayer>();
    Stage::frames(1);
    EXPECT_NE(screen::picturing("PnlPartnerResource/skill_none.png", picker), nullptr);
    EXPECT_EQ(screen::named("BtnChooseSkill", picker), nullptr);
}

TEST_F(PartnerSkills, FodderPreviewsTheLevelItBringsAndIsUsedUpByTheUpgrade) {
    givePartners({{1001, 1, 9}});
    PartnerData* partner = UserData::sharedInstance()->battlePartners()[1];
    partner->equippedSkill = {1, kDart, 0, 1001};
    own(1, kDart, 0, 1001);
    for (int i = 2; i <= 11; ++i) {
        // Ten free skills, of which instance 2 alone holds experience.
        own(i, kDart, i == 2 ? 300 : 0, 0);
    }
    auto* panel = show<PnlPartnerSkillUpgradeLayer>();
    ASSERT_NE(panel, nullptr);
    panel->setSkill(1);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("LV.1", panel));
    EXPECT_TRUE(screen::shows("装备于", panel));

    // The level-3 fodder adds 300: the skill would reach level 3, which the label blinks to.
    screen::tapNamed("BtnFodder1", panel);
    screen::seconds(1.2);
    EXPECT_TRUE(screen::shows("LV.3", panel));
    screen::tapNamed("btnPour", panel);
    const std::vector<uint32_t> poured = lastSent(kUpgradeSkill);
    ASSERT_EQ(poured, (std::vector<uint32_t>{1, kDart, 1, 2}));

    cli_user_upgrade_partner_skill_out raised;
    raised.skill = {1, kDart, 300, 1001};
    replied(kUpgradeSkill, &raised);
    Stage::frames(1);
    EXPECT_EQ(PartnersData::sharedInstance()->getPartnerSkillByID(2), nullptr) << "the fodder is used up";
    EXPECT_EQ(partner->equippedSkill.exp, 300u);
    EXPECT_TRUE(screen::shows("技能攻击增加225伤害", panel)) << "level 3 now";
    // Ten fodder less the one used leaves nine, so there is a ninth button and no tenth.
    EXPECT_EQ(screen::every(engine::search::By::Member, "BtnFodder9", panel).size(), 1u);
    EXPECT_EQ(screen::named("BtnFodder10", panel), nullptr);

    // Pouring nothing sends nothing.
    m_line.sent.clear();
    // The upgrade must have cleared the choice, or this tap would send instance 2 again.
    screen::tapNamed("btnPour", panel);
    EXPECT_TRUE(m_line.sent.empty());
}

TEST_F(PartnerSkills, TheFullListSortsBothWaysAndOpensTheUpgradeOfASkill) {
    own(1, kDart, 0, 0);
    own(2, kHeal, 0, 0);
    auto* list = show<PnlPartnerSkillLayer>();
    ASSERT_NE(list, nullptr);
    // Where a page stands in the partner hub's frame.
    list->setPosition(99, 55);
    Stage::frames(1);
    // The tags are instance ids; the buttons are looked up anew on each call, because sorting
    // changes their order.
    const auto order = [list] {
        std::vector<int> ids;
        for (engine::Node* button : screen::every(engine::search::By::Member, "BtnSkillUpgrade", list)) {
            ids.push_back(button->getTag());
        }
        return ids;
    };
    // 回春术 is of the better quality.
    EXPECT_EQ(order(), (std::vector<int>{2, 1}));
    screen::tapNamed("BtnWorstFirst", list);
    Stage::frames(1);
    EXPECT_EQ(order(), (std::vector<int>{1, 2}));

    screen::tapNamed("BtnSkillUpgrade", list);
    auto* upgrade = screen::first<PnlPartnerSkillUpgradeLayer>(list);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(screen::shows("连环镖", list));
    // The panel stands at the screen's middle, not at the page's offset from it.
    const engine::Node* frame = screen::named("sprBg", upgrade);
    ASSERT_NE(frame, nullptr);
    // The panel hangs under the list, which stands at (99, 55), so it has to take that offset back
    // to reach the middle.
    EXPECT_EQ(frame->getParent()->convertToWorldSpace(frame->getPosition()), Global::_ui_middle);
}

TEST_F(PartnerSkills, ASkillRowNamesItsWearerAndOffersToTakeItOff) {
    PartnerSkill* worn = own(1, kDart, 0, 1001);
    PartnerSkillCell* row = PartnerSkillCell::create("PnlPartnerResource/partner_cell_sele.png", -30);
    ASSERT_NE(row, nullptr);
    m_town->addChild(row, 129);
    // No partner was given to the player, so the wearer's name has to be found from owner id 1001
    // alone.
    row->setPartnerSkill(worn, true);
    Stage::frames(1);
    EXPECT_TRUE(screen::shows("装备于", row));
    EXPECT_TRUE(screen::shows("唐婉", row));
    EXPECT_TRUE(screen::shows("卸下", row));
    EXPECT_EQ(row->getPartnerSkill(), worn);
}

} // namespace
