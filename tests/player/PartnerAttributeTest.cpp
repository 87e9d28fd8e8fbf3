#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "tests/player/PlayerFixtures.h"
#include "tests/player/RoleTables.h"

#include <gmock/gmock.h>

namespace {

// Partner 11 grows by 0.5 a quality step from quality 2. His rows at level 1, from the profession 1 row of the role
// tables: HP 300 + 100, outer attack 72 + 5, inner attack 24 + 20, outer defence 24 + 5, inner defence 16 + 10,
// crit and toughness 2 x 10, damage reduction 1, damage bonus 2, HP recovery 3, life steal 4.
constexpr const char* kPartnerRows = R"(
    <PARTNER ID="11" resourceID="201" item_id="60011" name="唐婉" profession="1" quarty="2" talent="1"
             talent_value="5" partner_fac="1" aptitude_fac="0.5" HP="100" inAtt="20" outAtt="5" inDef="10" outDef="5">
        <RELATION relate_partner="12" effect_type="2" effect_value="0.5"/>
        <RELATION skill="50001" effect_type="5" effect_value="0.25"/>
        <RELATION relate_partner="12,1" effect_type="9" effect_value="0.1"/>
        <RELATION relate_partner="13" effect_type="2" effect_value="1"/>
    </PARTNER>
    <PARTNER ID="12" resourceID="202" item_id="60012" name="萧峰" profession="2" quarty="3" talent="2"
             talent_value="8" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1"/>
    <PARTNER ID="13" resourceID="203" item_id="60013" name="段誉" profession="1" quarty="0" talent="1"
             talent_value="2" partner_fac="1" aptitude_fac="3" HP="100" inAtt="20" outAtt="5" inDef="10" outDef="5"/>)";

class PartnerAttributes : public testing::Test {
protected:
    void SetUp() override {
        tables.install(GameData::pPartnerConfig, kPartnerRows);
        user.getHero()->setRoleId(1);
        tang = PartnerData::create(11);
        tang->equippedSkill.skill_id = 50001;
        tang->trained = {10, 3, 0, 0, 0, 5};
        user.battlePartners()[1] = tang;
        user.battlePartners()[2] = PartnerData::create(12);
    }

    RoleTables roles;
    PlayerTables tables;
    UserData& user = *UserData::sharedInstance();
    PartnerData* tang = nullptr;
};

} // namespace

TEST_F(PartnerAttributes, QualityGrowthTrainingAndRelationsMakeThePartnersBlock) {
    tang->refreshBaseAttr();
    const UnitBaseConf& block = tang->base;
    EXPECT_EQ(block.level, 1);
    // (400 + 10) x 2 = 820, then x 1.5 while partner 12 is seated; partner 13 is not.
    EXPECT_EQ(block.maxHp, 1230);
    // (77 + 3) x 2 x 1.25 for the skill he wears.
    EXPECT_FLOAT_EQ(block.outAttack, 200);
    EXPECT_FLOAT_EQ(block.outDefence, 58);
    EXPECT_FLOAT_EQ(block.inAttack, 88);
    EXPECT_FLOAT_EQ(block.inDefence, 52);
    EXPECT_FLOAT_EQ(block.crit, 40);
    EXPECT_FLOAT_EQ(block.toughness, 50);
    EXPECT_FLOAT_EQ(block.reduceHurt, 2);
    EXPECT_FLOAT_EQ(block.addHurt, 4);
    EXPECT_FLOAT_EQ(block.suckHp, 8);
    EXPECT_FLOAT_EQ(block.recoverHp, 6);
    EXPECT_EQ(tang->getQuality(), 2u);
}

TEST_F(PartnerAttributes, RelationsHoldOnlyForASeatedPartnerWithWhatTheyAskFor) {
    EXPECT_TRUE(tang->isRelateSkill());
    EXPECT_FLOAT_EQ(tang->relatePrecent(PartnerData::kRelateHp), 0.5f);
    EXPECT_FLOAT_EQ(tang->relatePrecent(PartnerData::kRelateOutAttack), 0.25f);
    EXPECT_FLOAT_EQ(tang->relatePrecent(PartnerData::kRelateCritChance), 0.1f);

    // The hero has another profession: the relation that names him no longer holds.
    user.getHero()->setRoleId(2);
    EXPECT_FLOAT_EQ(tang->relatePrecent(PartnerData::kRelateCritChance), 0);

    tang->equippedSkill.skill_id = 50002;
    EXPECT_FALSE(tang->isRelateSkill());
    user.battlePartners().erase(2);
    tang->refreshBaseAttr();
    EXPECT_EQ(tang->base.maxHp, 820);
    EXPECT_FLOAT_EQ(tang->base.outAttack, 160);

    // In reserve nothing holds.
    tang->equippedSkill.skill_id = 50001;
    user.reservePartners().emplace_back(tang);
    user.battlePartners().erase(1);
    EXPECT_TRUE(tang->isRelateSkill());
    EXPECT_FLOAT_EQ(tang->relatePrecent(PartnerData::kRelateOutAttack), 0);
}

TEST_F(PartnerAttributes, QualityZeroDoesNotGrowAndAPartnerWithoutRowsKeepsHisBlock) {
    PartnerData* duan = PartnerData::create(13);
    duan->refreshBaseAttr();
    EXPECT_EQ(duan->base.maxHp, 400);
    EXPECT_FLOAT_EQ(duan->base.outAttack, 77);

    // Partner 12's profession has no role row.
    PartnerData* xiao = user.battlePartners().at(2);
    xiao->base.maxHp = 77;
    xiao->refreshBaseAttr();
    EXPECT_EQ(xiao->base.maxHp, 77);
}

TEST_F(PartnerAttributes, ASeatedPartnersRelationsRaiseHisCritChance) {
    UnitBaseConf target;
    UnitBaseConf unit;
    unit.id = 11;
    unit.crit = 500;
    // 500 / (500 + 0 + 0 + 500), for any unit that is not a partner.
    EXPECT_FLOAT_EQ(unit.getCritChance(0, 0, &target), 0.5f);
    unit.kind = PartnerData::kKindPartner;
    EXPECT_FLOAT_EQ(unit.getCritChance(0, 0, &target), 0.6f);
    unit.id = 12;
    EXPECT_FLOAT_EQ(unit.getCritChance(0, 0, &target), 0.5f);

    target.toughness = 500;
    target.level = 5;
    // 500 / (500 + 500 + 500 + 500).
    EXPECT_FLOAT_EQ(unit.getCritChance(0, 0, &target), 0.25f);
}
