/*
 * Computes a unit's effective combat stats from its own block and the skill codes passed in. Each
 * code goes through skillRow to a level row in GameData, and a null row leaves the unit's own stat
 * in force. The getPSkill methods return only what the skill row itself holds, without the unit's
 * stat. Nothing here changes the block, so results can be asked for in any order.
 */
#include "Config/UnitBaseConf.h"

#include "Config/GameData.h"

#include <algorithm>

namespace {

constexpr int kSkillLevels = 100;
constexpr float kCritTimes = 1.5f;

/// The level row of a skill code, or null for none.
const SkillLevel_t* skillRow(int skill) {
    // Stops zero and negative codes before the casts to unsigned, which would turn a negative one
    // into a huge id.
    if (skill <= 0) {
        return nullptr;
    }
    // Splits the code: 1203 is skill 12 at level 3.
    return GameData::getSkillConf(static_cast<unsigned>(skill / kSkillLevels),
                                  static_cast<unsigned>(skill % kSkillLevels));
}

/// The attack rule shared by outer and inner attack.
float attack(float own, int skillA, int skillB, int SkillLevelBase_t::*value, float SkillLevelBase_t::*percent) {
    // Own 101 with a skillB of value 20 and percentage 0.25 gives 151.25, cut to 151; a skillA
    // percentage of 0.5 then gives 226.5, cut to 226. The cut between the two steps affects the
    // result, and without skills the unit's own fraction is still dropped.
    float x = own;
    if (const SkillLevel_t* b = skillRow(skillB)) {
        x = (static_cast<float>(b->*value) + own) * (1 + b->*percent);
    }
    x = static_cast<float>(static_cast<int>(x));
    if (const SkillLevel_t* a = skillRow(skillA)) {
        x = static_cast<float>(static_cast<int>(x * (1 + a->*percent)));
    }
    return x;
}

// The member pointer selects the column, so one lookup and one null check serve the whole-number
// getters below.
int passive(int skill, int SkillLevelBase_t::*value) {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? row->*value : 0;
}

} // namespace

float UnitBaseConf::getToughness(int) const {
    return toughness;
}

// The skill's figure is added to the crit points, not multiplied in as the defence percentages
// are.
float UnitBaseConf::getCrit(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? crit + row->CritPrecent : crit;
}

float UnitBaseConf::getOutAttack(int skillA, int skillB) const {
    return attack(outAttack, skillA, skillB, &SkillLevelBase_t::OutAttackValue, &SkillLevelBase_t::OutAttackPrecent);
}

float UnitBaseConf::getInAttack(int skillA, int skillB) const {
    return attack(inAttack, skillA, skillB, &SkillLevelBase_t::InAttackValue, &SkillLevelBase_t::InAttackPrecent);
}

// Scales by the skill's percentage and, unlike attack, keeps the fraction.
float UnitBaseConf::getOutDef(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? outDefence * (1 + row->OutDefPrecent) : outDefence;
}

float UnitBaseConf::getInDef(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? inDefence * (1 + row->InDefPrecent) : inDefence;
}

float UnitBaseConf::getReduceHurt(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? (static_cast<float>(row->ReducehurtValue) + reduceHurt) * (1 + row->ReducehurtPrecent)
                          : reduceHurt;
}

float UnitBaseConf::getAddhurt(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? (static_cast<float>(row->AddhurtValue) + addHurt) * (1 + row->AddhurtPrecent) : addHurt;
}

float UnitBaseConf::getSuckHP(int damage, int) const {
    return std::min(suckHp, static_cast<float>(damage));
}

float UnitBaseConf::getCritTimes() const {
    return kCritTimes;
}

// Crit 500 against toughness 200 at level 8 gives 500 / (500 + 200 + 800 + 500) = 0.25. Without a
// target only the floor of 500 opposes it, giving 0.5.
float UnitBaseConf::getCritChance(int skill, int, const UnitBaseConf* target) const {
    constexpr float kPerLevel = 100;
    constexpr float kFloor = 500;
    const float c = getCrit(skill);
    const float toughnessOf = target != nullptr ? target->toughness : 0;
    const float levelOf = target != nullptr ? static_cast<float>(target->level) : 0;
    float chance = c / (c + toughnessOf + levelOf * kPerLevel + kFloor);
    // The hook is a shared static that stays null until installed; until then a partner gets the
    // plain chance.
    if (kind == kKindPartner && partnerCritChanceBonus != nullptr) {
        chance += partnerCritChanceBonus(*this);
    }
    return chance;
}

int UnitBaseConf::getPSkillHp(int skill) const {
    return passive(skill, &SkillLevelBase_t::HPValue);
}

int UnitBaseConf::getPSkillOutAttack(int skill) const {
    return passive(skill, &SkillLevelBase_t::OutAttackValue);
}

int UnitBaseConf::getPSkillInAttack(int skill) const {
    return passive(skill, &SkillLevelBase_t::InAttackValue);
}

int UnitBaseConf::getPSkillOutDef(int skill) const {
    return passive(skill, &SkillLevelBase_t::OutDefValue);
}

int UnitBaseConf::getPSkillInDef(int skill) const {
    return passive(skill, &SkillLevelBase_t::InDefValue);
}

int UnitBaseConf::getPSkillReduceHurt(int skill) const {
    return passive(skill, &SkillLevelBase_t::ReducehurtValue);
}

int UnitBaseConf::getPSkillAddHurt(int skill) const {
    return passive(skill, &SkillLevelBase_t::AddhurtValue);
}

int UnitBaseConf::getPSkillToughness(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? static_cast<int>(row->defCritValue) : 0;
}

int UnitBaseConf::getPSkillCrit(int skill) const {
    const SkillLevel_t* row = skillRow(skill);
    return row != nullptr ? static_cast<int>(row->CritPrecent) : 0;
}

// For example 1000 HP, attacks of 100 and 50, defences of 40 and 30, crit 20 and the rest 0 give
// 2000 + 450 + 140 + 30 = 2620.
int UnitBaseConf::getFightPoint() const {
    // The first terms add up in single precision; the crit's weight of 1.5 carries the rest into double.
    const float head = static_cast<float>(2 * maxHp) + 3 * (outAttack + inAttack) + 2 * (outDefence + inDefence);
    const double total = head + 1.5 * crit + toughness + 5 * reduceHurt + 5 * addHurt + 3 * recoverHp + 5 * suckHp;
    return static_cast<int>(total);
}
