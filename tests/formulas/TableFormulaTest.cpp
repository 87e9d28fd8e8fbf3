/*
 * Checks the formulas that look up their inputs by id, using small tables instead of the game's
 * data. The fixture writes the XML texts to files, loads them into its own config objects and
 * points the global GameData pointers at them, so a formula called with an id finds these rows.
 * The values match those of the formula tests on literal structures; what is added here is the
 * lookup and the result when a row is missing.
 */
#include "Config/GameData.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "tests/config/TableFiles.h"

#include <gmock/gmock.h>

using namespace LIB_FORMULA;

namespace {

// The row gives no word for inner attack, so that attribute has to come out as 0 while the others
// carry the factor of 1.5.
constexpr const char* kItems = R"(
<ITEMS_KIND ID="4">
  <ITEM item_id="40001" item_name="青铜刀" item_type="1" equip_fac="1.5" base_hp="20" base_outatt="2"
        base_outdef="1.25"/>
</ITEMS_KIND>)";

// Partner 101 is of quality 5, 102 of 2, 103 of 1; 104 has no profession.
constexpr const char* kPartners = R"(
<PARTNER ID="101" resourceID="201" item_id="60101" name="甲" profession="1" quarty="5" talent="1" talent_value="1"
         partner_fac="0.5" aptitude_fac="1" HP="7" inAtt="0" outAtt="0" inDef="0" outDef="0"/>
<PARTNER ID="102" resourceID="202" item_id="60102" name="乙" profession="2" quarty="2" talent="1" talent_value="1"
         partner_fac="1" aptitude_fac="1" HP="0" inAtt="0" outAtt="0" inDef="0" outDef="0"/>
<PARTNER ID="103" resourceID="203" item_id="60103" name="丙" profession="1" quarty="1" talent="1" talent_value="1"
         partner_fac="1" aptitude_fac="1" HP="0" inAtt="0" outAtt="0" inDef="0" outDef="0"/>
<PARTNER ID="104" resourceID="204" item_id="60104" name="丁" profession="0" quarty="3" talent="1" talent_value="1"
         partner_fac="1" aptitude_fac="1" HP="0" inAtt="0" outAtt="0" inDef="0" outDef="0"/>)";

// The hero's training maxima are the level's values times the factors of life, outer attack, inner attack, outer
// defence, inner defence and toughness.
constexpr const char* kRoleAttributes = R"(
<ROLE_TYPE ID="1" roleFactor="1.5,1.2,0.5,2,0.25,1">
  <LEVEL LV="10" life="100" outAttack="10" outDef="8" inAttack="12" inDef="6" crit="4" toughness="3"/>
</ROLE_TYPE>)";

/// Small item, partner and role attribute tables in place of the shipped ones.
class TableFormulas : public testing::Test {
protected:
    // The global pointers are set only after all three tables have loaded. A failed load ends the
    // set-up at once, and googletest then skips the test body but still runs TearDown.
    void SetUp() override {
        ASSERT_TRUE(m_items.loadFromFile(m_files.write("items.xml", kItems)));
        ASSERT_TRUE(m_partners.loadFromFile(m_files.write("partners.xml", kPartners)));
        ASSERT_TRUE(m_roles.loadFromFile(m_files.write("roles.xml", kRoleAttributes)));
        GameData::pItemConfig = &m_items;
        GameData::pPartnerConfig = &m_partners;
        GameData::pRoleAttrConf = &m_roles;
    }
    // The globals point at members of this fixture and do not own them, so they are cleared before
    // the fixture is destroyed and no later test reads a dead table.
    void TearDown() override {
        GameData::pItemConfig = nullptr;
        GameData::pPartnerConfig = nullptr;
        GameData::pRoleAttrConf = nullptr;
    }

private:
    TableFiles m_files;
    ItemConfig m_items;
    PartnerConfig m_partners;
    RoleAttrConf m_roles;
};

// Builds a piece with one attached pair of 30 hit points, so totals differ from the base values
// for that attribute only.
package_equipment_t piece(uint32_t itemId, uint32_t level) {
    package_equipment_t equipment;
    equipment.item_id = itemId;
    equipment.level = level;
    equipment.attached[0] = {kEquipAttrHp, 30};
    return equipment;
}

} // namespace

TEST_F(TableFormulas, EquipmentAttributesReadTheItemRow) {
    EXPECT_EQ(get_equipment_base_attr(40001, 3, kEquipAttrHp), 217);        // 1.5 x 60 + 1.5 x 85
    EXPECT_EQ(get_equipment_base_attr(40001, 3, kEquipAttrOutAttack), 76);  // 2 x 3 x 1.5 + 1.5 x 45
    EXPECT_EQ(get_equipment_base_attr(40001, 4, kEquipAttrOutDefence), 22); // 1.25 x 4 x 1.5 + 15
    EXPECT_EQ(get_equipment_base_attr(40001, 3, kEquipAttrInAttack), 0);
    // An unknown item gives -1, unlike the 0 of a known item without the attribute.
    EXPECT_EQ(get_equipment_base_attr(99999, 3, kEquipAttrHp), -1);

    const package_equipment_t known = piece(40001, 3);
    const package_equipment_t unknown = piece(99999, 3);
    // The total is base plus attached: 217 + 30 = 247. Outer attack has no attached pair and stays
    // at its base of 76.
    EXPECT_EQ(get_equipment_attr(&known, kEquipAttrHp), 247);
    EXPECT_EQ(get_equipment_attr(&known, kEquipAttrOutAttack), 76);
    // An unknown item's base of -1 still counts.
    EXPECT_EQ(get_equipment_attr(&unknown, kEquipAttrHp), 29);
}

TEST_F(TableFormulas, PartnerTrainingMaximumReadsThePartnerAndHisRoleRow) {
    // (10 x 20 + 10 / 0.1) x 0.8 x 1.2 x 0.5, and 100 x 12 x 0.6 x 0.5.
    EXPECT_FLOAT_EQ(get_partner_max_train_attr(kEquipAttrOutAttack, 101, 10), 144.0f);
    // The 100 is the life of the level row; the partner's own HP of 7 plays no part.
    EXPECT_FLOAT_EQ(get_partner_max_train_attr(kEquipAttrHp, 101, 10), 360.0f);
    // Three ways to find nothing: no row for level 11, a partner without a profession, and an
    // unknown partner. Each gives 0.
    EXPECT_EQ(get_partner_max_train_attr(kEquipAttrHp, 101, 11), 0.0f);
    EXPECT_EQ(get_partner_max_train_attr(kEquipAttrHp, 104, 10), 0.0f);
    EXPECT_EQ(get_partner_max_train_attr(kEquipAttrHp, 999, 10), 0.0f);
}

// For the hero, each value of the level row is multiplied by its own factor. The factors put inner
// attack before outer defence, so mixing up the two would show: outer defence is 8 x 2 = 16 and
// inner attack 12 x 0.5 = 6. Critical stays 0 although the row holds a 4, as it has no factor.
TEST_F(TableFormulas, RoleTrainingMaximumIsTheHerosRowOrThePartnersValues) {
    const std::vector<std::pair<unsigned, float>> hero{{kEquipAttrHp, 150.0f},        {kEquipAttrOutAttack, 12.0f},
                                                       {kEquipAttrOutDefence, 16.0f}, {kEquipAttrInAttack, 6.0f},
                                                       {kEquipAttrInDefence, 1.5f},   {kEquipAttrToughness, 3.0f},
                                                       {kEquipAttrCrit, 0.0f}};
    for (const auto& [type, maximum] : hero) {
        EXPECT_FLOAT_EQ(get_role_max_train_attr(type, 1, 10), maximum) << type;
    }
    // Partner 101: 10 x 100 x 0.5 and 30 x 3 x 0.5.
    EXPECT_FLOAT_EQ(get_role_max_train_attr(kEquipAttrHp, 101, 10), 500.0f);
    // Partners take a different formula from get_partner_max_train_attr: the same partner at the
    // same level has 500 hit points here and 360 there.
    EXPECT_FLOAT_EQ(get_role_max_train_attr(kEquipAttrToughness, 101, 10), 45.0f);
    // Role 2 has no table, partner 104 no profession and level 9 no row, so all three give 0.
    EXPECT_EQ(get_role_max_train_attr(kEquipAttrHp, 2, 10), 0.0f);
    EXPECT_EQ(get_role_max_train_attr(kEquipAttrHp, 104, 10), 0.0f);
    EXPECT_EQ(get_role_max_train_attr(kEquipAttrHp, 1, 9), 0.0f);
}

TEST_F(TableFormulas, InheritanceWeighsThePartnersQualities) {
    // Starts at a value no case returns, so the checks prove that the output was written and
    // equals the returned result.
    unsigned out = 99;
    // The first partner receives and the second gives. Swapping them below turns 21 into 0.58,
    // which is cut to 0.
    EXPECT_EQ(cal_partner_inherit_qualify(101, 102, 7, 0.5f, &out), 21U); // 60 x 7 x 0.5 / 10
    EXPECT_EQ(out, 21U);
    EXPECT_EQ(cal_partner_inherit_qualify(102, 101, 7, 0.5f, &out), 0U); // 10 x 7 x 0.5 / 60
    EXPECT_EQ(out, 0U);
    // Quality 1 has no weight; an unknown partner inherits nothing.
    out = 99;
    // The output is set back to 99 first because the previous call left a 0, which would hide a
    // call that wrote nothing.
    EXPECT_EQ(cal_partner_inherit_qualify(103, 101, 7, 0.5f, &out), 0U);
    EXPECT_EQ(out, 0U);
    EXPECT_EQ(cal_partner_inherit_qualify(101, 103, 7, 0.5f, &out), 0U);
    EXPECT_EQ(cal_partner_inherit_qualify(101, 999, 7, 0.5f, &out), 0U);
}
