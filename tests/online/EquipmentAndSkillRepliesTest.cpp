/*
 * Feeds equipment, training and skill replies through the online manager and checks what they
 * leave in the hero, the bag and the player, and which notes and requests follow. Each test
 * prepares the state, builds a reply body word by word in wire order and hands it to dispatch. A
 * NoteLog has to exist before the dispatch, because it hears only what is posted while it lives.
 * The last test goes the other way and checks a request.
 */
#include "Network/Protocol/Commands.h"
#include "Notifications.h"
#include "tests/online/PlayerFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// The change reply: wear flag, role, new key, source key, second key, replaced key.
Bytes change(uint32_t wear, uint32_t role, uint32_t newKey, uint32_t source, uint32_t second, uint32_t replaced) {
    return Bytes().u32(wear).u32(role).u32(newKey).u32(source).u32(second).u32(replaced);
}

} // namespace

class EquipmentChange : public PlayerOnlineTest {
protected:
    void SetUp() override {
        PlayerOnlineTest::SetUp();
        hero->setRoleId(2);
        // The used count is kept apart from the map: it says 10 while the map holds one piece, so
        // the tests can tell a change of one from a change of the other.
        user->bagUsed = 10;
        user->bagEquips()[5001] = pieceRecord(5001, 40003);
    }
};

TEST_F(EquipmentChange, PuttingOnFromTheBagMovesThePieceUnderItsNewKey) {
    NoteLog notes({note::ATTRBITECHANGE_NOTE});
    dispatch(cmd::EQUIPMENT_CHANGE, change(1, 2, 7001, 5001, 0, 0));
    EXPECT_THAT(user->bagEquips(), IsEmpty());
    ASSERT_NE(hero->equipmentAt(1), nullptr);
    // The item stays 40003 and only its key changes, from 5001 to 7001.
    EXPECT_EQ(*hero->equipmentAt(1), pieceRecord(7001, 40003));
    EXPECT_EQ(user->bagUsed, 10U);
    EXPECT_THAT(notes.lines(), ElementsAre("ATTRBITECHANGE_NOTE"));
}

TEST_F(EquipmentChange, ASwapPutsTheWornPieceIntoTheBagUnderTheSecondKeyAndKeepsTheBagAsFull) {
    hero->equipment()[1] = pieceRecord(6001, 40001);
    // Both pieces are renamed on the way: 5001 leaves the bag and is worn as 7001, while the worn
    // 6001 goes into the bag as 8001.
    dispatch(cmd::EQUIPMENT_CHANGE, change(1, 2, 7001, 5001, 8001, 6001));
    EXPECT_THAT(user->bagEquips(), ElementsAre(Pair(8001U, pieceRecord(8001, 40001))));
    ASSERT_NE(hero->equipmentAt(1), nullptr);
    EXPECT_EQ(*hero->equipmentAt(1), pieceRecord(7001, 40003));
    EXPECT_EQ(user->bagUsed, 10U);
}

TEST_F(EquipmentChange, TakingOffPutsThePieceOfTheSlotIntoTheBag) {
    hero->equipment()[2] = pieceRecord(6002, 40002);
    // With wear flag 0 the source key names a worn piece: 6002 leaves slot 2 and enters the bag as
    // 9002, which raises the used count from 10 to 11.
    dispatch(cmd::EQUIPMENT_CHANGE, change(0, 2, 9002, 6002, 0, 0));
    EXPECT_EQ(hero->equipmentAt(2), nullptr);
    EXPECT_EQ(user->bagEquips().at(9002), pieceRecord(9002, 40002));
    EXPECT_EQ(user->bagUsed, 11U);
}

TEST_F(EquipmentChange, KeysThatNameNothingChangeNothingButTheNoteIsStillPosted) {
    NoteLog notes({note::ATTRBITECHANGE_NOTE});
    // A source key the bag does not hold, a replaced slot that is empty, a slot taken off that is empty.
    dispatch(cmd::EQUIPMENT_CHANGE, change(1, 2, 7001, 4242, 8001, 6002));
    dispatch(cmd::EQUIPMENT_CHANGE, change(0, 2, 9003, 6003, 0, 0));
    EXPECT_TRUE(hero->equipment().empty());
    EXPECT_THAT(user->bagEquips(), ElementsAre(Pair(5001U, pieceRecord(5001, 40003))));
    EXPECT_EQ(user->bagUsed, 10U);
    EXPECT_THAT(notes.lines(), ElementsAre("ATTRBITECHANGE_NOTE", "ATTRBITECHANGE_NOTE"));
}

TEST_F(EquipmentChange, ARoleThePlayerDoesNotHaveChangesNothingAndPostsNothing) {
    NoteLog notes({note::ATTRBITECHANGE_NOTE});
    // SetUp gave the hero role 2, so role 77 matches nobody. Unlike an unknown key, an unknown
    // role also suppresses the note.
    dispatch(cmd::EQUIPMENT_CHANGE, change(1, 77, 7001, 5001, 0, 0));
    EXPECT_EQ(user->bagEquips().size(), 1U);
    EXPECT_THAT(notes.lines(), IsEmpty());
}

TEST_F(PlayerOnlineTest, TrainingPostsTheOfferedValuesAndAsksForTheAttributes) {
    NoteLog notes({note::HEROTRAIN_ADD_NOTE});
    // After the role come six signed values in the order of the note's entries; the -2 must arrive
    // as a negative number. Nothing is added to the hero here: the new attributes are asked for
    // instead.
    dispatch(cmd::TRAIN, Bytes().u32(2).i32(5).i32(-2).i32(0).i32(1).i32(3).i32(4));
    EXPECT_THAT(notes.lines(),
                ElementsAre("HEROTRAIN_ADD_NOTE dict hp=5 outattack=-2 outdef=0 inattack=1 indef=3 force=4"));
    EXPECT_THAT(network.commands(), ElementsAre(cmd::GET_ATTRIBUTES));
}

TEST_F(PlayerOnlineTest, TheSkillListReplacesTheHerosSkills) {
    // Skill 99 is absent from the reply, so it survives only if the handler merges instead of
    // replacing.
    hero->skills[99] = {99, 1, 0};
    NoteLog notes({note::GETSKILLCOMPLETE_NOTE});
    dispatch(cmd::GET_SKILL, Bytes().i32(2).u32(1001).u32(3).u32(0).u32(1002).u32(1).u32(7));
    EXPECT_THAT(hero->skills, ElementsAre(Pair(1001, user_skill_t{1001, 3, 0}), Pair(1002, user_skill_t{1002, 1, 7})));
    EXPECT_THAT(notes.lines(), ElementsAre("GETSKILLCOMPLETE_NOTE reply"));
}

TEST_F(PlayerOnlineTest, ASkillUpgradeRaisesTheLevelAndSpendsSilverAndPower) {
    hero->skills[1001] = {1001, 3, 0};
    user->setyxb(1000);
    user->setPower(50);
    NoteLog notes({note::SKILLCHANGE_NOTE});
    // The words are skill, new level, silver cost and power cost: 1000 - 300 leaves 700 and 50 -
    // 20 leaves 30. The level is set to 4, not raised by 4.
    dispatch(cmd::UPGRADE_SKILL, Bytes().u32(1001).u32(4).u32(300).u32(20));
    EXPECT_EQ(hero->skills.at(1001).level, 4U);
    EXPECT_EQ(user->getyxb(), 700U);
    EXPECT_EQ(user->getPower(), 30U);
    EXPECT_THAT(notes.lines(), ElementsAre("SKILLCHANGE_NOTE dict skill_id=1001 skill_level=4"));
}

TEST_F(PlayerOnlineTest, ChangingSkillsSetsTheThreeBattleSlots) {
    NoteLog notes({note::SKILLLOADCOMPLETE_NOTE});
    dispatch(cmd::CHANGE_SKILL, Bytes().u32(100103).u32(0).u32(100201));
    // One word short of three slots, so the reply is dropped whole: the slots keep the first
    // reply's values and no second note is posted.
    dispatch(cmd::CHANGE_SKILL, Bytes().u32(1).u32(2));
    EXPECT_THAT(user->battleSkills, ElementsAre(100103U, 0U, 100201U));
    EXPECT_THAT(notes.lines(), ElementsAre("SKILLLOADCOMPLETE_NOTE"));
}

TEST_F(PlayerOnlineTest, TheSkillRequestCarriesThePlayersRoleWhateverTheArgument) {
    user->roleId = 4242;
    // The 7 must not show up in the request; the body is the single word 4242.
    online->userGetSkillToOnline(7);
    ASSERT_EQ(network.sent.size(), 1U);
    EXPECT_EQ(network.sent[0].cmd, cmd::GET_SKILL);
    EXPECT_EQ(network.sent[0].body, Bytes().u32(4242).vector());
}
