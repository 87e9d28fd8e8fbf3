/*
 * Keeps one process-wide table of makers, each a small lambda that forwards to the `create` of a
 * concrete sprite class. The table is built at the first call of `shared()`.
 */
#include "BattleScene/BattleUnitFactory.h"

#include "BattleScene/EnemyHeroSprite.h"
#include "BattleScene/MonsterSprite.h"
#include "BattleScene/PartnerSprite.h"
#include "BattleScene/ThrowSprite.h"

namespace {

// `trap` is left empty here, so a caller must test it before calling: an empty std::function
// throws when invoked.
BattleUnitFactory makeDefault() {
    BattleUnitFactory factory;
    factory.monster = [](const BattleUnitConf& stats, const MonsterUnitConf& row) -> BattleUnitSprite* {
        return MonsterSprite::create(stats, &row);
    };
    factory.enemyHero = [](const BattleUnitConf& stats, int skill1, int skill2) -> BattleUnitSprite* {
        return EnemyHeroSprite::create(stats, skill1, skill2);
    };
    factory.partner = [](const BattleUnitConf& stats, int skillCode) -> BattleUnitSprite* {
        return PartnerSprite::create(stats, skillCode);
    };
    factory.projectile = [](BattleUnitSprite* owner, const ThrowAttackConfig_t* row, const AttackInfo_t* attack,
                            int skillCode, const BattleUnitConf& stats, float unused, int direction, float endX,
                            float endY) {
        return ThrowSprite::create(owner, row, attack, skillCode, stats, unused, direction, endX, endY);
    };
    return factory;
}

} // namespace

BattleUnitFactory& BattleUnitFactory::shared() {
    static BattleUnitFactory factory = makeDefault();
    return factory;
}

void BattleUnitFactory::reset() {
    // Assigns into the same object, so references from `shared()` stay valid, while makers
    // installed since then are dropped, `trap` included.
    shared() = makeDefault();
}
