/*
 * Checks the arena's scaling of health and attack for the hero and for his opponent. Both start
 * from the same plain stats, so differences in the results come from the levels and, for the hero,
 * from a lead in fight points made by lowering the opponent's defence.
 */
#include "BattleScene/SportLayer.h"

#include <gtest/gtest.h>

namespace {

// Everything but the level is fixed, even at level 100.
UnitBaseConf fighter(int level) {
    UnitBaseConf stats;
    stats.level = level;
    stats.maxHp = 1000;
    stats.outAttack = 100;
    stats.inAttack = 50;
    stats.outDefence = 300;
    return stats;
}

// One row: the inputs, then the expected health and the factor on both attacks. Level 30 against
// 25 gives (51 - 30) / 5 + 8 = 12.2, then 1.1 for five levels.
struct HeroCase {
    const char* what;
    int heroLevel;
    int opponentLevel;
    float opponentDefenceLess;
    int32_t maxHp;
    float attackFactor;
};

class ArenaHero : public testing::TestWithParam<HeroCase> {};

TEST_P(ArenaHero, IsScaledForALongFight) {
    const HeroCase& row = GetParam();
    UnitBaseConf opponent = fighter(row.opponentLevel);
    // 100 less defence is a lead of 200, which adds nothing yet; 100.5 less is 201.
    opponent.outDefence -= row.opponentDefenceLess;
    const UnitBaseConf hero = SportLayer::scaleHero(fighter(row.heroLevel), opponent);
    EXPECT_EQ(hero.maxHp, row.maxHp) << row.what;
    // The lead of 201 adds only 0.04 to an attack of 100, so the tolerance must stay well below
    // that.
    EXPECT_NEAR(hero.outAttack, 100 * row.attackFactor, 1e-3) << row.what;
    EXPECT_NEAR(hero.inAttack, 50 * row.attackFactor, 1e-3) << row.what;
}

// Worked by hand: (51 - level) / 5 + 8 up to level 50, 8.2 above; then 1 + 0.02 per level of difference; at equal
// levels a fight-point lead beyond 200 adds lead x 0.01 / 5000 to the attacks (two defence points are four).
INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaHero,
    testing::Values(HeroCase{"level 50", 50, 50, 0, 8200, 1}, HeroCase{"level 1", 1, 1, 0, 18000, 1},
                    HeroCase{"level 60", 60, 60, 0, 8200, 1},
                    HeroCase{"five levels above", 30, 25, 0, static_cast<int32_t>(12200 * 1.1f), 1.1f},
                    HeroCase{"a lead of exactly 200", 20, 20, 100, 14200, 1},
                    HeroCase{"a lead of 201", 20, 20, 100.5f, 14200, 1.000402f},
                    HeroCase{"far below: alive and harmless, never healing", 1, 100, 0, 1, 0}));

TEST(ArenaOpponent, HasFiveTimesAndAFifthPerLevelBelowFifty) {
    // (51 - 50) / 5 + 5 is 5.2 times the health; level 1 gives 15, and level 80 counts as 50.
    EXPECT_EQ(SportLayer::scaleOpponent(fighter(50)).maxHp, 5200);
    EXPECT_EQ(SportLayer::scaleOpponent(fighter(1)).maxHp, 15000);
    EXPECT_EQ(SportLayer::scaleOpponent(fighter(80)).maxHp, 5200);
    EXPECT_FLOAT_EQ(SportLayer::scaleOpponent(fighter(80)).outAttack, 100);
}

} // namespace
