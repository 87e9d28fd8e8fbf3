/*
 * Drives the skill commands over a real socket and checks both the replies and the role that is
 * saved. Each test starts with a logged-in role that has plenty of silver and power, edits the
 * save where it needs another state, then sends upgrade or slot requests. A return code of 0 means
 * the request was accepted. Edits between requests reach the server because it works on the same
 * Saves object as the test.
 */
#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

#include <array>

namespace {

constexpr uint16_t kLearned = 520;
constexpr uint16_t kUpgrade = 521;
constexpr uint16_t kChange = 522;
constexpr uint32_t kFirst = 1001;
constexpr uint32_t kSecond = 1002;
constexpr uint32_t kThird = 1003;
/// A lasting skill: it opens at level 20 once skill 1001 is at level 10.
constexpr uint32_t kLasting = 1008;
constexpr uint32_t kOtherProfession = 2001;

class SkillCommandsTest : public PlayingStandIn {
protected:
    // The servers must be up before enter() can make the account and log in. Silver and power are
    // raised so that cost refuses no upgrade unless a test lowers them.
    void SetUp() override {
        StandIn::SetUp();
        enter("scholar", "学武");
        change([](Roles::Role& role) {
            role.silver = 1000000;
            role.power = 100000;
        });
    }

    // Writes the whole role back, so the edit works on a copy loaded just before it. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    template <class Edit>
    void change(Edit edit) {
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        edit(*role);
        ASSERT_TRUE(saves->roles.save(*role));
    }
    // A role that cannot be loaded becomes a default one, so the caller's comparison runs without
    // touching an empty optional.
    Roles::Role role() { return saves->roles.load(roleId).value_or(Roles::Role{}); }
    uint32_t upgrade(uint32_t skill, uint32_t level) { return request(kUpgrade, {skill, level}).head.ret; }
    // Climbs one level per request because a skipped level is refused. It starts at 1, so the
    // skill must not be learned yet.
    void learnTo(uint32_t skill, uint32_t level) {
        for (uint32_t next = 1; next <= level; ++next) {
            ASSERT_EQ(upgrade(skill, next), 0u) << skill << " to " << next;
        }
    }
};

TEST_F(SkillCommandsTest, LearningAndRaisingChargeTheLevelsCostsAndTheListHoldsTheLevel) {
    const Roles::Role before = role();
    const GameClient::Frame learned = request(kUpgrade, {kFirst, 1});
    ASSERT_EQ(learned.head.ret, 0u);
    // The expected costs come from the loaded tables, so new prices there need no change here.
    const SkillLevel_t* first = GameData::getSkillConf(kFirst, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(wordAt(learned.body, 0), kFirst);
    EXPECT_EQ(wordAt(learned.body, 4), 1u);
    EXPECT_EQ(wordAt(learned.body, 8), static_cast<uint32_t>(first->costYXB));
    EXPECT_EQ(wordAt(learned.body, 12), static_cast<uint32_t>(first->costPower));
    ASSERT_EQ(upgrade(kFirst, 2), 0u);
    const SkillLevel_t* second = GameData::getSkillConf(kFirst, 2);
    EXPECT_EQ(role().silver, before.silver - static_cast<uint32_t>(first->costYXB + second->costYXB));
    EXPECT_EQ(role().power, before.power - static_cast<uint32_t>(first->costPower + second->costPower));

    const GameClient::Frame list = request(kLearned, {roleId});
    // The list is a count, then id and level: one skill at level 2 reads 1, 1001, 2.
    ASSERT_EQ(wordAt(list.body, 0), 1u);
    EXPECT_EQ(wordAt(list.body, 4), kFirst);
    EXPECT_EQ(wordAt(list.body, 8), 2u);
}

TEST_F(SkillCommandsTest, UpgradesTheClientCouldNotOfferAreRefusedAndChargeNothing) {
    learnTo(kFirst, 10);
    const Roles::Role before = role();
    EXPECT_NE(upgrade(kFirst, 11), 0u) << "past the top level";
    EXPECT_NE(upgrade(kSecond, 2), 0u) << "a level skipped";
    EXPECT_NE(upgrade(kOtherProfession, 1), 0u) << "another profession's";
    EXPECT_NE(upgrade(kLasting, 1), 0u) << "below its opening level";
    EXPECT_EQ(role().silver, before.silver);
    // Power is still ample here, so the code can only stand for silver. Below, silver returns to
    // 1000 and power drops to 0 to single out the other cost.
    change([](Roles::Role& role) { role.silver = 0; });
    EXPECT_EQ(upgrade(kSecond, 1), 10008u) << "silver short";
    change([](Roles::Role& role) {
        role.silver = 1000;
        role.power = 0;
    });
    EXPECT_EQ(upgrade(kSecond, 1), 10014u) << "inner power short";
}

TEST_F(SkillCommandsTest, ALastingSkillOpensAtItsLevelOnceItsPrerequisiteIsAtTen) {
    // The role is put at level 20 first, so that at skill level 9 only the prerequisite can
    // refuse.
    change([](Roles::Role& role) { role.exp = GameData::getLVExp(20); });
    learnTo(kFirst, 9);
    EXPECT_NE(upgrade(kLasting, 1), 0u);
    ASSERT_EQ(upgrade(kFirst, 10), 0u);
    EXPECT_EQ(upgrade(kLasting, 1), 0u);
    // It raises attributes, but is never put in a battle slot.
    EXPECT_NE(request(kChange, {kLasting, 1}).head.ret, 0u);
}

TEST_F(SkillCommandsTest, SlotsHoldLearnedSkillsAtTheirLevelAndFollowTheirUpgrades) {
    learnTo(kFirst, 2);
    learnTo(kSecond, 1);
    EXPECT_NE(request(kChange, {kThird, 1}).head.ret, 0u) << "not learned";
    const GameClient::Frame equipped = request(kChange, {kFirst, 2});
    ASSERT_EQ(equipped.head.ret, 0u);
    EXPECT_EQ(wordAt(equipped.body, 0), 0u);
    // The body is the three slots in order, each holding id * 100 + level: 1001 at level 2 is
    // 100102, and slot 2 sits at offset 4.
    EXPECT_EQ(wordAt(equipped.body, 4), kFirst * 100 + 2);
    EXPECT_EQ(wordAt(equipped.body, 8), 0u);
    EXPECT_NE(request(kChange, {kFirst, 1}).head.ret, 0u) << "already in a slot";
    EXPECT_NE(request(kChange, {kSecond, 2}).head.ret, 0u) << "the slot is taken";
    ASSERT_EQ(request(kChange, {kSecond, 1}).head.ret, 0u);

    // The next battle uses the raised level.
    ASSERT_EQ(upgrade(kFirst, 3), 0u);
    // A slot stores the level with the id, so the upgrade has to rewrite it from 100102 to 100103.
    EXPECT_EQ(role().skillSlots, (std::array<uint32_t, 3>{kSecond * 100 + 1, kFirst * 100 + 3, 0}));

    // Slot 0 takes the skill out of the slot it is in.
    const GameClient::Frame unloaded = request(kChange, {kFirst, 0});
    ASSERT_EQ(unloaded.head.ret, 0u);
    EXPECT_EQ(wordAt(unloaded.body, 4), 0u);
    EXPECT_NE(request(kChange, {kFirst, 0}).head.ret, 0u) << "in no slot";
    EXPECT_NE(request(kChange, {kSecond, 4}).head.ret, 0u) << "no fourth slot";
}

} // namespace
