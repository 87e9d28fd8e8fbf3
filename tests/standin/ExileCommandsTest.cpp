#include "tests/standin/StandInFixture.h"

#include <vector>

namespace {

constexpr uint16_t kPartnerList = 571;
constexpr uint16_t kRecall = 578;
constexpr uint32_t kReserveList = 2;
constexpr uint32_t kExileList = 3;
constexpr uint32_t kDismiss = 0;
constexpr uint32_t kRecallMode = 1;
constexpr uint32_t kTang = 1001;
constexpr uint32_t kXiao = 1002;
// A partner's record: id, 64-bit experience, level, inheritance flags, aptitude, position, skill, pieces, training.
constexpr size_t kRecordSize = 484;
constexpr size_t kFlagsAt = 16;

class ExileCommands : public PlayingStandIn {
protected:
    void SetUp() override {
        PlayingStandIn::SetUp();
        enter("exile", "放逐者");
    }
    void carry(uint32_t partnerId, uint32_t position) {
        ASSERT_TRUE(saves->database.exec(
            "INSERT INTO partners (role_id, partner_id, exp, level, position) VALUES (?, ?, 0, 3, ?)",
            {roleId, partnerId, position}));
    }
    /// The partner ids of a list reply.
    std::vector<uint32_t> listed(uint32_t kind) {
        const GameClient::Frame reply = request(kPartnerList, {kind});
        EXPECT_EQ(reply.head.ret, 0u);
        std::vector<uint32_t> ids;
        const uint32_t count = wordAt(reply.body, 0);
        EXPECT_EQ(reply.body.size(), 4 + count * kRecordSize);
        for (uint32_t i = 0; i < count; ++i) {
            ids.push_back(wordAt(reply.body, 4 + i * kRecordSize));
        }
        return ids;
    }
};

TEST_F(ExileCommands, AReservePartnerIsDismissedIntoTheExileListAndASeatedOneIsNot) {
    carry(kTang, 1);
    carry(kXiao, 0);
    EXPECT_NE(request(kRecall, {kTang, kDismiss}).head.ret, 0u);
    const GameClient::Frame dismissed = request(kRecall, {kXiao, kDismiss});
    ASSERT_EQ(dismissed.head.ret, 0u);
    ASSERT_EQ(dismissed.body.size(), 4 + kRecordSize);
    EXPECT_EQ(wordAt(dismissed.body, 0), 0u);
    EXPECT_EQ(wordAt(dismissed.body, 4), kXiao);
    EXPECT_EQ(listed(kExileList), std::vector<uint32_t>{kXiao});
    EXPECT_TRUE(listed(kReserveList).empty());
    // Twice is refused: he is gone from the reserve.
    EXPECT_NE(request(kRecall, {kXiao, kDismiss}).head.ret, 0u);
}

TEST_F(ExileCommands, ARecalledPartnerComesBackWithHisFlagsWhileFewerThanTwelveAreCarried) {
    ASSERT_TRUE(saves->database.exec(
        "INSERT INTO exiled_partners (role_id, partner_id, exp, level, inherit_flags) VALUES (?, ?, 500, 4, 1)",
        {roleId, kXiao}));
    EXPECT_NE(request(kRecall, {kTang, kRecallMode}).head.ret, 0u);
    const GameClient::Frame recalled = request(kRecall, {kXiao, kRecallMode});
    ASSERT_EQ(recalled.head.ret, 0u);
    EXPECT_EQ(wordAt(recalled.body, 0), 1u);
    EXPECT_EQ(wordAt(recalled.body, 4 + kFlagsAt), 1u);
    EXPECT_TRUE(listed(kExileList).empty());
    EXPECT_EQ(listed(kReserveList), std::vector<uint32_t>{kXiao});
    // The flags stay with him in the reserve's list, and go with him again when he is dismissed.
    const GameClient::Frame reserve = request(kPartnerList, {kReserveList});
    EXPECT_EQ(wordAt(reserve.body, 4 + kFlagsAt), 1u);
    ASSERT_EQ(request(kRecall, {kXiao, kDismiss}).head.ret, 0u);
    const GameClient::Frame away = request(kPartnerList, {kExileList});
    EXPECT_EQ(wordAt(away.body, 4 + kFlagsAt), 1u);

    // Twelve carried: the recall is refused and he stays away. Copies of the same rows stand in for twelve kinds.
    for (uint32_t id = 2001; id < 2013; ++id) {
        carry(id, 0);
    }
    EXPECT_NE(request(kRecall, {kXiao, kRecallMode}).head.ret, 0u);
    EXPECT_EQ(listed(kExileList), std::vector<uint32_t>{kXiao});
}

TEST_F(ExileCommands, AListOfAnotherKindOrAnUnknownModeIsRefused) {
    EXPECT_NE(request(kPartnerList, {7}).head.ret, 0u);
    carry(kXiao, 0);
    EXPECT_NE(request(kRecall, {kXiao, 5}).head.ret, 0u);
}

} // namespace
