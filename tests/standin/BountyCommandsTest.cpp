/*
 * Checks the bounty board from its first listing through accepting, finishing, claiming and
 * replacing its tasks. Requests go over the player's connection, while money, cards and battle
 * progress are set directly in the save store that the server also uses. A task has to be accepted
 * before it can be finished or advanced, and finished before it can be claimed. Results are read
 * back through a new 591 list or a new load of the role.
 */
#include "StandIn/Bounty.h"
#include "tests/standin/StandInFixture.h"

#include <vector>

namespace {

constexpr uint16_t kList = 591;
constexpr uint16_t kAccept = 592;
constexpr uint16_t kFullStars = 593;
constexpr uint16_t kFinishNow = 594;
constexpr uint16_t kClaim = 595;
constexpr uint16_t kRefresh = 596;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kTooFew = 10025;
// 591: claims left, four card counts, refresh seconds, then four tasks of 8 bytes.
constexpr size_t kTasksAt = 24;

struct Task {
    uint32_t id;
    uint32_t progress;
    uint32_t goal;
    uint32_t stars;
    uint32_t state;
};

// Each task is three little-endian 16-bit numbers (id, progress, goal) followed by one byte each
// for stars and state. Index 2, for example, starts at 24 + 2 * 8 = 40, with its stars at 46 and
// its state at 47.
Task taskAt(const std::vector<uint8_t>& body, size_t index) {
    const size_t at = kTasksAt + index * 8;
    return {static_cast<uint32_t>(body[at] | body[at + 1] << 8),
            static_cast<uint32_t>(body[at + 2] | body[at + 3] << 8),
            static_cast<uint32_t>(body[at + 4] | body[at + 5] << 8), body[at + 6], body[at + 7]};
}

class BountyCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("hunter", "赏金客");
    }

    Roles::Role role() { return *saves->roles.load(roleId); }
    // Replaces both balances rather than adding to them. The whole role is loaded and saved again,
    // so its other fields keep their values.
    void setMoney(uint32_t gold, uint32_t silver) {
        Roles::Role held = role();
        held.gold = gold;
        held.silver = silver;
        saves->roles.save(held);
    }
};

TEST_F(BountyCommandsTest, TheDaysBoardIsTheTablesFirstFourAndIsKept) {
    const GameClient::Frame list = request(kList, {});
    ASSERT_EQ(list.head.ret, 0u);
    EXPECT_EQ(wordAt(list.body, 0), 10u);
    EXPECT_GT(wordAt(list.body, 20), 0u);
    const std::vector<uint32_t> ids = {taskAt(list.body, 0).id, taskAt(list.body, 1).id, taskAt(list.body, 2).id,
                                       taskAt(list.body, 3).id};
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(taskAt(list.body, 0).goal, 3u);
    EXPECT_EQ(taskAt(list.body, 0).state, 0u);

    ASSERT_EQ(request(kAccept, {1}).head.ret, 0u);
    EXPECT_EQ(request(kAccept, {1}).head.ret, kBadData);
    EXPECT_EQ(request(kAccept, {9}).head.ret, kBadData);
    EXPECT_EQ(taskAt(request(kList, {}).body, 0).state, 1u);
}

TEST_F(BountyCommandsTest, TheGoldShortcutsChargeWhatTheBoardShowsAndKeepTheirRules) {
    setMoney(100, 0);
    // Full stars needs VIP 6 and an offered task.
    EXPECT_EQ(request(kFullStars, {2}).head.ret, kNoVip);
    // Task 1 is still only offered here; finishing it for gold is refused until it has been
    // accepted.
    EXPECT_EQ(request(kFinishNow, {1}).head.ret, kBadData);
    ASSERT_EQ(request(kAccept, {1}).head.ret, 0u);
    const GameClient::Frame finished = request(kFinishNow, {1});
    ASSERT_EQ(finished.head.ret, 0u);
    EXPECT_EQ(wordAt(finished.body, 4), 50u);
    EXPECT_EQ(role().gold, 50u);
    const Task task = taskAt(request(kList, {}).body, 0);
    EXPECT_EQ(task.progress, task.goal);
}

TEST_F(BountyCommandsTest, AClaimPaysByStarsAndCardAndTakesTheCard) {
    ASSERT_EQ(request(kAccept, {3}).head.ret, 0u);
    EXPECT_EQ(request(kClaim, {3, 0}).head.ret, kBadData);
    // Task 3 progresses with an empty kill list, so stage 12 alone counts for it. The claim above
    // was refused because this progress was still missing.
    bounty::advance(*saves, roleId, 12, {});
    bounty::advance(*saves, roleId, 12, {});
    const Roles::Role before = role();
    // Naming a card the role does not hold refuses the claim without using it up: the same claim
    // succeeds once the card is in the bag.
    EXPECT_EQ(request(kClaim, {3, 10056}).head.ret, kTooFew);
    ASSERT_TRUE(saves->roles.addToBag(roleId, 10056, 1, Roles::kStartBagCapacity));
    const GameClient::Frame paid = request(kClaim, {3, 10056});
    ASSERT_EQ(paid.head.ret, 0u);
    // Task 3 has three stars and card 10056 triples its 500 silver and 100 experience.
    ASSERT_EQ(wordAt(paid.body, 4), 2u);
    // Rewards are type and amount pairs from byte 8 on. Type 0 is silver, and its amount is 500 *
    // 3 stars * 3 for the card = 4500.
    EXPECT_EQ(wordAt(paid.body, 8), 0u);
    EXPECT_EQ(wordAt(paid.body, 12), 500u * 3 * 3);
    const Roles::Role after = role();
    EXPECT_EQ(after.silver, before.silver + 4500);
    EXPECT_EQ(wordAt(request(kList, {}).body, 0), 9u);
    EXPECT_EQ(request(kClaim, {3, 0}).head.ret, kBadData);
}

TEST_F(BountyCommandsTest, KillsAdvanceTheKillTaskOfANewSetBoughtWithSilver) {
    // One silver below the price is refused, while exactly 20000 is enough and leaves nothing.
    setMoney(0, 19999);
    EXPECT_EQ(request(kRefresh, {}).head.ret, kNoSilver);
    setMoney(0, 20000);
    const GameClient::Frame refreshed = request(kRefresh, {});
    ASSERT_EQ(refreshed.head.ret, 0u);
    EXPECT_EQ(wordAt(refreshed.body, 0), 20000u);
    EXPECT_EQ(role().silver, 0u);
    const GameClient::Frame list = request(kList, {});
    EXPECT_EQ(taskAt(list.body, 0).id, 5u);

    ASSERT_EQ(request(kAccept, {5}).head.ret, 0u);
    // Bandits (monster 101) of any stage count; more than the goal stops at it.
    bounty::advance(*saves, roleId, 11, {{101, 2}, {103, 4}});
    // The two kills of monster 101 count; the four of monster 103 do not.
    EXPECT_EQ(taskAt(request(kList, {}).body, 0).progress, 2u);
    // 2 + 5 would make 7, but progress is held at the goal of 3.
    bounty::advance(*saves, roleId, 11, {{101, 5}});
    EXPECT_EQ(taskAt(request(kList, {}).body, 0).progress, 3u);
}

} // namespace
