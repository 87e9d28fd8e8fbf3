/*
 * Tests the jar game: buying hammers, breaking jars on a board of 16 cells and growing the whole
 * board. The fixture replaces the clock of the saves with m_now, so a test can move to the next
 * day, and it reads purse and board through server requests while hammers are counted in the
 * saves. A cell holds 0 when empty and a level from 1 to 10 otherwise.
 */
#include "Network/Protocol/Commands.h"
#include "StandIn/Saves.h"
#include "tests/standin/StandInFixture.h"

#include <array>

namespace {

constexpr uint32_t kBadRequest = 10007;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kTooFew = 10025;
constexpr uint32_t kHammer = 100002;

class JarCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        // Reads m_now at each call, so changing the member moves the server's time. It is set
        // before enter() so that the role already starts on this clock.
        saves->now = [this] { return m_now; };
        enter("jars", "寻宝人");
    }
    uint32_t silver() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 0); }
    uint32_t gold() { return wordAt(request(cmd::GET_ATTRIBUTES, {}).body, 8); }
    void setWallet(uint32_t silverAmount, uint32_t goldAmount) {
        // Writes past the server, and silver() and gold() then ask the server, so they also show
        // that it reads the new amounts.
        ASSERT_TRUE(saves->database.exec("UPDATE roles SET silver = ?, gold = ? WHERE id = ?",
                                         {silverAmount, goldAmount, roleId}));
    }
    uint32_t hammers() {
        uint32_t count = 0;
        for (const Roles::Entry& entry : saves->roles.items(roleId)) {
            count += entry.itemId == kHammer ? entry.count : 0;
        }
        return count;
    }
    // Listing and growing both answer with the same 16 bytes, so one helper serves both. The loop
    // stops at the shorter length, because a failed EXPECT does not end the function.
    std::array<uint8_t, 16> board(uint16_t command = cmd::GET_POT_LIST, std::vector<uint32_t> words = {}) {
        const GameClient::Frame reply = request(command, words);
        std::array<uint8_t, 16> cells{};
        EXPECT_EQ(reply.head.ret, 0u);
        EXPECT_EQ(reply.body.size(), cells.size());
        for (size_t i = 0; i < cells.size() && i < reply.body.size(); ++i) {
            cells[i] = reply.body[i];
        }
        return cells;
    }

    // One hour into a day counted in 86400-second steps, so adding 86400 lands at the same hour of
    // the next.
    int64_t m_now = 20300LL * 86400 + 3600;
};

TEST_F(JarCommands, HammersCostFivePerLotMoreEachTimeOfTheDayAndOnlyTheShownPriceIsCharged) {
    setWallet(0, 200);
    EXPECT_EQ(request(cmd::BUY_HAMMER, {30}).head.ret, kBadRequest) << "the first lot costs 25";
    for (const uint32_t price : {25u, 30u, 35u}) {
        const GameClient::Frame reply = request(cmd::BUY_HAMMER, {price});
        ASSERT_EQ(reply.head.ret, 0u) << price;
        EXPECT_EQ(wordAt(reply.body, 0), price);
    }
    EXPECT_EQ(gold(), 200u - 90);
    EXPECT_EQ(hammers(), 15u);
    // Counts the three lots, not the 15 hammers in them.
    EXPECT_EQ(wordAt(request(cmd::GET_DAILY_EVENT, {3006}).body, 4), 3u);

    m_now += 86400;
    // One gold short. The answer is kNoGold and not kBadRequest, which shows that 25 was accepted
    // as the price of the day.
    setWallet(0, 24);
    EXPECT_EQ(request(cmd::BUY_HAMMER, {25}).head.ret, kNoGold) << "a new day starts at 25 again";
    EXPECT_EQ(hammers(), 15u);
}

TEST_F(JarCommands, ABreakTakesAHammerEmptiesTheCellAndPaysFromTheLevelsTableWithoutGold) {
    const std::array<uint8_t, 16> cells = board();
    for (const uint8_t level : cells) {
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 10);
    }
    EXPECT_EQ(board(), cells) << "the board is kept";
    // A jar is sent as cell number * 256 + level, with cells counted from 1. Level 3 in the first
    // cell is 259, and cell 17 below is one past the board.
    const uint32_t jar = 256u + cells[0];
    EXPECT_EQ(request(cmd::POT_CLICK, {jar}).head.ret, kTooFew) << "no hammer";
    ASSERT_TRUE(saves->roles.addToBag(roleId, kHammer, 2, Roles::kStartBagCapacity));
    // Always a different level within 1 to 10: 3 becomes 4, and 10 becomes 1.
    EXPECT_EQ(request(cmd::POT_CLICK, {256u + cells[0] % 10u + 1u}).head.ret, kBadRequest) << "another level";
    EXPECT_EQ(request(cmd::POT_CLICK, {17 * 256 + 1}).head.ret, kBadRequest) << "no such cell";
    const uint32_t goldBefore = gold();
    const GameClient::Frame reply = request(cmd::POT_CLICK, {jar});
    ASSERT_EQ(reply.head.ret, 0u);
    EXPECT_NE(wordAt(reply.body, 0), 2u) << "never gold";
    EXPECT_GT(wordAt(reply.body, 4), 0u);
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(hammers(), 1u);
    EXPECT_EQ(board()[0], 0) << "the broken jar's cell is empty";
    // One hammer is left, so it is the empty cell that refuses.
    EXPECT_EQ(request(cmd::POT_CLICK, {jar}).head.ret, kBadRequest) << "a jar breaks once";
}

TEST_F(JarCommands, AnEmptyBoardIsRefilledAndGrowingChargesTheOptionAndRaisesLevels) {
    ASSERT_TRUE(saves->database.exec("DELETE FROM jar_cells WHERE role_id = ?", {roleId}));
    std::array<uint8_t, 16> cells = board();
    EXPECT_NE(cells[15], 0) << "a new board is full";
    // One short of both prices, 2000 silver for option 0 and 88 gold for option 2.
    setWallet(1999, 87);
    EXPECT_EQ(request(cmd::POT_UPGRADE, {0}).head.ret, kNoSilver);
    EXPECT_EQ(request(cmd::POT_UPGRADE, {2}).head.ret, kNoGold);
    EXPECT_EQ(request(cmd::POT_UPGRADE, {3}).head.ret, kBadRequest);
    setWallet(2000, 96);
    const std::array<uint8_t, 16> grown = board(cmd::POT_UPGRADE, {1});
    for (size_t i = 0; i < cells.size(); ++i) {
        // The refused requests must not have changed a level. Level 9 grows to 10, and 10 stays.
        EXPECT_EQ(grown[i], std::min(cells[i] + 1, 10)) << "8 gold grows every jar by one";
    }
    EXPECT_EQ(gold(), 88u);
    // Option 2 takes the remaining 88 gold and option 0 the 2000 silver.
    board(cmd::POT_UPGRADE, {2});
    board(cmd::POT_UPGRADE, {0});
    EXPECT_EQ(gold(), 0u);
    EXPECT_EQ(silver(), 0u);
}

} // namespace
