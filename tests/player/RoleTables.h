/*
 * Points seven GameData table slots at small tables loaded from XML written by TableFiles, and
 * sets them back to null when the object goes. Code under test reads the tables through those
 * global pointers, so the object must exist before the first lookup and outlive the last. The
 * partner table is not among them; tests that create partners install it separately.
 */
#pragma once

#include "Config/GameData.h"
#include "tests/config/TableFiles.h"

#include <gtest/gtest.h>

/// Small growth, item and skill tables in place of the shipped ones, for as long as the object lives.
class RoleTables {
public:
    // EXP is the length of a level, not its end: level 1 ends at 100 and level 2 at 100 + 200 =
    // 300.
    RoleTables() {
        load(m_levels, GameData::pLVConf, "levels.xml", R"(<LEVEL LV="1" EXP="100"/><LEVEL LV="2" EXP="200"/>)");
        // The hero's rows; partners of profession 1 read them too.
        load(m_roles, GameData::pRoleAttrConf, "roles.xml", R"(
<ROLE_TYPE ID="1" roleFactor="1,1,1,1,1,1">
  <LEVEL LV="1" life="500" outAttack="60" outDef="30" inAttack="20" inDef="20" crit="10" toughness="10"
         reduceHurt="1" addhurt="2" recoverHP="3" suckHP="4"/>
  <LEVEL LV="2" life="560" outAttack="66" outDef="33" inAttack="22" inDef="22" crit="11" toughness="11"
         reduceHurt="1" addhurt="2" recoverHP="3" suckHP="4"/>
</ROLE_TYPE>)");
        // 40001 at strengthen level 5: HP 1 x 50 + 85 = 135, outer attack 2 x 5 + 45 = 55.
        // 40002 at level 0: outer defence 0 + 10.
        load(m_items, GameData::pItemConfig, "items.xml", R"(
<ITEMS_KIND ID="4">
  <ITEM item_id="40001" item_name="刀" item_type="1" equip_fac="1" base_hp="10" base_outatt="2"/>
  <ITEM item_id="40002" item_name="甲" item_type="2" equip_fac="1" base_outdef="1"/>
</ITEMS_KIND>)");
        // The large values of 1007 make it obvious if that skill is ever counted as passive. Level
        // 2 of 1008 has outer defence only, so a change of level shows in the other attributes.
        load(m_skills, GameData::pSkillConf, "skills.xml", R"(
<SKILL ID="1007" name="末" desc="" LEVEL="1" preSkill="0">
  <LEVEL skillLevel="1" costPower="1" desc="" HPValue="1000" OutAttackValue="1000"/>
</SKILL>
<SKILL ID="1008" name="铁布衫" desc="" LEVEL="2" preSkill="0">
  <LEVEL skillLevel="1" costPower="1" desc="" OutDefValue="20" HPValue="40" CritPrecent="2.5" defCritValue="7"
         ReducehurtValue="1" AddhurtValue="2"/>
  <LEVEL skillLevel="2" costPower="1" desc="" OutDefValue="40"/>
</SKILL>)");
        // Two meridian points: 50 HP, then 5 outer attack.
        load(m_nerves, GameData::pRoleNerveConfig, "nerves.xml", R"(
<NERVE id="1" name="一" need_air="1" rate="100" effect_type="1" effect_value="50" cooldown="0" need_level="1"/>
<NERVE id="2" name="二" need_air="1" rate="100" effect_type="2" effect_value="5" cooldown="0" need_level="1"/>)");
        load(m_forces, GameData::pRoleForceConfig, "forces.xml", R"(
<FORCE_CONF id="1" forceExp="100" life="50" outAttack="5" outDef="6" inAttack="7" inDef="8" crit="1" toughness="2"
            reduceHurt="3" addHurt="4" recoverHP="5"/>)");
        // A factor of 100: levels start at experience 0, 100, 300 ...
        load(m_partnerSkills, GameData::pPartnerSkillConf, "partner_skills.xml", R"(
<SKILL ID="50001" name="镖" desc="" LEVEL="10" addHurt="100" quarty="2"/>
<SKILL ID="50002" name="春" desc="" LEVEL="10" addHurt="100" quarty="3"/>)");
    }
    // The slots point into this object's members, and a copy's destructor would null them while
    // the original is still in use.
    RoleTables(const RoleTables&) = delete;
    RoleTables& operator=(const RoleTables&) = delete;

    // Resets to null, not to the earlier pointers, so a second RoleTables alive at the same time
    // would lose its tables here.
    ~RoleTables() {
        GameData::pLVConf = nullptr;
        GameData::pRoleAttrConf = nullptr;
        GameData::pItemConfig = nullptr;
        GameData::pSkillConf = nullptr;
        GameData::pRoleNerveConfig = nullptr;
        GameData::pRoleForceConfig = nullptr;
        GameData::pPartnerSkillConf = nullptr;
    }

private:
    template <class Table>
    void load(Table& table, Table*& slot, const char* name, const char* rows) {
        // A failed load marks the test as failed under the file's name, but the slot is still set,
        // so the test runs on with whatever was loaded.
        EXPECT_TRUE(table.loadFromFile(m_files.write(name, rows))) << name;
        slot = &table;
    }

    // Declared ahead of the tables, so the files outlast them.
    TableFiles m_files;
    LVConf m_levels;
    RoleAttrConf m_roles;
    ItemConfig m_items;
    SkillConf m_skills;
    RoleNerveConfig m_nerves;
    RoleForceConfig m_forces;
    PartnerSkillConf m_partnerSkills;
};
