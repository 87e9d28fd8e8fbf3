/*
 * Checks that starting a battle on a floor needs both the hero's level and a key from the bag.
 * Each test sets level and keys in the save, sends the request, and then counts the keys left
 * through the item count command.
 */
#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint16_t kBattleStart = 547;
constexpr uint16_t kItemCounts = 502;
constexpr uint32_t kFirstFloor = 3;
constexpr uint32_t kFirstKey = 10013;

class SkillMissionCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("pavilion", "藏经");
    }
    // The level is set through experience, using the table's amount for that level.
    void reach(int level) {
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        role->exp = GameData::getLVExp(level);
        ASSERT_TRUE(saves->roles.save(*role));
    }
    uint32_t keys(uint32_t key) {
        // Asks for one item, and reads how many are held from the third word of the reply.
        const GameClient::Frame reply = request(kItemCounts, {1, key});
        return wordAt(reply.body, 8);
    }
};

TEST_F(SkillMissionCommandsTest, AFloorTakesOneOfItsKeysAndIsRefusedWithoutOne) {
    const MissionConf_t* floor = GameData::getBattleMission(kFirstFloor);
    ASSERT_NE(floor, nullptr);
    reach(floor->enterLevel);
    // The level already suffices, so this refusal is due to the missing key.
    EXPECT_EQ(request(kBattleStart, {kFirstFloor}).head.ret, 10025u);
    ASSERT_TRUE(saves->roles.addToBag(roleId, kFirstKey, 2, Roles::kStartBagCapacity));
    // Another floor's key does not open this one.
    EXPECT_NE(request(kBattleStart, {kFirstFloor + 1}).head.ret, 0u);
    ASSERT_EQ(request(kBattleStart, {kFirstFloor}).head.ret, 0u);
    EXPECT_EQ(keys(kFirstKey), 1u);
}

TEST_F(SkillMissionCommandsTest, AFloorAboveTheHerosLevelIsRefusedAndKeepsItsKey) {
    const MissionConf_t* floor = GameData::getBattleMission(kFirstFloor);
    ASSERT_NE(floor, nullptr);
    // One level short with the key in the bag, so only the level can refuse.
    reach(floor->enterLevel - 1);
    ASSERT_TRUE(saves->roles.addToBag(roleId, kFirstKey, 1, Roles::kStartBagCapacity));
    EXPECT_EQ(request(kBattleStart, {kFirstFloor}).head.ret, 10011u);
    EXPECT_EQ(keys(kFirstKey), 1u);
}

} // namespace
