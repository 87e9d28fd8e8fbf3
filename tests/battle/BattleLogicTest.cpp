/*
 * Checks unit action changes against two hand-written tables, one of permitted changes and one of
 * automatic followers. They answer separate questions, so a follower need not be a permitted
 * change: 6 may change only to 5 yet is followed by 1, and 9 is followed by 4, which its row does
 * not list.
 */
#include "BattleScene/BattleLogic.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The allowed changes of a unit's action, as the rules list them.
const std::map<int, std::set<int>> kAllowed{
    {1, {2, 3, 10, 13, 16, 17, 20, 22}},
    {2, {1, 3, 4, 10, 13, 16, 17, 20, 22}},
    {3, {4, 16, 17, 20}},
    {4, {5, 7, 16, 17, 20}},
    {5, {1, 10, 16, 17, 20, 22}},
    {6, {5}},
    {7, {8, 16, 17, 20}},
    {8, {9, 16, 17, 20}},
    {9, {5, 16, 17, 20}},
    {10, {11, 16, 17, 20}},
    {11, {12, 13, 16, 17, 20}},
    {12, {1, 6, 10, 13, 16, 17, 20, 22}},
    {13, {14, 16, 17, 20}},
    {14, {15, 16, 17, 20}},
    {15, {1, 6, 13, 16, 17, 20, 22}},
    {16, {1, 13, 16, 17, 20}},
    {17, {16, 18, 20}},
    {18, {19, 20}},
    {19, {1, 22}},
    {22, {1}},
};

// The range runs past both ends of the table, so codes without a row, such as 0, 20 and 21, must
// refuse every target. Among the listed actions only 16 may change to itself.
TEST(BattleLogic, allowsExactlyTheListedChanges) {
    for (int from = -1; from <= 24; ++from) {
        for (int to = -1; to <= 24; ++to) {
            const auto row = kAllowed.find(from);
            const bool expected = row != kAllowed.end() && row->second.contains(to);
            EXPECT_EQ(BattleLogic::canChangeUnitAction(from, to), expected) << from << " -> " << to;
        }
    }
}

TEST(BattleLogic, freezeAndTheGapAllowNothingAndAirFallOnlyLands) {
    for (int to = 0; to <= 22; ++to) {
        EXPECT_FALSE(BattleLogic::canChangeUnitAction(kRoleActionFreeze, to));
        EXPECT_FALSE(BattleLogic::canChangeUnitAction(21, to));
        EXPECT_EQ(BattleLogic::canChangeUnitAction(kRoleActionAirFall, to), to == kRoleActionLand);
    }
}

TEST(BattleLogic, eachActionHasItsNaturalFollower) {
    const std::map<int, int> followers{{3, 4},  {4, 5},   {5, 1},   {6, 1},   {7, 8},   {8, 9},
                                       {9, 4},  {10, 11}, {11, 12}, {12, 1},  {13, 14}, {14, 15},
                                       {15, 1}, {16, 1},  {17, 18}, {18, 19}, {19, 1},  {22, 1}};
    for (const auto& [action, next] : followers) {
        EXPECT_EQ(BattleLogic::autoChangeUnitAction(action), next) << action;
    }
    // A code without a follower, below or above the listed ones, falls back to standby.
    EXPECT_EQ(BattleLogic::autoChangeUnitAction(0), kRoleActionStandby);
    EXPECT_EQ(BattleLogic::autoChangeUnitAction(99), kRoleActionStandby);
}

} // namespace
