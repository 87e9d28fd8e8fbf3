/*
 * Checks the game's arithmetic with values worked out by hand: names, experience, equipment and
 * partner attributes, training, prizes and prices. Plain tests cover rules with a fixed result,
 * fed with literal structures, so no configuration table has to be loaded. Tests on the Formulas
 * fixture cover rules that roll dice; they pin the random seed and check either bounds over many
 * draws or the share of successes. Expected values often sit on both sides of a step, so that a
 * moved threshold or a changed rounding shows up.
 */
#include "Engine/Core/Random.h"
#include "Network/Protocol/Records.h"
#include "Player/Formulas/BattlePrize.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/Formulas/MissionAttribute.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

using namespace LIB_FORMULA;

namespace {

// Enough draws to keep the tolerances below meaningful: at a chance of one half the standard error
// is sqrt(0.25 / 2000), about 0.011, so 0.05 is more than four of them.
constexpr int kDraws = 2000;

/// The share of `kDraws` calls that come out true.
template <class Call>
double shareOf(Call&& call) {
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) {
        hits += call() ? 1 : 0;
    }
    // The cast keeps the division out of integers. A call that always or never succeeds gives
    // exactly 1.0 or 0.0, which some tests compare without a tolerance.
    return static_cast<double>(hits) / kDraws;
}

class Formulas : public testing::Test {
protected:
    void SetUp() override {
        // The seed is pinned first and the generator seeded after it, so that each test starts
        // from the same sequence whichever tests ran before.
        engine::pinRandomSeed(20261228);
        engine::seedRandom();
    }
    // The pin is global, so it is lifted here and does not reach tests outside this fixture.
    void TearDown() override { engine::pinRandomSeed(std::nullopt); }
};

} // namespace

// The tier is (level - 1) / 10 and the number within it is level % 10, with 0 read as 10. Level 20
// is thus still the second tier at 10, and 21 opens the third at 1. Level 250 is the last with a
// tier name; beyond it only the number remains.
TEST(EquipAttributeNames, QualityIsTheTierAndTheLevelWithinIt) {
    const std::vector<std::pair<unsigned, std::string>> cases{
        {1, "劣品1级"},
        {10, "劣品10级"},
        {11, "下品1级"},
        {20, "下品10级"},
        {21, "中品1级"},
        {250, "玄黄10级"},
        {249, "玄黄9级"},
        // Level 0 wraps to no tier; past the last tier there is no name either.
        {0, "10级"},
        {251, "1级"},
        {1000, "10级"},
    };
    for (const auto& [level, name] : cases) {
        EXPECT_EQ(attrcal::EquipAttribute::getQualityName(level), name) << level;
    }
}

// Values outside the numbering give an empty string and not a null pointer. EXPECT_STREQ tells the
// two apart, so callers can go on printing the result.
TEST(EquipAttributeNames, TypeNamesCoverTheNumberingOnly) {
    using attrcal::EquipAttribute::getTypeName;
    EXPECT_STREQ(getTypeName(kEquipAttrNone), "");
    EXPECT_STREQ(getTypeName(kEquipAttrHp), "血量");
    EXPECT_STREQ(getTypeName(kEquipAttrToughness), "韧性");
    EXPECT_STREQ(getTypeName(kEquipAttrSuckHp), "吸血");
    EXPECT_STREQ(getTypeName(static_cast<EquipAttributeType_t>(12)), "");
    EXPECT_STREQ(getTypeName(static_cast<EquipAttributeType_t>(-1)), "");
}

// The index counts from 0, so the formula uses i + 1 and 60 + i. The total adds 6 x (i + 1) to the
// first part.
TEST(MissionExperience, FollowsTheIndex) {
    // i = 0: 5 x 1 x 60 / 10 = 30, plus 6 = 36. i = 2: 5 x 3 x 62 / 10 = 93, plus 18 = 111.
    // i = 9: 5 x 10 x 69 / 10 = 345, plus 60 = 405.
    const std::vector<std::tuple<unsigned short, int, int>> cases{{0, 30, 36}, {2, 93, 111}, {9, 345, 405}};
    for (const auto& [index, first, total] : cases) {
        EXPECT_EQ(attrcal::MissionAttribute::getMissionFirstExp(index), first) << index;
        EXPECT_EQ(attrcal::MissionAttribute::getMissionExp(index), total) << index;
    }
}

// Each attribute is base x level x factor plus factor x a constant, cut toward zero at the end.
// The constant is 85 for hit points, 45 for outer attack and 10 for the defences and toughness. A
// base word of zero, or one too small to count, gives 0 and drops the constant as well. The
// toughness case at level 0 shows the reverse: its word is not zero, so the constant part of 15
// remains.
TEST(EquipmentBase, ScalesTheItemsWordsByLevelAndFactor) {
    const EquipmentBase item{.factor = 1.5f,
                             .hp = 20,
                             .outAttack = 2,
                             .inAttack = 0,
                             .outDefence = 1.25f,
                             .inDefence = -12.5f,
                             .crit = 0.0000001f,
                             .defCrit = 0.5f};
    const std::vector<std::tuple<unsigned, unsigned, int>> cases{
        {kEquipAttrHp, 3, 217},        // 1.5 x 60 + 1.5 x 85 = 217.5
        {kEquipAttrOutAttack, 3, 76},  // 2 x 3 x 1.5 + 1.5 x 45 = 76.5
        {kEquipAttrInAttack, 3, 0},    // no base word
        {kEquipAttrOutDefence, 4, 22}, // 1.25 x 4 x 1.5 + 1.5 x 10 = 22.5
        {kEquipAttrInDefence, 1, -3},  // -12.5 x 1 x 1.5 + 15 = -3.75, toward zero
        {kEquipAttrToughness, 0, 15},  // 0 + 1.5 x 10
        {kEquipAttrCrit, 5, 0},        // below a millionth counts as none
        {kEquipAttrNone, 3, 0},        {kEquipAttrRecoverHp, 3, 0}, {kEquipAttrSuckHp, 3, 0},
    };
    for (const auto& [type, level, value] : cases) {
        EXPECT_EQ(equipmentBaseAttr(&item, level, type), value) << type;
    }
    // A missing item gives -1, which differs from the 0 of an item that lacks the attribute.
    EXPECT_EQ(equipmentBaseAttr(nullptr, 3, kEquipAttrHp), -1);
}

TEST(EquipmentBase, HitPointsNeedABaseWordAndMultiplyIn32Bits) {
    // Without a hit point word the constant part is dropped too; otherwise this would be 2 x 85 =
    // 170.
    const EquipmentBase noHp{.factor = 2, .outAttack = 1};
    EXPECT_EQ(equipmentBaseAttr(&noHp, 9, kEquipAttrHp), 0);
    // 65536 x 65536 wraps to 0, leaving 1 x 85.
    const EquipmentBase wide{.factor = 1, .hp = 65536};
    EXPECT_EQ(equipmentBaseAttr(&wide, 65536, kEquipAttrHp), 85);
}

// The role row supplies the values, the partner his factor, and the profession the divisor that
// turns the level into a bonus. The results are compared as floats with a small tolerance, since
// divisors such as 0.1 and 0.44 have no exact binary form.
TEST(PartnerTraining, MaximumFollowsTheRoleRowAndTheProfessionsDivisor) {
    const PartnerTrainingBase base{.profession = 1,
                                   .partnerFactor = 0.5f,
                                   .life = 100,
                                   .outAttack = 10,
                                   .outDefence = 8,
                                   .inAttack = 12,
                                   .inDefence = 6,
                                   .toughness = 3};
    // Level 10; the divisors of profession 1 are 0.1, 0.05 and 0.44, so level / d is 100, 200 and 22.727...
    const std::vector<std::pair<unsigned, float>> cases{
        {kEquipAttrHp, 360.0f},            // 100 x 12 x 0.6 x 0.5
        {kEquipAttrOutAttack, 144.0f},     // (200 + 100) x 0.8 x 1.2 x 0.5
        {kEquipAttrInAttack, 163.2f},      // (240 + 100) x 0.96 x 0.5
        {kEquipAttrOutDefence, 259.2f},    // (160 + 200) x 1.8 x 0.8 x 0.5
        {kEquipAttrInDefence, 230.4f},     // (120 + 200) x 1.44 x 0.5
        {kEquipAttrToughness, 413.63635f}, // (60 + 22.727) x 5 x 2 x 0.5
        {kEquipAttrCrit, 0.0f},
    };
    for (const auto& [type, maximum] : cases) {
        EXPECT_FLOAT_EQ(partnerMaxTrainAttr(type, 10, &base), maximum) << type;
    }

    // Only the profession differs from the base, so the changed result is due to the divisor and
    // multiplier of profession 3.
    PartnerTrainingBase third = base;
    third.profession = 3;
    // (60 + 10 / 0.28) x 10 x 0.5
    EXPECT_FLOAT_EQ(partnerMaxTrainAttr(kEquipAttrToughness, 10, &third), 478.57144f);
    // 0 and 4 lie just outside professions 1 to 3. They have no divisor, and the result is 0
    // instead of a division by zero.
    for (const unsigned profession : {0U, 4U}) {
        third.profession = profession;
        EXPECT_EQ(partnerMaxTrainAttr(kEquipAttrHp, 10, &third), 0.0f) << profession;
    }
    EXPECT_EQ(partnerMaxTrainAttr(kEquipAttrHp, 10, nullptr), 0.0f);
}

TEST_F(Formulas, TrainingGainsBelowTheLowerThresholdAndLosesAboveTheUpper) {
    // Mode 1 on outer attack: thresholds 10% and 20% of 1000, gains up to 4, losses up to 5% of the value.
    for (int i = 0; i < kDraws; ++i) {
        // 99 is just below 10% of 1000, so each roll has to gain.
        const int gain = get_role_train_attr_value(1, kEquipAttrOutAttack, 99, 1000, 0, false);
        EXPECT_TRUE(gain >= 1 && gain <= 4) << gain;
        // 200 is exactly the upper threshold and already counts as above it. The loss is at most
        // 5% of 200, which is 10, and at least 1.
        const int loss = get_role_train_attr_value(1, kEquipAttrOutAttack, 200, 1000, 0, false);
        EXPECT_TRUE(loss >= -10 && loss <= -1) << loss;
        // Mode 4 loses at most 0.7% of 1000.
        const int deep = get_role_train_attr_value(4, kEquipAttrHp, 1000, 1000, 0, false);
        EXPECT_TRUE(deep >= -7 && deep <= -1) << deep;
    }
    // With a maximum of 0 both thresholds are 0. The value 0 is not below the lower one, so this
    // is a loss, and the smallest loss is 1 even though any percentage of 0 is 0.
    EXPECT_EQ(get_role_train_attr_value(2, kEquipAttrHp, 0, 0, 0, false), -1);
}

TEST_F(Formulas, TrainingBetweenTheThresholdsGainsOnAboutHalfTheRolls) {
    std::set<int> seen;
    const double gains = shareOf([&] {
        // 150 lies between the thresholds of 100 and 200, where the roll decides the direction.
        // Each change is also collected, so that one run gives both the share and the extremes.
        const int change = get_role_train_attr_value(1, kEquipAttrHp, 150, 1000, 0, false);
        seen.insert(change);
        return change > 0;
    });
    // Rolls 50 to 100 of 1 to 100 gain.
    EXPECT_NEAR(gains, 0.51, 0.05);
    // 5% of 150 is 7.5, cut to 7. Both extremes have to turn up within the draws, so the checks
    // prove that the limits are reached as well as kept.
    EXPECT_EQ(*seen.begin(), -7);
    EXPECT_EQ(*seen.rbegin(), 5);
}

// The value of 5000 is far above a maximum of 10, where an ordinary roll would lose. Mode 5 gives
// a fixed gain per attribute, and in mode 3 the last argument set to true turns off losses.
TEST_F(Formulas, TrainingWithoutLossOrInModeFiveNeverLoses) {
    const std::array<int, 6> exact{16, 10, 8, 10, 8, 2};
    for (unsigned attribute = 1; attribute <= exact.size(); ++attribute) {
        // Attributes count from 1 and the array from 0.
        EXPECT_EQ(get_role_train_attr_value(5, attribute, 5000, 10, 0, false), exact[attribute - 1]) << attribute;
    }
    for (int i = 0; i < kDraws; ++i) {
        const int change = get_role_train_attr_value(3, kEquipAttrInAttack, 5000, 10, 0, true);
        EXPECT_TRUE(change >= 1 && change <= 8) << change;
    }
}

// The value 1 of 100 lies below the lower threshold, where a valid mode and attribute would gain
// at least 1. A result of 0 therefore comes from the rejected mode or attribute.
TEST_F(Formulas, TrainingOutsideItsModesAndAttributesChangesNothing) {
    const std::vector<std::pair<unsigned, unsigned>> cases{{0, 1}, {6, 1}, {1, 0}, {1, 7}, {5, 0}};
    for (const auto& [mode, attribute] : cases) {
        EXPECT_EQ(get_role_train_attr_value(mode, attribute, 1, 100, 0, false), 0) << mode << " " << attribute;
    }
}

// The tolerances follow the spread of 2000 draws. At 0.25 the standard error is about 0.01, so
// 0.03 is three of them; at 0.05 it is about 0.005, which allows the tighter 0.02.
TEST_F(Formulas, RandomRollsHitAtTheirStatedChances) {
    EXPECT_NEAR(shareOf([] { return is_role_upgrade_force_crit(1); }), 0.85, 0.03);
    EXPECT_NEAR(shareOf([] { return is_role_upgrade_force_crit(0); }), 0.25, 0.03);
    EXPECT_NEAR(shareOf([] { return is_partner_travel_succ(0, 0); }), 0.8, 0.03);
    EXPECT_NEAR(shareOf([] { return is_partner_travel_succ(16, 1); }), 0.05, 0.02);
    EXPECT_NEAR(shareOf([] { return is_partner_travel_succ(30, 3); }), 0.3, 0.03);
}

// These chances are exact, so a single draw that went the other way would fail the test.
TEST_F(Formulas, TravelIsCertainOrHopelessWhereTheTableSays) {
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(0, 3); }), 1.0);
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(7, 3); }), 1.0);
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(2, 2); }), 1.0);
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(9, 0); }), 0.0);
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(30, 0); }), 0.0);
    // 31 and 4 are one past the ranges used elsewhere. Clamping them would give the 0.3 of (30, 3)
    // and the certainty of (0, 3); instead they never succeed.
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(31, 3); }), 0.0);
    EXPECT_EQ(shareOf([] { return is_partner_travel_succ(0, 4); }), 0.0);
}

// Only n % 100 counts, with steps at 3, 6 and 10. The cases hold the first and last value of each
// step, and 100, 102 and 110 behave like 0, 2 and 10.
TEST(EquipmentTraining, AttributeCountLooksAtTheLastTwoDigits) {
    const std::vector<std::pair<unsigned, int>> cases{{0, 1},  {2, 1},  {3, 2},   {5, 2},   {6, 3},  {9, 3},
                                                      {10, 4}, {99, 4}, {100, 1}, {102, 1}, {110, 4}};
    for (const auto& [n, count] : cases) {
        EXPECT_EQ(get_equipment_train_attr_count(n), count) << n;
    }
}

// Each kind is a coefficient times a power of n % 100, cut toward zero. Kind 1 at 10 gives 125 x
// 16.596 = 2074.5, so 2074; kind 11 gives 2 x 7.9433 = 15.9, so 15. A remainder of 0 makes the
// whole product 0, and kinds 0 and 12 are outside the numbering.
TEST(EquipmentTraining, MaximumIsAPowerOfTheLastTwoDigits) {
    // At x = 1 every power is 1; at x = 10: 10^1.22 = 16.596, 10^1.15 = 14.125, 10^0.8 = 6.3096, 10^0.9 = 7.9433.
    const std::vector<std::tuple<unsigned, unsigned, int>> cases{
        {1, 1, 125}, {101, 1, 125}, {1, 2, 19},   {1, 4, 19},  {1, 3, 25},  {1, 5, 1},     {1, 6, 16},
        {1, 7, 4},   {1, 8, 6},     {1, 9, 16},   {1, 10, 16}, {1, 11, 2},  {10, 1, 2074}, {10, 3, 353},
        {10, 5, 17}, {10, 9, 100},  {10, 11, 15}, {0, 1, 0},   {100, 6, 0}, {10, 0, 0},    {10, 12, 0},
    };
    for (const auto& [n, type, maximum] : cases) {
        EXPECT_EQ(get_equipment_train_max_attr(n, type), maximum) << n << " " << type;
    }
}

// Silver is 505000 - 5000 x rank up to 50, 300000 - 1000 x rank up to 100, 210000 - 100 x rank
// below 2000, and 10000 from there on. The cases sit on the edges, where a band that is one rank
// off would show: rank 51 gives 249000, while the first band would give 250000.
TEST(ArenaPrize, FallsWithTheRankInFourBands) {
    const std::vector<std::tuple<unsigned, unsigned, unsigned>> cases{
        {0, 505000, 10000},  {50, 255000, 5000},  {51, 249000, 4950},
        {100, 200000, 2500}, {101, 199900, 3348}, // 3500 - 151.5, toward zero
        {1999, 10100, 501},  {2000, 10000, 500},  {90000, 10000, 500},
    };
    for (const auto& [rank, silver, innerForce] : cases) {
        // Both start at 1, which no case expects, so an output left unwritten would fail.
        unsigned gotSilver = 1;
        unsigned gotForce = 1;
        EXPECT_EQ(get_arena_rank_prize(rank, gotSilver, gotForce), 0);
        EXPECT_EQ(gotSilver, silver) << rank;
        EXPECT_EQ(gotForce, innerForce) << rank;
    }
}

// The result is weight(to) x value x rate / weight(from), cut toward zero, with weights 10, 20, 40
// and 60 for qualities 2 to 5. The other qualities have no weight and must give 0 on either side;
// as the source they would otherwise be a division by zero.
TEST(Inheritance, WeighsTheTwoQualities) {
    const std::vector<std::tuple<unsigned, unsigned, unsigned, unsigned>> cases{
        {5, 2, 7, 21},   // 60 x 7 x 0.5 / 10
        {2, 5, 7, 0},    // 10 x 7 x 0.5 / 60 = 0.58
        {3, 4, 100, 25}, // 20 x 100 x 0.5 / 40
        {4, 4, 9, 4},    // 4.5, toward zero
        // Qualities without a weight inherit nothing.
        {0, 4, 100, 0},
        {1, 4, 100, 0},
        {4, 0, 100, 0},
        {4, 1, 100, 0},
        {6, 4, 100, 0},
        {4, 6, 100, 0},
    };
    for (const auto& [to, from, value, inherited] : cases) {
        EXPECT_EQ(partnerInheritQualify(to, from, value, 0.5f), inherited) << to << " " << from;
    }
}

TEST(Prices, FollowTheirRules) {
    EXPECT_EQ(get_role_attr(7), 0);
    // 50 x 2 x 3 x 3 = 900: the first argument is the tier and the second the level, which is
    // squared.
    EXPECT_EQ(get_equipment_strengthen_cost(2, 3), 900U);
    EXPECT_EQ(get_partner_travel_cost(2, 3), 18000U);
    // The price starts at 25 and grows by 5 for each one counted: 25 + 3 x 5 = 40.
    EXPECT_EQ(cal_buy_hammer_cost_gold(0), 25U);
    EXPECT_EQ(cal_buy_hammer_cost_gold(3), 40U);
    // For kind 1000 the second argument matters, giving 10 at 1 and 50 at 3. The neighbouring
    // kinds 999 and 1001 both give 100.
    EXPECT_EQ(get_cooldown_time(1000, 3), 50);
    EXPECT_EQ(get_cooldown_time(1000, 1), 10);
    EXPECT_EQ(get_cooldown_time(999, 3), 100);
    EXPECT_EQ(get_cooldown_time(1001, 40), 100);

    // Prices exist for counts 3 to 9. A 0 at 2, 10 or 0 marks a count without a price, so a caller
    // has to check the range before treating it as a cost.
    const std::vector<std::pair<unsigned, unsigned>> land{{2, 0},       {3, 120000}, {4, 250000}, {8, 1620000},
                                                          {9, 2250000}, {10, 0},     {0, 0}};
    for (const auto& [count, price] : land) {
        EXPECT_EQ(get_expand_land_cost_yxb(count), price) << count;
    }
}

TEST(PartnerExchange, ListsTheNineteenCardsInOrder) {
    unsigned count = 0;
    const uint32_t* cards = get_exchange_partner_list(count);
    // A fatal check, because the lines below read up to index 18 through a bare pointer.
    ASSERT_EQ(count, 19U);
    // The order is part of the contract and is not ascending: 60020 comes before 60010.
    EXPECT_EQ(cards[0], 60020U);
    EXPECT_EQ(cards[1], 60010U);
    EXPECT_EQ(cards[2], 60030U);
    EXPECT_EQ(cards[18], 60190U);
}

TEST(EquipmentAttached, TakesTheFirstPairOfTheKindBeforeTheListEnds) {
    package_equipment_t piece;
    piece.attached = {{{kEquipAttrCrit, 7}, {kEquipAttrHp, 30}, {kEquipAttrCrit, 9}, {kEquipAttrNone, 0}}};
    // The first match wins: 7, neither the later 9 nor their sum of 16.
    EXPECT_EQ(get_equipment_attach_attr(&piece, kEquipAttrCrit), 7);
    EXPECT_EQ(get_equipment_attach_attr(&piece, kEquipAttrHp), 30);
    EXPECT_EQ(get_equipment_attach_attr(&piece, kEquipAttrOutAttack), 0);
    EXPECT_EQ(get_equipment_attach_attr(&piece, kEquipAttrNone), 0);

    // A kind 0 ends the list, whatever follows it.
    piece.attached = {{{kEquipAttrNone, 5}, {kEquipAttrHp, 30}, {kEquipAttrHp, 40}, {kEquipAttrHp, 50}}};
    EXPECT_EQ(get_equipment_attach_attr(&piece, kEquipAttrHp), 0);
    // All four places are filled and no kind 0 ends the list, so the search has to stop at the
    // array's end and still read the last pair.
    piece.attached = {{{kEquipAttrCrit, 1}, {kEquipAttrCrit, 2}, {kEquipAttrCrit, 3}, {kEquipAttrHp, 4}}};
    EXPECT_EQ(get_equipment_attach_attr(&piece, kEquipAttrHp), 4);
    EXPECT_EQ(get_equipment_attach_attr(nullptr, kEquipAttrHp), 0);
}

TEST(BattlePrizes, CountAnItemOverBothListsOfEveryRound) {
    std::vector<one_round_battle_prize_t> rounds(2);
    rounds[0].clear_rewards = {{20001, 2}, {1, 500}, {20001, 1}};
    rounds[0].battle_gains = {{20001, 4}};
    rounds[1].battle_gains = {{30002, 9}, {20001, 10}};
    // Round one gives 2 + 1 from its rewards and 4 from its gains, round two gives 10: 17 in all.
    // Entries with other ids, such as the 500 of id 1, are left out.
    EXPECT_EQ(getItemCount(&rounds, 20001), 17);
    EXPECT_EQ(getItemCount(&rounds, 30002), 9);
    EXPECT_EQ(getItemCount(&rounds, 40000), 0);
    // A missing list counts as an empty one.
    EXPECT_EQ(getItemCount(nullptr, 20001), 0);
}
