#include "tests/standin/StandInFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kDetails = 640;
constexpr uint16_t kRanking = 653;
constexpr size_t kDetailsHead = 108;
constexpr size_t kPieceBytes = 52;
constexpr size_t kPartnerBytes = 484;
constexpr size_t kRankRowBytes = 52;
// A rival of the sample world: 燕南天, profession 2, level 25, two pieces worn and two partners seated.
constexpr uint32_t kRival = 90002;

struct Row {
    uint32_t rank;
    uint32_t id;
    uint32_t profession;
    std::string name;
    uint32_t value;
};

std::vector<Row> rowsOf(const std::vector<uint8_t>& body) {
    std::vector<Row> rows;
    const uint32_t count = wordAt(body, 4);
    EXPECT_EQ(body.size(), 8 + count * kRankRowBytes);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = 8 + i * kRankRowBytes;
        rows.push_back({wordAt(body, at), wordAt(body, at + 4), wordAt(body, at + 8), textAt(body, at + 12, 32),
                        wordAt(body, at + 48)});
    }
    return rows;
}

class PlayerCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("looker", "看客");
    }
};

TEST_F(PlayerCommandsTest, ARivalsDetailsHoldHisHeroWornPiecesAndPartners) {
    const GameClient::Frame reply = request(kDetails, {kRival});
    ASSERT_EQ(reply.head.ret, 0u);
    const std::vector<uint8_t>& body = reply.body;
    EXPECT_EQ(textAt(body, 4, 32), "燕南天");
    EXPECT_EQ(wordAt(body, 36), 2u) << "profession";
    EXPECT_EQ(wordAt(body, 44), 25u) << "level";
    EXPECT_EQ(wordAt(body, 92) / 100, 2001u) << "the first battle skill";
    EXPECT_EQ(wordAt(body, 96) / 100, 2002u);
    const uint32_t pieces = wordAt(body, kDetailsHead - 4);
    ASSERT_EQ(pieces, 2u);
    EXPECT_EQ(wordAt(body, kDetailsHead + 4), 40002u);
    const size_t partnersAt = kDetailsHead + pieces * kPieceBytes;
    ASSERT_EQ(wordAt(body, partnersAt), 2u);
    ASSERT_EQ(body.size(), partnersAt + 4 + 2 * kPartnerBytes);
    EXPECT_EQ(wordAt(body, partnersAt + 4), 1001u);
    EXPECT_EQ(wordAt(body, partnersAt + 4 + 24), 1u) << "seated first";
}

TEST_F(PlayerCommandsTest, ARoleOfTheZoneCanBeLookedAtAndOneElsewhereCannot) {
    const auto [neighbourAccount, neighbour] = player("neighbour", "邻居", 3);
    const GameClient::Frame reply = request(kDetails, {neighbour});
    ASSERT_EQ(reply.head.ret, 0u);
    EXPECT_EQ(textAt(reply.body, 4, 32), "邻居");
    EXPECT_EQ(wordAt(reply.body, 36), 3u);
    EXPECT_EQ(wordAt(reply.body, 44), 1u);
    EXPECT_EQ(wordAt(reply.body, 92), 0u) << "a new role has no skill equipped";

    const uint32_t farAccount = registerAccount("faraway");
    selectZone(farAccount, 2);
    const uint32_t far = createRole(farAccount, 2, 1, "远客");
    EXPECT_NE(request(kDetails, {far}).head.ret, 0u);
    EXPECT_NE(request(kDetails, {12345}).head.ret, 0u);
}

TEST_F(PlayerCommandsTest, RankingsPutTheHigherFirstAndHoldTheAskersOwnRow) {
    for (const uint32_t kind : {1u, 2u}) {
        const GameClient::Frame reply = request(kRanking, {kind});
        ASSERT_EQ(reply.head.ret, 0u);
        EXPECT_EQ(wordAt(reply.body, 0), kind);
        const std::vector<Row> rows = rowsOf(reply.body);
        ASSERT_GE(rows.size(), 7u) << "six rivals and the player";
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].rank, i + 1);
            if (i > 0) {
                EXPECT_GE(rows[i - 1].value, rows[i].value) << kind;
            }
        }
        const auto own = std::ranges::find(rows, roleId, &Row::id);
        ASSERT_NE(own, rows.end());
        EXPECT_EQ(own->name, "看客");
        EXPECT_EQ(own->profession, 1u);
        if (kind == 1) {
            EXPECT_EQ(rows.front().name, "楚留香");
            EXPECT_EQ(rows.front().value, 30u);
            EXPECT_EQ(own->value, 1u);
        } else {
            EXPECT_GT(own->value, 0u);
        }
    }
    EXPECT_NE(request(kRanking, {3}).head.ret, 0u) << "no such ranking";
}

} // namespace
