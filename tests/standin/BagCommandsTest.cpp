/*
 * Sends bag commands for a newly entered role and checks both the reply and what the server holds
 * afterwards. Set-up usually goes through a purchase (507), which must succeed before keyOf can
 * find the stack to use (503) or sell (510). Counts are read back with 502 and attributes with
 * 600, so a refusal is also checked for having changed nothing. The full-bag test fills the bag
 * through the save store instead.
 */
#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

namespace {

// Items of the sample tables that the rules below are about.
constexpr uint32_t kEnergyPill = 10001;
constexpr uint32_t kOre = 20001;
constexpr uint32_t kStone = 30001;
// Turns ten ore into a strengthening stone.
constexpr uint32_t kOreExchange = 1103;
// Gives silver, experience and pills for nothing: a task reward.
constexpr uint32_t kRewardExchange = 1101;

class BagCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("trader", "商");
    }

    // The leading 1 is the number of ids asked for. The reply repeats that number and follows it
    // with id and count, so the count is at byte 8. An item the role lacks still gets its pair,
    // with count 0.
    uint32_t countOf(uint32_t itemId) {
        const GameClient::Frame reply = request(502, {1, itemId});
        EXPECT_EQ(wordAt(reply.body, 0), 1u);
        EXPECT_EQ(wordAt(reply.body, 4), itemId);
        return wordAt(reply.body, 8);
    }
};

TEST_F(BagCommandsTest, UsingAPillTakesItAndGrantsWhatItsRowSays) {
    const item* pill = GameData::getItem(kEnergyPill);
    ASSERT_TRUE(pill);
    ASSERT_EQ(pill->item_type, 1) << "an energy pill";
    ASSERT_EQ(request(507, {kEnergyPill, 2}).head.ret, 0u);
    EXPECT_EQ(countOf(kEnergyPill), 2u);

    const uint32_t key = keyOf(kEnergyPill);
    // The request names the stack by key and the item by id, and both must agree. The reply holds
    // the item id, the number of rewards, then the reward, with its type at byte 12 and its amount
    // at byte 16.
    const GameClient::Frame used = request(503, {key, kEnergyPill});
    ASSERT_EQ(used.head.ret, 0u);
    EXPECT_EQ(wordAt(used.body, 0), kEnergyPill);
    ASSERT_EQ(wordAt(used.body, 4), 1u);
    EXPECT_EQ(wordAt(used.body, 12), 5u) << "reward type energy";
    EXPECT_EQ(wordAt(used.body, 16), static_cast<uint32_t>(pill->effect));
    EXPECT_EQ(countOf(kEnergyPill), 1u);
    EXPECT_EQ(wordAt(request(600, {}).body, 20), Roles::kStartEnergy + pill->effect);

    // A key that holds another item, or nothing, uses nothing.
    EXPECT_EQ(request(503, {key, kOre}).head.ret, 10009u);
    EXPECT_EQ(request(503, {key + 50, kEnergyPill}).head.ret, 10009u);
    EXPECT_EQ(countOf(kEnergyPill), 1u);
}

TEST_F(BagCommandsTest, AnExchangeTakesItsCostsOrNothing) {
    // With no ore in the bag, a known exchange fails for its missing costs (10025). The reward
    // exchange gets the same answer as the id 999999 (10009), so a client cannot collect a task
    // reward through this command.
    EXPECT_EQ(request(506, {kOreExchange}).head.ret, 10025u);
    EXPECT_EQ(request(506, {kRewardExchange}).head.ret, 10009u);
    EXPECT_EQ(request(506, {999999}).head.ret, 10009u);

    ASSERT_EQ(request(507, {kOre, 10}).head.ret, 0u);
    const GameClient::Frame swapped = request(506, {kOreExchange});
    ASSERT_EQ(swapped.head.ret, 0u);
    EXPECT_EQ(wordAt(swapped.body, 0), kOreExchange);
    ASSERT_EQ(wordAt(swapped.body, 4), 1u);
    EXPECT_EQ(wordAt(swapped.body, 12), kStone);
    EXPECT_EQ(countOf(kOre), 0u);
    EXPECT_EQ(countOf(kStone), 1u);
}

TEST_F(BagCommandsTest, SellingMoreThanTheStackHoldsOrWhatIsNotThereIsRefused) {
    ASSERT_EQ(request(507, {kOre, 4}).head.ret, 0u);
    const uint32_t key = keyOf(kOre);
    EXPECT_EQ(request(510, {key, kOre, 5}).head.ret, 10025u);
    EXPECT_EQ(request(510, {key, kEnergyPill, 1}).head.ret, 10009u);
    EXPECT_EQ(request(510, {key, kOre, 0}).head.ret, 10009u);
    EXPECT_EQ(countOf(kOre), 4u);
    EXPECT_EQ(request(510, {key, kOre, 4}).head.ret, 0u);
    EXPECT_EQ(countOf(kOre), 0u);
    EXPECT_EQ(wordAt(request(600, {}).body, 28), 0u) << "no place used";
}

TEST_F(BagCommandsTest, AFullBagTakesNoMoreAndChargesNothing) {
    // Every place holds a piece of equipment, one each.
    constexpr uint32_t kBlade = 40001;
    ASSERT_TRUE(GameData::getItem(kBlade));
    ASSERT_TRUE(saves->roles.addToBag(roleId, kBlade, Roles::kStartBagCapacity, Roles::kStartBagCapacity));
    // The blades already fill the capacity passed in, so one more finds no place.
    EXPECT_FALSE(saves->roles.addToBag(roleId, kBlade, 1, Roles::kStartBagCapacity));

    EXPECT_EQ(request(507, {kEnergyPill, 1}).head.ret, 10016u);
    EXPECT_EQ(countOf(kEnergyPill), 0u);
    const GameClient::Frame attributes = request(600, {});
    EXPECT_EQ(wordAt(attributes.body, 0), Roles::kStartSilver);
    EXPECT_EQ(wordAt(attributes.body, 28), Roles::kStartBagCapacity);
}

} // namespace

namespace {

TEST_F(BagCommandsTest, OnlyWhatTheNpcShopOffersIsSoldAndAtItsTablePrice) {
    // Priced in the item table, but in no row of the NPC shop.
    constexpr uint32_t kUnlisted = 40002;
    // A positive price shows that the refusal below comes from the shop's list and not from a
    // missing price.
    ASSERT_GT(GameData::getItem(kUnlisted)->price_buy, 0);
    EXPECT_EQ(request(507, {kUnlisted, 1}).head.ret, 10009u);
    EXPECT_EQ(countOf(kUnlisted), 0u);

    const GameClient::Frame bought = request(507, {kOre, 5});
    ASSERT_EQ(bought.head.ret, 0u);
    EXPECT_EQ(wordAt(bought.body, 0), 5u * static_cast<uint32_t>(GameData::getItem(kOre)->price_buy));
    EXPECT_EQ(wordAt(request(600, {}).body, 0), Roles::kStartSilver - wordAt(bought.body, 0));
}

} // namespace
