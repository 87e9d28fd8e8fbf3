/*
 * Tests how a hero's attribute block is built from the role row for his level plus gear, training,
 * meridians, inner force and passive skills, and which notifications his changes post. RoleTables
 * supplies the rows behind the expected numbers. Changes to the hero reach the block only through
 * refreshBaseAttr, while the equipment and passive skill getters answer directly from what he
 * wears and knows. The last test sorts the partner skills kept in the PartnersData singleton.
 */
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Retained.h"
#include "Engine/Core/Values.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/PartnerSkill.h"
#include "Player/PartnersData.h"
#include "tests/player/RoleTables.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Records the notifications it hears, in order.
struct Recorder : engine::Object {
    std::vector<std::string> heard;

    void attribute(engine::Object*) { heard.emplace_back(note::ATTRBITECHANGE_NOTE); }
    void level(engine::Object*) { heard.emplace_back(note::LVCHANGE_NOTE); }
    void equipment(engine::Object*) { heard.emplace_back(note::EQUIPCHANGE_NOTE); }
};

// The observers are registered with the bare pointer, so the caller has to hold the returned
// handle for as long as notes may be posted.
engine::Retained<Recorder> listen() {
    engine::Retained<Recorder> recorder = engine::make<Recorder>();
    auto* center = engine::NotificationCenter::sharedInstance();
    center->addObserver(note::ATTRBITECHANGE_NOTE, {recorder.get(), &Recorder::attribute});
    center->addObserver(note::LVCHANGE_NOTE, {recorder.get(), &Recorder::level});
    center->addObserver(note::EQUIPCHANGE_NOTE, {recorder.get(), &Recorder::equipment});
    return recorder;
}

package_equipment_t piece(uint32_t uniqueId, uint32_t itemId, uint32_t level) {
    package_equipment_t equipment;
    equipment.unique_id = uniqueId;
    equipment.item_id = itemId;
    equipment.level = level;
    return equipment;
}

class Roles : public testing::Test {
protected:
    Roles() : hero(HeroData::create()) { hero->setRoleId(1); }

    // Declared before the hero, so the tables are in place when he is made and are withdrawn only
    // after he is released.
    RoleTables tables;
    engine::Retained<HeroData> hero;
};

} // namespace

// The fight point weighs HP by 2, both attacks by 3, both defences by 2, crit by 1.5, toughness by
// 1, damage reduction, damage bonus and life steal by 5, and HP recovery by 3.
TEST_F(Roles, AHeroWithNothingElseHasTheRoleRowsValues) {
    hero->refreshBaseAttr();
    EXPECT_EQ(hero->getLV(), 1);
    EXPECT_EQ(hero->base.level, 1);
    EXPECT_EQ(hero->base.kind, 0);
    EXPECT_EQ(hero->getMaxHp(), 500);
    EXPECT_EQ(hero->getOutAttack(), 60);
    EXPECT_EQ(hero->getOutDefence(), 30);
    EXPECT_EQ(hero->getInAttack(), 20);
    EXPECT_EQ(hero->getInDefence(), 20);
    EXPECT_EQ(hero->getCrit(), 10);
    EXPECT_EQ(hero->getToughness(), 10);
    EXPECT_EQ(hero->getReduceHurt(), 1);
    EXPECT_EQ(hero->getAddhurt(), 2);
    EXPECT_EQ(hero->getRecoverHP(), 3);
    EXPECT_EQ(hero->getSuckHP(), 4);
    // 1000 + 3 x 80 + 2 x 50 + 1.5 x 10 + 10 + 5 + 10 + 9 + 20
    EXPECT_EQ(hero->getFightPoint(), 1409);
}

// Gives every source a different share so that the sums below show which one is missing. The fight
// point terms add up to 2551.5, and the half is dropped.
TEST_F(Roles, AHeroAddsGearTrainingMeridiansInnerForceAndPassives) {
    // Level 1 ends at 100 experience and level 2 at 300, so 150 selects the level 2 row with 560
    // HP.
    hero->setExp(150);
    hero->addEquipItem(piece(1, 40001, 5));
    hero->addEquipItem(piece(2, 40002, 0));
    // The piece must be worn first, since at(1) throws on an empty slot. The attached bonus adds 3
    // crit.
    hero->equipment().at(1).attached[0] = {kEquipAttrCrit, 3};
    // In order: HP, outer attack, outer defence, inner attack, inner defence, toughness.
    hero->trained = {10, 1, 2, 3, 4, 5};
    // Level 2 counts both meridian points, 50 HP and 5 outer attack.
    hero->setNerveLevel(2);
    hero->setInForceExp(100);
    // This skill's row would add 1000 HP and 1000 outer attack; neither appears in the sums.
    hero->skills[1007] = {1007, 1, 0};
    hero->skills[1008] = {1008, 1, 0};

    hero->refreshBaseAttr();

    EXPECT_EQ(hero->getLV(), 2);
    EXPECT_EQ(hero->getMaxHp(), 845);     // 560 + 135 + 10 + 50 + 50 + 40
    EXPECT_EQ(hero->getOutAttack(), 132); // 66 + 55 + 1 + 5 + 5
    EXPECT_EQ(hero->getOutDefence(), 71); // 33 + 10 + 2 + 6 + 20
    EXPECT_EQ(hero->getInAttack(), 32);   // 22 + 3 + 7
    EXPECT_EQ(hero->getInDefence(), 34);  // 22 + 4 + 8
    // The passive's 2.5 crit counts as 2.
    EXPECT_EQ(hero->getCrit(), 17);       // 11 + 3 + 1 + 2
    EXPECT_EQ(hero->getToughness(), 25);  // 11 + 5 + 2 + 7
    EXPECT_EQ(hero->getReduceHurt(), 5);  // 1 + 3 + 1
    EXPECT_EQ(hero->getAddhurt(), 8);     // 2 + 4 + 2
    EXPECT_EQ(hero->getSuckHP(), 4);
    EXPECT_EQ(hero->getRecoverHP(), 8); // 3 + 5
    // 1690 + 492 + 210 + 25.5 + 25 + 25 + 40 + 24 + 20
    EXPECT_EQ(hero->getFightPoint(), 2551);
}

TEST_F(Roles, OnlySkillsAbove1007ArePassive) {
    hero->skills[1007] = {1007, 1, 0};
    EXPECT_EQ(hero->getPSkillHp(), 0);
    hero->skills[1008] = {1008, 2, 0};
    EXPECT_EQ(hero->getPSkillOutDefence(), 40);
    // The level 2 row has no HP value, and level 1's 40 is not carried over: only the current
    // level's row counts.
    EXPECT_EQ(hero->getPSkillHp(), 0);
    // The getters follow the new level at once, without refreshBaseAttr.
    hero->changeSkillId(1008, 1);
    EXPECT_EQ(hero->getPSkillOutDefence(), 20);
    EXPECT_EQ(hero->getPSkillHp(), 40);
    EXPECT_EQ(hero->getPSkillCrit(), 2);
    EXPECT_EQ(hero->getPSkillToughness(), 7);
    EXPECT_EQ(hero->getPSkillAttr(kEquipAttrRecoverHp), 0);
    EXPECT_EQ(hero->getPSkillSuckHp(), 0);
}

TEST_F(Roles, GearIsWornInItsItemsSlotAndUnknownItemsCountForNothing) {
    const engine::Retained<Recorder> recorder = listen();
    hero->addEquipItem(piece(1, 40001, 5));
    // The same item type means the same slot, so piece 7 replaces piece 1. At strengthen level 0
    // it gives 1 x 0 + 85 = 85 HP, where level 5 gave 135.
    hero->addEquipItem(piece(7, 40001, 0));
    hero->addEquipItem(piece(3, 49999, 5));
    ASSERT_EQ(hero->equipment().size(), 1U);
    EXPECT_EQ(hero->equipment().at(1).unique_id, 7U);
    EXPECT_EQ(hero->getEquipMaxHp(), 85);

    // Written straight into the map, past addEquipItem, which refused this item above.
    hero->equipment()[5] = piece(3, 49999, 5);
    EXPECT_EQ(hero->getEquipMaxHp(), 85);

    hero->removeEquipItem(4);
    hero->removeEquipItem(1);
    EXPECT_EQ(hero->getEquipMaxHp(), 0);
    // Five add and remove calls leave three notes, as many as the calls that changed a slot: two
    // adds and the removal from slot 1.
    EXPECT_THAT(recorder->heard, ElementsAre("EQUIPCHANGE_NOTE", "EQUIPCHANGE_NOTE", "EQUIPCHANGE_NOTE"));
}

TEST_F(Roles, AHeroAnnouncesALevelOnlyWhenOneIsGained) {
    const engine::Retained<Recorder> recorder = listen();
    hero->addExp(99);
    EXPECT_THAT(recorder->heard, IsEmpty());
    hero->addExp(1);
    EXPECT_THAT(recorder->heard, ElementsAre("LVCHANGE_NOTE", "ATTRBITECHANGE_NOTE"));
    EXPECT_EQ(hero->getExp(), 100U);

    recorder->heard.clear();
    // These counters announce every growth, with no level to reach first.
    hero->addNerveLevel(1);
    hero->addInForceExp(5);
    EXPECT_THAT(recorder->heard, ElementsAre("ATTRBITECHANGE_NOTE", "ATTRBITECHANGE_NOTE"));
    EXPECT_EQ(hero->getNerveLevel(), 1U);
    EXPECT_EQ(hero->getInForceExp(), 5U);
}

TEST_F(Roles, AHeroWithoutARoleRowKeepsItsLastBlock) {
    hero->refreshBaseAttr();
    hero->setRoleId(3);
    EXPECT_EQ(hero->getBaseAttr(), nullptr);
    // With no row for role 3 the refresh leaves the block as it was, so the 500 HP of role 1
    // remain.
    hero->refreshBaseAttr();
    EXPECT_EQ(hero->getMaxHp(), 500);
}

TEST_F(Roles, PartnerSkillsSortByQualityLevelAndUseAndSkipOneInstance) {
    PartnersData* partners = PartnersData::sharedInstance();
    // Columns are instance, skill, experience and owner. The key is quality x 1000 + level x 10,
    // plus 1 when owned: 150 experience is level 2, so instance 3 has 2000 + 20.
    const std::vector<std::array<int32_t, 4>> owned{
        {1, 50001, 0, 0},   // 2010
        {2, 50002, 0, 0},   // 3010
        {3, 50001, 150, 0}, // 2020
        {4, 50001, 0, 7},   // 2011
        {5, 50001, 0, 0},   // 2010, after the first of its key
    };
    for (const auto& [instance, skill, exp, owner] : owned) {
        PartnerSkill* entry = PartnerSkill::create();
        entry->instanceId = instance;
        entry->skillId = skill;
        entry->exp = exp;
        entry->ownerId = owner;
        partners->skills()->add(entry);
    }
    const auto ids = [](const engine::Array* skills) {
        std::vector<int32_t> found;
        for (size_t i = 0; i < skills->size(); ++i) {
            found.push_back(skills->at<PartnerSkill>(i)->instanceId);
        }
        return found;
    };

    EXPECT_THAT(ids(partners->getAllPartnerSkill(-1)), ElementsAre(2, 3, 4, 1, 5));
    // The argument names an instance to leave out; -1 matches none.
    EXPECT_THAT(ids(partners->getAllPartnerSkill(3)), ElementsAre(2, 4, 1, 5));
    // Instance 4 has an owner and is therefore not listed.
    EXPECT_THAT(ids(partners->getAUnloadPartnerSkill(-1)), ElementsAre(2, 3, 1, 5));
    EXPECT_EQ(partners->getPartnerSkillByID(4)->ownerId, 7);
    EXPECT_EQ(partners->getPartnerSkillByID(9), nullptr);

    partners->clearSkills();
    EXPECT_TRUE(partners->skills()->empty());
}
