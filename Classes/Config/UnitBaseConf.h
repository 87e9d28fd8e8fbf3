#pragma once

#include <cstdint>
#include <string>

/// The combat stat block that every fighting unit carries; monster and trap rows of the tables are stat blocks.
struct UnitBaseConf {
    virtual ~UnitBaseConf() = default;

    /// The monster id, the partner id, or the hero's profession.
    uint32_t id = 0;
    /// The unit kind (`kUnitKind`).
    int32_t kind = 0;
    std::string name;
    int32_t level = 0;
    int32_t maxHp = 0;
    float outAttack = 0;
    float outDefence = 0;
    float inAttack = 0;
    float inDefence = 0;
    float crit = 0;
    float toughness = 0;
    float recoverHp = 0;
    float reduceHurt = 0;
    float addHurt = 0;
    float suckHp = 0;

    // Skill arguments are skill codes, skill id x 100 + level; 0, or a skill that the table lacks, adds nothing.

    int getLV() const { return level; }
    int getMaxHP() const { return maxHp; }
    float getToughness(int skill) const;
    float getRecoverHP() const { return recoverHp; }
    float getCrit(int skill) const;
    /// Whole points: `skillB` adds its value and percentage first, then `skillA` its percentage.
    float getOutAttack(int skillA, int skillB) const;
    float getInAttack(int skillA, int skillB) const;
    float getOutDef(int skill) const;
    float getInDef(int skill) const;
    float getReduceHurt(int skill) const;
    float getAddhurt(int skill) const;
    /// Life steal, never more than the damage dealt.
    float getSuckHP(int damage, int skill) const;
    /// The damage multiplier of a crit.
    float getCritTimes() const;
    /// The chance, 0 to 1, that a hit on `target` is a crit; a partner adds what his relations give.
    float getCritChance(int skill, int, const UnitBaseConf* target) const;

    /// What a partner's relations add to his crit chance. The player's state installs it: the tables know nothing
    /// of who is seated.
    using CritChanceBonus = float (*)(const UnitBaseConf& partner);
    static inline CritChanceBonus partnerCritChanceBonus = nullptr;
    static constexpr int32_t kKindPartner = 7;

    // What a passive skill adds; 0 without a skill.
    int getPSkillHp(int skill) const;
    int getPSkillOutAttack(int skill) const;
    int getPSkillInAttack(int skill) const;
    int getPSkillOutDef(int skill) const;
    int getPSkillInDef(int skill) const;
    int getPSkillReduceHurt(int skill) const;
    int getPSkillAddHurt(int skill) const;
    int getPSkillToughness(int skill) const;
    int getPSkillCrit(int skill) const;

    /// One number that ranks a unit's strength.
    int getFightPoint() const;
};
