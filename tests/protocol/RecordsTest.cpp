/*
 * Checks how the protocol's records turn into bytes and back, against byte strings laid out by
 * hand. Fixed records go through readRecord and writeRecord, which wrap the field readers and
 * writers and check their result codes; the mail is read and written as a message with readFrom
 * and written. Where a test writes a record back and compares it with its input, the comparison
 * also covers fields that have no expectation of their own. Lengths are checked separately, so a
 * changed field shows up both as a wrong size and as a wrong value.
 */
#include "Network/Protocol/Records.h"
#include "tests/protocol/Bytes.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Reads one record and expects the given result code, 1 for success. The checks are EXPECT because
// a function that returns a value cannot use ASSERT, so the record comes back even after a failed
// read.
template <class T>
T readRecord(const Bytes& bytes, int expected = 1) {
    T record;
    byte_array_t reader(bytes.data(), bytes.size());
    EXPECT_EQ(readFields(reader, record), expected);
    // A successful read must use up every byte, which catches a record shorter than its layout.
    // After a refused read the position is not checked.
    if (expected == 1) {
        EXPECT_EQ(reader.get_pos(), bytes.size());
    }
    return record;
}

template <class T>
Bytes writeRecord(const T& record) {
    byte_array_t writer;
    EXPECT_EQ(writeFields(writer, record), 1);
    return contentsOf(writer);
}

// The sums can be followed from the builders below: a piece of equipment is five words and four
// attributes of 8 bytes, 20 + 32 = 52.
TEST(Records, FixedRecordsHaveTheirWireLengths) {
    EXPECT_EQ(wireLength(item_unit_t()), 8u);
    EXPECT_EQ(wireLength(package_item_t()), 12u);
    EXPECT_EQ(wireLength(equipment_attach_attr_t()), 8u);
    EXPECT_EQ(wireLength(package_equipment_t()), 52u);
    // With natural alignment the experience would start at byte 8 instead of 4, and the record
    // would take 488 bytes.
    EXPECT_EQ(wireLength(partner_info_t()), 484u) << "the wire has no gap before the 64-bit experience";
    EXPECT_EQ(wireLength(task_info_t()), 8u);
    EXPECT_EQ(wireLength(award_task_info_t()), 8u);
    EXPECT_EQ(wireLength(item_used_t()), 8u);
    EXPECT_EQ(wireLength(user_skill_t()), 12u);
    EXPECT_EQ(wireLength(user_mission_t()), 12u);
    EXPECT_EQ(wireLength(user_boss_mission_t()), 12u);
    EXPECT_EQ(wireLength(villa_land_info_t()), 12u);
    EXPECT_EQ(wireLength(sell_item_t()), 16u);
    EXPECT_EQ(wireLength(rank_info_t()), 52u);
    EXPECT_EQ(wireLength(user_arena_rank_info_t()), 52u);
    EXPECT_EQ(wireLength(user_arena_file_info_t()), 52u);
    EXPECT_EQ(wireLength(user_pos_info_t()), 56u);
    EXPECT_EQ(wireLength(kill_monster_info_t()), 4u);
    EXPECT_EQ(wireLength(partner_skill_t()), 16u);
    // A 4-byte word and a text block of 255 bytes, with no padding up to a multiple of four.
    EXPECT_EQ(wireLength(offline_msg_t()), 259u);
}

// Each list adds its element size times its count to a fixed part that already includes the count
// words. The battle has one reward and two drops, so 12 + 8 * 3 = 36 bytes.
TEST(Records, VariableRecordsCountTheirElements) {
    auto_battle_t battle;
    battle.clear_rewards = {{1, 2}};
    battle.drops = {{3, 4}, {5, 6}};
    EXPECT_EQ(wireLength(battle), 12u + 8 * 3);
    one_round_battle_prize_t round;
    round.battle_gains = {{1, 1}};
    EXPECT_EQ(wireLength(round), 12u + 8);
    gift_box_t box;
    box.contents = {{1, 1}, {2, 2}};
    EXPECT_EQ(wireLength(box), 76u + 16);
    shop_item_info_t good;
    good.contents = {{1, 1}};
    EXPECT_EQ(wireLength(good), 100u + 8);
    friend_info_t friendInfo;
    friendInfo.offline_messages.resize(2);
    EXPECT_EQ(wireLength(friendInfo), 56u + 2 * 259);
}

// One piece in 52 bytes: five words, the attributes {1, 100} and {2, 20}, and 16 zero bytes for
// the two empty slots.
Bytes equipmentBytes(uint32_t uniqueId) {
    return Bytes().u32(uniqueId).u32(40001).u32(3).u32(7).u32(8).u32(1).u32(100).u32(2).u32(20).zeros(16);
}

TEST(Records, AnEquipmentPieceCountsItsAttributesUpToTheFirstEmptyKind) {
    const auto piece = readRecord<package_equipment_t>(equipmentBytes(501));
    EXPECT_EQ(piece.unique_id, 501u);
    EXPECT_EQ(piece.item_id, 40001u);
    EXPECT_EQ(piece.level, 3u);
    EXPECT_EQ(piece.spare_a, 7u);
    EXPECT_EQ(piece.spare_b, 8u);
    EXPECT_THAT(piece.attachedAttributes(),
                ElementsAre(equipment_attach_attr_t{1, 100}, equipment_attach_attr_t{2, 20}));
    EXPECT_EQ(piece.attachedValue(2), 20u);

    // A kind of 0 in the first slot ends the list at once, so the filled slots behind it do not
    // count and looking up kind 1 gives 0, not 50.
    package_equipment_t hidden;
    hidden.attached = {{{0, 0}, {1, 50}, {2, 60}, {3, 70}}};
    EXPECT_TRUE(hidden.attachedAttributes().empty());
    EXPECT_EQ(hidden.attachedValue(1), 0u);
}

// Builds the 484 bytes of a partner: 11 words (44), eight pieces of equipment (416) and six signed
// stats (24).
Bytes partnerBytes(uint32_t position) {
    Bytes bytes;
    bytes.u32(2001)
        .u32(0x10)
        .u32(0x1) // experience 0x1_0000_0010, low word first
        .u32(12)  // level
        .u32(5)   // inheritance flags
        .u32(80)  // aptitude
        .u32(position)
        .u32(31)
        .u32(4501)
        .u32(900)
        .u32(2001); // equipped skill
    bytes.then(equipmentBytes(601));
    // The empty places still take their 52 bytes each; without them the stats would be read from
    // the wrong offset.
    bytes.zeros(7 * 52);
    bytes.i32(100).i32(-1).i32(3).i32(4).i32(5).i32(6);
    return bytes;
}

TEST(Records, APartnerIsReadFromItsPackedLayout) {
    const Bytes bytes = partnerBytes(2);
    // Stops here if the builder itself is off, since every later expectation depends on its
    // offsets.
    ASSERT_EQ(bytes.size(), 484u);
    const auto partner = readRecord<partner_info_t>(bytes);
    EXPECT_EQ(partner.partner_id, 2001u);
    EXPECT_EQ(partner.exp, 0x100000010u);
    EXPECT_EQ(partner.level, 12u);
    EXPECT_EQ(partner.inherit_flags, 5u);
    EXPECT_EQ(partner.aptitude, 80u);
    EXPECT_EQ(partner.position, 2u);
    EXPECT_EQ(partner.skill, (partner_skill_t{31, 4501, 900, 2001}));
    EXPECT_EQ(partner.equipment[0].unique_id, 601u);
    EXPECT_EQ(partner.equipment[1].unique_id, 0u);
    EXPECT_EQ(partner.hp, 100);
    // The -1 shows that the stats keep their sign.
    EXPECT_EQ(partner.outer_attack, -1);
    EXPECT_EQ(partner.force, 6);
    EXPECT_TRUE(partner.inBattle());
    EXPECT_EQ(writeRecord(partner), bytes);
}

// Tries both sides of each limit: 1 and 6 are the ends of the battle positions, 0 and 7 lie just
// outside them.
TEST(Records, PositionZeroIsTheReserve) {
    for (const uint32_t position : {0u, 7u}) {
        EXPECT_FALSE(readRecord<partner_info_t>(partnerBytes(position)).inBattle()) << position;
    }
    for (const uint32_t position : {1u, 6u}) {
        EXPECT_TRUE(readRecord<partner_info_t>(partnerBytes(position)).inBattle()) << position;
    }
}

// Both records fill 8 bytes: the task with a word and four single bytes, the bounty with three
// 16-bit numbers and two bytes.
TEST(Records, TaskRecordsPackTheirSmallFields) {
    const auto task = readRecord<task_info_t>(Bytes().u32(701).u8(9).u8(1).u8(3).u8(5));
    EXPECT_EQ(task, (task_info_t{701, 9, 1, 3, 5}));
    const auto bounty = readRecord<award_task_info_t>(Bytes().u16(31).u16(2).u16(10).u8(4).u8(1));
    EXPECT_EQ(bounty, (award_task_info_t{31, 2, 10, 4, 1}));
    // Spelled out byte by byte to fix the byte order: 31 as a 16-bit number is 31, 0, low byte
    // first.
    EXPECT_EQ(writeRecord(bounty), Bytes({31, 0, 2, 0, 10, 0, 4, 1}));
}

TEST(Records, TownPlayersCarryUnitBeforeVipLevel) {
    // The 77 lies between the unit and the VIP level, so a level read one word early would give 77
    // instead of 5. The raw bytes are the floats 0x43480000 (200) and 0x41200000 (10), low byte
    // first.
    const Bytes bytes =
        Bytes().u32(9001).u32(3).u32(77).u32(5).text("侠客", 32).raw({0, 0, 0x48, 0x43, 0, 0, 0x20, 0x41});
    const auto player = readRecord<user_pos_info_t>(bytes);
    EXPECT_EQ(player.user_id, 9001u);
    EXPECT_EQ(player.unit_id, 3u);
    EXPECT_EQ(player.vip_level, 5u);
    EXPECT_EQ(player.nick.view(), "侠客");
    EXPECT_EQ(player.x, 200.0f);
    EXPECT_EQ(player.y, 10.0f);
}

// The role type 2 and the level 40 differ, so swapping the two fields fails the test.
TEST(Records, ArenaRowsCarryRoleTypeThirdAndLevelFifth) {
    const auto row =
        readRecord<user_arena_rank_info_t>(Bytes().u32(1).u32(9001).u32(2).text("abc", 32).u32(40).u32(12345));
    EXPECT_EQ(row.rank, 1u);
    EXPECT_EQ(row.user_id, 9001u);
    EXPECT_EQ(row.role_type, 2u);
    EXPECT_EQ(row.nick.view(), "abc");
    EXPECT_EQ(row.level, 40u);
    EXPECT_EQ(row.fight_power, 12345u);
}

// The counts 1 and 2 come before the stage, and the three items then follow without a break: the
// first is the clear reward, the other two are drops. An item with kind 0 is kept here, unlike an
// equipment attribute with kind 0.
TEST(Records, AnAutomaticBattleRoundPutsBothCountsFirst) {
    const Bytes bytes = Bytes().u32(1).u32(2).u32(3005).u32(0).u32(500).u32(10001).u32(2).u32(1).u32(30);
    const auto round = readRecord<auto_battle_t>(bytes);
    EXPECT_EQ(round.stage_id, 3005u);
    EXPECT_THAT(round.clear_rewards, ElementsAre(item_unit_t{0, 500}));
    EXPECT_THAT(round.drops, ElementsAre(item_unit_t{10001, 2}, item_unit_t{1, 30}));
    EXPECT_EQ(writeRecord(round), bytes);

    // The first count claims 0xFFFFFFFF items while only 8 bytes follow the stage, so the read
    // must return 0.
    readRecord<auto_battle_t>(Bytes().u32(0xFFFFFFFF).u32(0).u32(1).u32(0).u32(1), 0);
}

// With nothing in it a mail is eight words: four leading fields, three text lengths and the
// attachment count.
TEST(Records, AnEmptyMailIsThirtyTwoBytes) {
    const Bytes empty = Bytes().u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    EXPECT_EQ(written(mail_info_t()), empty);
    EXPECT_EQ(mail_info_t().get_msg_len(), 32);
}

TEST(Records, AMailReadsItsCountedTextsWithinTheirBuffers) {
    const Bytes bytes = Bytes()
                            .u32(12)
                            .u32(0)
                            .u32(1700000000)
                            .u32(mail_info_t::kRead)
                            .u32(2)
                            .raw({'G', 'M'})
                            .u32(3)
                            .raw({'h', 'e', 'y'})
                            .u32(0)
                            .u32(1)
                            .u32(2)
                            .u32(50);
    mail_info_t mail;
    ASSERT_EQ(readFrom(bytes, mail), 1);
    EXPECT_EQ(mail.mail_id, 12u);
    EXPECT_EQ(mail.send_time, 1700000000u);
    EXPECT_EQ(mail.sender.view(), "GM");
    EXPECT_EQ(mail.title.view(), "hey");
    EXPECT_TRUE(mail.content.empty());
    EXPECT_THAT(mail.attachments, ElementsAre(item_unit_t{2, 50}));
    EXPECT_EQ(written(mail), bytes);
    // The 32 fixed bytes, then "GM" and "hey" (2 + 3) and one attachment of 8 bytes: 45 in all.
    EXPECT_EQ(mail.get_msg_len(), 32 + 5 + 8);

    // All 256 bytes of the content and the attachment count are present, so the read is refused
    // for the buffer's limit and not for missing data.
    Bytes longContent = Bytes().u32(1).u32(0).u32(0).u32(0).u32(0).u32(0).u32(256);
    longContent.zeros(256).u32(0);
    mail_info_t refused;
    EXPECT_EQ(readFrom(longContent, refused), 0) << "a content of 256 bytes does not fit its 255";
}

// The text takes the whole block and leaves no room for a terminating zero, so its length must
// come from the block's size.
TEST(Records, AFullOfflineMessageFillsItsBlock) {
    const std::string full(255, 'a');
    const auto message = readRecord<offline_msg_t>(Bytes().u32(5).text(full, 255));
    EXPECT_EQ(message.text.view().size(), 255u);
}

} // namespace
