/*
 * Pins the bytes of the bag, equipment, growth and town messages against bodies laid out by hand.
 * Replies go through readFrom, which gives 1 when the body was read, and the fields are then
 * compared; requests are filled in and compared through written(). Distinct values stand in
 * neighbouring fields, so a swapped order shows up as a wrong number. Body lengths are checked
 * apart, through get_msg_len().
 */
#include "Network/Protocol/Messages/BagMessages.h"
#include "Network/Protocol/Messages/EquipmentMessages.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Network/Protocol/Messages/PositionMessages.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(BagMessages, TheBagListsItemsCardsMaterialsThenEquipment) {
    // Two words, then four lists, each led by a signed count. An item or card takes three words; a
    // piece of equipment takes 52 bytes, here two ids and 44 zeros.
    const Bytes bytes = Bytes()
                            .u32(12)
                            .u32(60)
                            .i32(1)
                            .u32(1)
                            .u32(10001)
                            .u32(3)
                            .i32(1)
                            .u32(2)
                            .u32(60049)
                            .u32(1)
                            .i32(-1)
                            .i32(1)
                            .u32(4001)
                            .u32(40001)
                            .zeros(44);
    cli_user_get_package_out bag;
    ASSERT_EQ(readFrom(bytes, bag), 1);
    EXPECT_EQ(bag.bag_used, 12u);
    EXPECT_EQ(bag.bag_capacity, 60u);
    EXPECT_THAT(bag.items, ElementsAre(package_item_t{1, 10001, 3}));
    EXPECT_THAT(bag.cards, ElementsAre(package_item_t{2, 60049, 1}));
    EXPECT_TRUE(bag.materials.empty()) << "a count of -1 is an empty list, and the next list follows";
    ASSERT_EQ(bag.equipment.size(), 1u);
    EXPECT_EQ(bag.equipment[0].unique_id, 4001u);
    // An empty bag still carries its two words and four counts: 8 + 16 = 24 bytes.
    EXPECT_EQ(cli_user_get_package_out().get_msg_len(), 24);
}

TEST(BagMessages, ItemUseAndExchangeResults) {
    cli_user_use_item_out used;
    // The item used comes first, then a count of 2 and two entries of three words each.
    ASSERT_EQ(readFrom(Bytes().u32(10020).i32(2).u32(0).u32(2).u32(50).u32(0).u32(10001).u32(1), used), 1);
    EXPECT_EQ(used.item_id, 10020u);
    EXPECT_THAT(used.results, ElementsAre(package_item_t{0, 2, 50}, package_item_t{0, 10001, 1}));

    cli_user_get_item_list_count_in ask;
    ask.item_ids = {10001, 10002};
    // The count isn't a field to set: it is written from the length of the list.
    EXPECT_EQ(written(ask), Bytes().i32(2).u32(10001).u32(10002));
}

TEST(BagMessages, RequestsPutTheirWordsInWireOrder) {
    cli_user_change_equipment_in change;
    change.mode = cli_user_change_equipment_in::kPutOn;
    change.role_id = 9001;
    change.unique_id = 4001;
    change.item_id = 40001;
    // kPutOn goes out as 1, ahead of the three ids.
    EXPECT_EQ(written(change), Bytes().u32(1).u32(9001).u32(4001).u32(40001));

    cli_user_upgrade_equipment_in upgrade;
    upgrade.unique_id = 4001;
    upgrade.item_id = 40001;
    upgrade.gold = 30;
    EXPECT_EQ(written(upgrade), Bytes().u32(30).u32(4001).u32(40001)) << "the gold goes first";

    cli_user_upgrade_nerve_in nerve;
    nerve.mode = cli_user_upgrade_nerve_in::kGold;
    nerve.target_level = 8;
    EXPECT_EQ(written(nerve), Bytes().u32(8).u32(2)) << "the level goes first";

    cli_user_action_in action;
    action.action = cli_user_action_in::kMove;
    action.town_map_id = 2;
    action.x = 1.5f;
    action.y = -2.0f;
    // kMove goes out as 5. The coordinates are raw 32-bit floats, low byte first: 1.5 is
    // 0x3FC00000, so its bytes run 00 00 C0 3F, and -2.0 is 0xC0000000.
    EXPECT_EQ(written(action), Bytes().u32(5).u32(2).raw({0, 0, 0xC0, 0x3F, 0, 0, 0, 0xC0}));

    EXPECT_EQ(written(cli_user_expand_package_in()), Bytes().u32(1)) << "the bag grows by one slot";
}

TEST(BagMessages, TrainingResultsAreSigned) {
    cli_user_train_base_attr_out trained;
    // Six signed changes follow the role id. Four bytes of FF must come back as -1; read unsigned
    // they would be 4294967295.
    ASSERT_EQ(readFrom(Bytes().u32(9001).i32(5).raw({0xFF, 0xFF, 0xFF, 0xFF}).i32(0).i32(2).i32(-3).i32(1), trained),
              1);
    EXPECT_EQ(trained.hp, 5);
    EXPECT_EQ(trained.outer_attack, -1);
    EXPECT_EQ(trained.inner_defence, -3);
    EXPECT_EQ(trained.force, 1);
}

TEST(BagMessages, WashedPieceAndTownPlayers) {
    cli_user_train_equipment_out washed;
    // The same 52-byte piece as in the bag. Its sixth and seventh words, 7 and 30, are an attached
    // pair: attachedValue(7) looks up the kind 7 and gives 30, not the value at index 7.
    ASSERT_EQ(readFrom(Bytes().u32(4001).u32(40001).u32(2).u32(0).u32(0).u32(7).u32(30).zeros(24), washed), 1);
    EXPECT_EQ(washed.equipment.attachedValue(7), 30u);
    EXPECT_EQ(washed.get_msg_len(), 52);

    cli_user_action_out town;
    // A player takes 56 bytes: four words, a name field of 32 bytes whatever its length, and 8
    // more. A name field of another width would shift every player after the first.
    const Bytes player = Bytes().u32(9002).u32(3).u32(0).u32(2).text("abc", 32).zeros(8);
    ASSERT_EQ(readFrom(Bytes().u32(2).u32(5).i32(1).then(player), town), 1);
    ASSERT_EQ(town.players.size(), 1u);
    EXPECT_EQ(town.players[0].unit_id, 3u);
    EXPECT_EQ(town.players[0].vip_level, 2u);
}

TEST(BagMessages, AnAdjustedBagCarriesPiecesOnlyForKindFour) {
    cli_user_adjust_package_out pieces;
    // The leading word picks the layout of the entries and the list they land in, so it has to be
    // read before the count. Kind 4 brings pieces of 52 bytes and leaves items empty.
    ASSERT_EQ(readFrom(Bytes().u32(4).i32(1).u32(4001).u32(40001).zeros(44), pieces), 1);
    ASSERT_EQ(pieces.equipment.size(), 1u);
    EXPECT_EQ(pieces.equipment[0].item_id, 40001u);
    EXPECT_TRUE(pieces.items.empty());

    cli_user_adjust_package_out items;
    uint32_t unread = 0;
    // The body is 8 + 12 = 20 bytes. Reading its entry as a 52-byte piece would run past the end,
    // so the kind decides success as well as the target list. The same bytes must come out when
    // the message is written again.
    ASSERT_EQ(readFrom(Bytes().u32(1).i32(1).u32(5).u32(10001).u32(2), items, &unread), 1);
    EXPECT_EQ(unread, 0u) << "a kind other than 4 reads 12-byte entries";
    EXPECT_THAT(items.items, ElementsAre(package_item_t{5, 10001, 2}));
    EXPECT_EQ(written(items), Bytes().u32(1).i32(1).u32(5).u32(10001).u32(2));
}

// The catalogue gives these bodies a fixed size.
TEST(BagMessages, FixedBodiesHaveTheirCatalogueSizes) {
    // Sizes are in bytes and come from messages nobody filled in. They agree with the bodies
    // above: the training reply is an id and six changes, 7 * 4 = 28, and the action request is
    // two words and two floats, 16.
    const std::vector<std::pair<int, int>> sizes = {
        {cli_user_use_item_in().get_msg_len(), 8},
        {cli_user_swap_in().get_msg_len(), 4},
        {cli_user_buy_item_in().get_msg_len(), 8},
        {cli_user_buy_item_out().get_msg_len(), 4},
        {cli_user_expand_package_out().get_msg_len(), 4},
        {cli_user_sell_item_in().get_msg_len(), 12},
        {cli_user_sell_item_out().get_msg_len(), 16},
        {cli_user_train_equipment_in().get_msg_len(), 12},
        {cli_user_change_equipment_in().get_msg_len(), 16},
        {cli_user_change_equipment_out().get_msg_len(), 24},
        {cli_user_strengthen_equipment_in().get_msg_len(), 8},
        {cli_user_strengthen_equipment_out().get_msg_len(), 12},
        {cli_user_upgrade_equipment_in().get_msg_len(), 12},
        {cli_user_upgrade_equipment_out().get_msg_len(), 16},
        {cli_user_inlay_equipment_in().get_msg_len(), 8},
        {cli_user_inlay_equipment_out().get_msg_len(), 4},
        {cli_user_train_base_attr_in().get_msg_len(), 8},
        {cli_user_train_base_attr_out().get_msg_len(), 28},
        {cli_user_get_skill_in().get_msg_len(), 4},
        {cli_user_upgrade_skill_in().get_msg_len(), 8},
        {cli_user_upgrade_skill_out().get_msg_len(), 16},
        {cli_user_change_skill_in().get_msg_len(), 8},
        {cli_user_change_skill_out().get_msg_len(), 12},
        {cli_user_wear_equipment_in().get_msg_len(), 4},
        {cli_user_upgrade_force_in().get_msg_len(), 8},
        {cli_user_upgrade_force_out().get_msg_len(), 20},
        {cli_user_upgrade_nerve_in().get_msg_len(), 8},
        {cli_user_upgrade_nerve_out().get_msg_len(), 24},
        {cli_user_get_cooldown_in().get_msg_len(), 4},
        {cli_user_get_cooldown_out().get_msg_len(), 12},
        {cli_user_clear_cooldown_in().get_msg_len(), 8},
        {cli_user_get_daily_event_in().get_msg_len(), 4},
        {cli_user_get_daily_event_out().get_msg_len(), 8},
        {cli_user_action_in().get_msg_len(), 16},
    };
    // EXPECT lets the loop go on, so one run names each wrong entry by its index.
    for (size_t index = 0; index < sizes.size(); ++index) {
        EXPECT_EQ(sizes[index].first, sizes[index].second) << "entry " << index;
    }
}

} // namespace
