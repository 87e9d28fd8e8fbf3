/*
 * Strengthens, upgrades and washes one worn blade and checks what the steps charge, change and
 * refuse. A request names the piece by its unique key and its item id, and an upgrade changes the
 * item id while the key stays. The tests read results from the replies, from the attributes
 * request and from the saves, because a reply alone does not show that a change was kept. The
 * clock stands still unless a test moves it, so cool-downs add up exactly.
 */
#include "Config/GameData.h"
#include "Network/Protocol/Commands.h"
#include "tests/standin/StandInFixture.h"

namespace {

constexpr uint32_t kBlade = 40001;
constexpr uint32_t kIronBlade = 40002;
constexpr uint32_t kStone = 30001;
constexpr uint32_t kOre = 20001;
constexpr uint32_t kStrengthenCoolDown = 1000;
constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kNoGold = 10013;
// The attribute reply: the words of the silver and the gold.
constexpr size_t kSilverAt = 0;
constexpr size_t kGoldAt = 8;

/// A role of level 14 wearing the bronze blade, with 30000 silver and 100 gold, on a clock of its own.
class ForgeCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        saves->now = [this] { return clock; };
        enter("smith", "铁匠");
        ASSERT_TRUE(saves->database.exec("UPDATE roles SET exp = ?, silver = 30000, gold = 100 WHERE id = ?",
                                         {static_cast<int64_t>(GameData::getLVExp(14)), roleId}));
        ASSERT_TRUE(saves->roles.addToBag(roleId, kBlade, 1, 60));
        // The piece just added is the last of the role's equipment; its key names it in the
        // requests below.
        blade = saves->roles.equipment(roleId).back().key;
        ASSERT_TRUE(
            saves->database.exec("UPDATE equipment SET worn = 1 WHERE role_id = ? AND unique_id = ?", {roleId, blade}));
    }

    uint32_t attribute(size_t offset) { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, offset); }
    uint32_t bladeLevel() {
        return saves->database.first("SELECT level FROM equipment WHERE unique_id = ?", {blade})->word(0);
    }
    // Adds up the stacks of an item, so a split pile counts whole; 0 when the bag has none.
    uint32_t count(uint32_t itemId) {
        uint32_t total = 0;
        for (const Roles::Entry& entry : saves->roles.items(roleId)) {
            total += entry.itemId == itemId ? entry.count : 0;
        }
        return total;
    }

    int64_t clock = 1700000000;
    uint32_t blade = 0;
};

TEST_F(ForgeCommandsTest, StrengtheningChargesTheShownCostRaisesTheLevelAndLocksThePiledUpCoolDown) {
    // Level 0 costs nothing; level 1 of an item of required level 1 costs 50 x 1 x 1.
    const GameClient::Frame first = request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade});
    ASSERT_EQ(first.head.ret, 0u);
    EXPECT_EQ(wordAt(first.body, 0), 0u);
    // Seconds of cool-down, 120 for a strengthening; the next word is the lock.
    EXPECT_EQ(wordAt(first.body, 4), 120u);
    EXPECT_EQ(wordAt(first.body, 8), 0u);
    const GameClient::Frame second = request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade});
    EXPECT_EQ(wordAt(second.body, 0), 50u);
    // 30000 less 0 for the first level and 50 for the second.
    EXPECT_EQ(attribute(kSilverAt), 29950u);
    EXPECT_EQ(bladeLevel(), 2u);

    // Past ten minutes piled up the forge locks, and the client does not check the lock.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade}).head.ret, 0u);
    }
    const GameClient::Frame held = request(cmd::GET_COOL_DOWN, {kStrengthenCoolDown});
    EXPECT_EQ(wordAt(held.body, 0), kStrengthenCoolDown);
    EXPECT_EQ(wordAt(held.body, 4), 720u);
    EXPECT_EQ(wordAt(held.body, 8), 1u);
    EXPECT_EQ(request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade}).head.ret, kBadRequest);
    EXPECT_EQ(bladeLevel(), 6u);

    // Clearing costs a gold a started minute, never less than the client offered to pay.
    clock += 59;
    EXPECT_EQ(request(cmd::CANCEL_COOL_DOWN, {kStrengthenCoolDown, 10}).head.ret, kBadRequest);
    const GameClient::Frame cleared = request(cmd::CANCEL_COOL_DOWN, {kStrengthenCoolDown, 12});
    ASSERT_EQ(cleared.head.ret, 0u);
    EXPECT_EQ(wordAt(cleared.body, 4), 12u);
    EXPECT_EQ(attribute(kGoldAt), 88u);
    EXPECT_EQ(wordAt(request(cmd::GET_COOL_DOWN, {kStrengthenCoolDown}).body, 4), 0u);
    EXPECT_EQ(request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade}).head.ret, 0u);
}

TEST_F(ForgeCommandsTest, StrengtheningIsRefusedAtTheHerosLevelAndWithoutTheSilver) {
    // The role is level 14, so a piece of level 14 can go no further, while one of level 13 fails
    // only for want of silver.
    ASSERT_TRUE(saves->database.exec("UPDATE equipment SET level = 14 WHERE unique_id = ?", {blade}));
    EXPECT_EQ(request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade}).head.ret, kBadRequest);
    ASSERT_TRUE(saves->database.exec("UPDATE equipment SET level = 13 WHERE unique_id = ?", {blade}));
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET silver = 8449 WHERE id = ?", {roleId}));
    // 50 x 13 x 13 = 8450.
    EXPECT_EQ(request(cmd::EQUIPMENT_STRENGTHEN, {blade, kBlade}).head.ret, kNoSilver);
    EXPECT_EQ(request(cmd::EQUIPMENT_STRENGTHEN, {blade + 1, kBlade}).head.ret, 10009u);
    EXPECT_EQ(bladeLevel(), 13u);
}

TEST_F(ForgeCommandsTest, AnUpgradeTakesTheReelAndMaterialsAndAsksExactlyTheGoldOfWhatIsMissing) {
    // The entry takes the reel (a stone) and five ore; two ore are missing at 10 gold each.
    ASSERT_TRUE(saves->roles.addToBag(roleId, kStone, 3, 60));
    ASSERT_TRUE(saves->roles.addToBag(roleId, kOre, 3, 60));
    // The gold offered must be exactly 2 x 10 = 20: both less and more are refused, and a refusal
    // takes no items, as the counts afterwards show.
    EXPECT_EQ(request(cmd::EQUIPMENT_UPGRADE, {0, blade, kBlade}).head.ret, kBadRequest);
    EXPECT_EQ(request(cmd::EQUIPMENT_UPGRADE, {30, blade, kBlade}).head.ret, kBadRequest);
    const GameClient::Frame done = request(cmd::EQUIPMENT_UPGRADE, {20, blade, kBlade});
    ASSERT_EQ(done.head.ret, 0u);
    EXPECT_EQ(wordAt(done.body, 0), 20u);
    EXPECT_EQ(wordAt(done.body, 4), blade);
    EXPECT_EQ(wordAt(done.body, 8), kIronBlade);
    // One of three stones and all three ore are used, along with 1000 silver and the 20 gold.
    EXPECT_EQ(count(kStone), 2u);
    EXPECT_EQ(count(kOre), 0u);
    EXPECT_EQ(attribute(kSilverAt), 29000u);
    EXPECT_EQ(attribute(kGoldAt), 80u);
    // The iron blade is the last of its line.
    EXPECT_EQ(request(cmd::EQUIPMENT_UPGRADE, {0, blade, kIronBlade}).head.ret, 10009u);
}

TEST_F(ForgeCommandsTest, AWashIsHeldUntilSavedAndAGoldWashNeedsAttachedAttributes) {
    // The first word picks the action: 0 saves the held wash, 1 washes for 2000 silver, 2 washes
    // for 2 gold.
    EXPECT_EQ(request(cmd::EQUIPMENT_WASH, {2, blade, kBlade}).head.ret, kBadRequest);
    // Nothing to save before a wash.
    EXPECT_EQ(request(cmd::EQUIPMENT_WASH, {0, blade, kBlade}).head.ret, kBadRequest);
    const GameClient::Frame proposal = request(cmd::EQUIPMENT_WASH, {1, blade, kBlade});
    ASSERT_EQ(proposal.head.ret, 0u);
    // The attached attributes start at byte 20, with the kind of the first one in front.
    ASSERT_EQ(proposal.body.size(), 52u);
    EXPECT_EQ(attribute(kSilverAt), 28000u);
    EXPECT_NE(wordAt(proposal.body, 20), 0u);
    // Held, not yet the piece's: the next login still shows none.
    EXPECT_EQ(saves->roles.attached(roleId, blade)[0].first, 0u);
    const GameClient::Frame saved = request(cmd::EQUIPMENT_WASH, {0, blade, kBlade});
    ASSERT_EQ(saved.head.ret, 0u);
    // Only the part from byte 20 on is compared, the attributes that were proposed.
    EXPECT_EQ(std::vector<uint8_t>(saved.body.begin() + 20, saved.body.end()),
              std::vector<uint8_t>(proposal.body.begin() + 20, proposal.body.end()));
    EXPECT_EQ(saves->roles.attached(roleId, blade)[0].first, wordAt(proposal.body, 20));
    // Saving uses up the held wash, so a second save has nothing to keep.
    EXPECT_EQ(request(cmd::EQUIPMENT_WASH, {0, blade, kBlade}).head.ret, kBadRequest);

    // A gold wash keeps the kinds.
    const GameClient::Frame golden = request(cmd::EQUIPMENT_WASH, {2, blade, kBlade});
    ASSERT_EQ(golden.head.ret, 0u);
    EXPECT_EQ(wordAt(golden.body, 20), wordAt(proposal.body, 20));
    EXPECT_EQ(attribute(kGoldAt), 98u);
    // One short of each price: 1 gold of 2 and 1999 silver of 2000.
    ASSERT_TRUE(saves->database.exec("UPDATE roles SET gold = 1, silver = 1999 WHERE id = ?", {roleId}));
    EXPECT_EQ(request(cmd::EQUIPMENT_WASH, {2, blade, kBlade}).head.ret, kNoGold);
    EXPECT_EQ(request(cmd::EQUIPMENT_WASH, {1, blade, kBlade}).head.ret, kNoSilver);
}

} // namespace
