#pragma once

#include <functional>

struct AttackInfo_t;
struct BattleUnitConf;
struct MonsterUnitConf;
struct ThrowAttackConfig_t;
struct TrapUnit;
class BattleUnitSprite;
class ThrowSprite;

/// How the battle world makes the units and projectiles it brings in, so that the world does not depend on every
/// unit class. A unit class not known here installs its maker before the first battle; a missing maker brings
/// nothing.
struct BattleUnitFactory {
    std::function<BattleUnitSprite*(const BattleUnitConf& stats, const MonsterUnitConf& row)> monster;
    std::function<BattleUnitSprite*(const BattleUnitConf& stats, int skill1, int skill2)> enemyHero;
    /// `skillCode` is the partner skill's, 0 without one.
    std::function<BattleUnitSprite*(const BattleUnitConf& stats, int skillCode)> partner;
    std::function<BattleUnitSprite*(const TrapUnit& row)> trap;
    std::function<ThrowSprite*(BattleUnitSprite* owner, const ThrowAttackConfig_t* row, const AttackInfo_t* attack,
                               int skillCode, const BattleUnitConf& stats, float unused, int direction, float endX,
                               float endY)>
        projectile;

    /// Starts with the game's makers of monsters, enemy heroes, partners and projectiles.
    static BattleUnitFactory& shared();
    /// Back to the game's own makers.
    static void reset();
};
