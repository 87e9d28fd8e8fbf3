/*
 * Puts equipment on through the wear command and checks where each piece ends up, in the reply and
 * in the save. Pieces are given directly to the bag, then worn by item id, while the checks follow
 * single pieces by unique id. The refusals are run as a table of bodies and expected codes, after
 * which no piece may have moved.
 */
#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kBlade = 40001;
constexpr uint32_t kIronBlade = 40002;
constexpr uint32_t kCloth = 40101;
constexpr uint32_t kStone = 30001;
constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kTooFew = 10025;
// The worn piece of the reply: its unique id, then its item id.
constexpr size_t kUniqueIdAt = 0;
constexpr size_t kItemIdAt = 4;

/// A new role of the blade's profession, at level 1.
class WearCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("wearer", "试衣");
    }

    uint32_t give(uint32_t itemId) {
        EXPECT_TRUE(saves->roles.addToBag(roleId, itemId, 1, 60));
        // Takes the last entry as the piece just added, so it suits equipment only; the stone
        // below goes in through addToBag instead.
        return saves->roles.equipment(roleId).back().key;
    }
    uint32_t slotOf(uint32_t uniqueId) {
        // 0 means the piece is in the bag, any other number is the slot it is worn in. The piece
        // must exist, as the row is read without a check.
        return saves->database.first("SELECT worn FROM equipment WHERE unique_id = ?", {uniqueId})->word(0);
    }
};

TEST_F(WearCommandsTest, ThePieceOfTheItemGoesIntoItsSlotAndTheOneWornThereBackToTheBag) {
    const uint32_t blade = give(kBlade);
    const uint32_t cloth = give(kCloth);
    const GameClient::Frame worn = request(cmd::EQUIPMENT_WEAR, {kBlade});
    ASSERT_EQ(worn.head.ret, 0u);
    EXPECT_EQ(wordAt(worn.body, kUniqueIdAt), blade);
    EXPECT_EQ(wordAt(worn.body, kItemIdAt), kBlade);
    EXPECT_EQ(slotOf(blade), 1u);
    // A worn piece takes no bag space, so only the cloth is counted.
    EXPECT_EQ(saves->roles.bagUsed(roleId), 1u);

    // The robe takes the second slot and leaves the blade on.
    ASSERT_EQ(request(cmd::EQUIPMENT_WEAR, {kCloth}).head.ret, 0u);
    EXPECT_EQ(slotOf(cloth), 2u);
    EXPECT_EQ(slotOf(blade), 1u);

    // A second blade replaces the first, which is back in the bag.
    const uint32_t second = give(kBlade);
    // The request names the item, not the piece. With one blade worn and one in the bag, the one
    // in the bag is chosen.
    const GameClient::Frame replaced = request(cmd::EQUIPMENT_WEAR, {kBlade});
    ASSERT_EQ(replaced.head.ret, 0u);
    EXPECT_EQ(wordAt(replaced.body, kUniqueIdAt), second);
    EXPECT_EQ(slotOf(second), 1u);
    EXPECT_EQ(slotOf(blade), 0u);
    // The cloth and the second blade are worn, which leaves the first blade as the one piece in
    // the bag.
    EXPECT_EQ(saves->roles.bagUsed(roleId), 1u);
}

TEST_F(WearCommandsTest, WhatTheHeroCannotWearIsRefusedAndNothingChanges) {
    const uint32_t blade = give(kBlade);
    give(kIronBlade);
    ASSERT_TRUE(saves->roles.addToBag(roleId, kStone, 1, 60));
    struct Case {
        const char* what;
        std::vector<uint32_t> body;
        uint32_t code;
    };
    const Case cases[] = {
        {"a piece the bag lacks", {kCloth}, kTooFew},
        {"a piece above the hero's level", {kIronBlade}, kBadRequest},
        {"an item that is no equipment", {kStone}, kBadData},
        {"an unknown item", {99999}, kBadData},
        {"a body without the item", {}, kBadRequest},
    };
    for (const Case& c : cases) {
        // The text of the case is printed on failure, since the loop shares one line for all of
        // them.
        EXPECT_EQ(request(cmd::EQUIPMENT_WEAR, c.body).head.ret, c.code) << c.what;
    }
    // The blade is of the first profession only.
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET profession = 2 WHERE id = ?", {roleId}));
    // The hero owns this blade and has the level for it, so only the changed profession can refuse
    // it.
    EXPECT_EQ(request(cmd::EQUIPMENT_WEAR, {kBlade}).head.ret, kBadRequest);
    EXPECT_EQ(slotOf(blade), 0u);
    for (const Roles::Entry& entry : saves->roles.equipment(roleId)) {
        EXPECT_EQ(entry.worn, 0u) << entry.itemId;
    }
}

} // namespace
