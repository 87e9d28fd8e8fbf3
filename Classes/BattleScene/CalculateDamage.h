#pragma once

#include "BattleScene/BattleTypes.h"

struct UnitBaseConf;

/// Turns an attack into HP: ordinary melee hits, skill hits and projectile hits, each with its random part, its crit
/// roll, life steal and the partners' talents. Buff arguments are skill codes (skill id x 100 + level, 0 for none).
/// Pure but for the game's random numbers.
class CalculateDamage {
public:
    /// The running battle's type; the arena mixes both sides' buffs. The battle layer sets it with its own.
    static void setBattleType(int type) { s_battleType = type; }
    static int getBattleType() { return s_battleType; }

    /// The outer part of a hit: the corrected attack above the defence, plus 1 to max(2, 1 %) at random.
    static float getOutAttackHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                  const UnitBaseConf& target, float outCorrect);
    static float getInAttackHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                 const UnitBaseConf& target, float inCorrect);

    /// Rolls a crit for the attacker against the target; true when it hits.
    static bool rollCrit(int attackerBuff, const UnitBaseConf& attacker, const UnitBaseConf& target);

    /// An ordinary hit, at least 1.
    static float getNormalAttackHurt(int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                     const UnitBaseConf& target, float outCorrect, float inCorrect, float& steal,
                                     bool& crit);
    /// A hit of the skill `skillCode`; the skill's level row adds its percentages, a missing row adds nothing.
    static float getSkillAttackHurt(int skillCode, int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                    const UnitBaseConf& target, float outCorrect, float inCorrect, float& steal,
                                    bool& crit);
    /// A projectile's hit, by the thrower's kind; a partner's `skillCode` is his partner skill's.
    static float getThrowAttackHurt(int skillCode, int attackerBuff, int targetBuff, const UnitBaseConf& attacker,
                                    const UnitBaseConf& target, float outCorrect, float inCorrect, float& steal,
                                    bool& crit);

    /// The part of an attack's base that is random: 1 % of it when that is more than 2, else 2.
    static int randomRange(int base);
    /// Whether the hero kills outright, by the partners' talent 10.
    static bool rollInstantKill();

private:
    static inline int s_battleType = kBattleStage;
};
