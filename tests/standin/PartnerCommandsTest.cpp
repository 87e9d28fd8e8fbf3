#include "Config/GameData.h"
#include "StandIn/StartingRoles.h"
#include "tests/standin/StandInFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr uint16_t kItemCounts = 502;
constexpr uint16_t kUseCard = 556;
constexpr uint16_t kSwapCard = 557;
constexpr uint16_t kSwapSeats = 569;
constexpr uint16_t kPartnerList = 571;
constexpr uint16_t kSeat = 572;
constexpr uint16_t kPartnerSkills = 573;
constexpr uint16_t kRecall = 578;
constexpr uint16_t kDetach = 582;
// The kinds of list that a 571 request can ask for here: partners without a seat, and dismissed
// ones.
constexpr uint32_t kReserve = 2;
constexpr uint32_t kExiled = 3;
/// The bytes of one partner record on the wire.
constexpr size_t kRecord = 484;
// The sample cards: 60030 names partner 1003, whose four pieces start at 60030 - 31009.
constexpr uint32_t kCard = 60030;
constexpr uint32_t kCardPartner = 1003;
// 60030 - 31009 = 29021, so the four pieces are 29021 to 29024, the same ids the fixture puts in
// the bag.
constexpr uint32_t kFirstPiece = 29021;
constexpr uint32_t kPieces = 4;
constexpr uint32_t kOwnedAlready = 10040;
constexpr uint32_t kTooManyPartners = 10041;
constexpr uint32_t kLevelTooLow = 10011;
constexpr uint32_t kSeated = 10051;

/// A hero of level 30 (seats 1 and 2 open) with one partner seated and two in reserve, the pieces of a card, and a
/// partner skill worn and one free.
class PartnerCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        // The starts must be in place before enter(), which makes the role from them. The last
        // piece comes twice so that a spent set can be told from an emptied bag.
        useStarts(R"({"roles": [{"level": 30, "partners": [{"id": 1001, "level": 28, "seat": 1},
                      {"id": 1002, "level": 20}, {"id": 1004, "level": 12}],
                      "items": [{"id": 29021}, {"id": 29022}, {"id": 29023}, {"id": 29024, "count": 2}],
                      "partnerSkills": [{"id": 50001, "worn": 1001}, {"id": 50002}]}]})");
        enter("keeper", "伴");
    }

    // Replaces the starts for roles made from now on. The loader's message is shown on failure,
    // and the ASSERT keeps an empty result from being moved into saves.
    void useStarts(const std::string& text) {
        std::string problem;
        auto starts = StartingRoles::load(files.write("starts.json", text), problem);
        ASSERT_TRUE(starts) << problem;
        saves->newRoles = std::move(*starts);
    }

    /// The partner ids of a 571 list, with their positions.
    std::vector<std::pair<uint32_t, uint32_t>> listed(uint32_t kind) {
        const GameClient::Frame reply = request(kPartnerList, {kind});
        EXPECT_EQ(reply.head.ret, 0u);
        std::vector<std::pair<uint32_t, uint32_t>> partners;
        const uint32_t count = wordAt(reply.body, 0);
        // The body must be exactly the count and whole records: two partners make 4 + 2 x 484 =
        // 972 bytes. A record of another size would shift every partner after the first.
        EXPECT_EQ(reply.body.size(), 4 + count * kRecord);
        for (uint32_t i = 0; i < count; ++i) {
            // id, exp (8 bytes), level, inheritance, aptitude, position.
            partners.emplace_back(wordAt(reply.body, 4 + i * kRecord), wordAt(reply.body, 4 + i * kRecord + 24));
        }
        return partners;
    }

    uint32_t countOf(uint32_t itemId) { return wordAt(request(kItemCounts, {1, itemId}).body, 8); }

    TempFolder files;
};

TEST_F(PartnerCommandsTest, TheReserveListLeavesSeatedPartnersOutAndDismissedOnesGoToTheExileList) {
    // Position 0 means without a seat. The comparison also fixes the order of the list.
    EXPECT_EQ(listed(kReserve), (std::vector<std::pair<uint32_t, uint32_t>>{{1002, 0}, {1004, 0}}));
    EXPECT_EQ(request(kRecall, {1001, 0}).head.ret, kSeated) << "a seated partner is not dismissed";

    // The second word picks the direction: 0 dismisses the partner, 1 calls the partner back.
    const GameClient::Frame dismissed = request(kRecall, {1004, 0});
    ASSERT_EQ(dismissed.head.ret, 0u);
    EXPECT_EQ(dismissed.body.size(), 4 + kRecord);
    EXPECT_EQ(wordAt(dismissed.body, 0), 0u) << "status 0: dismissed";
    EXPECT_EQ(wordAt(dismissed.body, 4), 1004u);
    EXPECT_EQ(listed(kReserve), (std::vector<std::pair<uint32_t, uint32_t>>{{1002, 0}}));
    EXPECT_EQ(listed(kExiled), (std::vector<std::pair<uint32_t, uint32_t>>{{1004, 0}}));

    const GameClient::Frame recalled = request(kRecall, {1004, 1});
    ASSERT_EQ(recalled.head.ret, 0u);
    EXPECT_NE(wordAt(recalled.body, 0), 0u);
    // A recalled partner moves back to the reserve, so the two lists never hold the partner at
    // once.
    EXPECT_TRUE(listed(kExiled).empty());
    EXPECT_EQ(listed(kReserve).size(), 2u);
}

TEST_F(PartnerCommandsTest, SeatsAreFilledInOrderWithinTheHerosLevelAndSwappedOrEmptiedWhole) {
    // Seat 3 opens at level 45, and seat 2 must be taken before it.
    EXPECT_EQ(request(kSeat, {1002, 3}).head.ret, kLevelTooLow);
    // Seat 1 is held by 1001 and seat 3 is closed at level 30, so seat 0 can only resolve to seat
    // 2.
    const GameClient::Frame chosen = request(kSeat, {1002, 0});
    ASSERT_EQ(chosen.head.ret, 0u);
    EXPECT_EQ(wordAt(chosen.body, 0), 1002u);
    EXPECT_EQ(wordAt(chosen.body, 4), 2u) << "seat 0 takes the first open seat that is free";
    // Seats 1 and 2 are taken now. The refusal uses the level code, as only a higher level would
    // open another seat.
    EXPECT_EQ(request(kSeat, {1004, 0}).head.ret, kLevelTooLow) << "no open seat is left";

    // Seating a reserve partner in a taken seat sends its partner to the reserve.
    ASSERT_EQ(request(kSeat, {1004, 2}).head.ret, 0u);
    // Partner 1002 is back with position 0, while 1004 has left the list: the seat changed hands
    // and nobody was lost.
    EXPECT_EQ(listed(kReserve), (std::vector<std::pair<uint32_t, uint32_t>>{{1002, 0}}));

    const GameClient::Frame swapped = request(kSwapSeats, {1, 2});
    ASSERT_EQ(swapped.head.ret, 0u);
    EXPECT_EQ(wordAt(swapped.body, 0), 1u);
    EXPECT_EQ(wordAt(swapped.body, 4), 2u);
    EXPECT_NE(request(kSwapSeats, {1, 3}).head.ret, 0u) << "seat 3 is empty";

    // Takes no arguments and empties all seats at once, so 1001 and 1004 join 1002 in the reserve.
    ASSERT_EQ(request(kDetach, {}).head.ret, 0u);
    EXPECT_EQ(listed(kReserve).size(), 3u);
}

TEST_F(PartnerCommandsTest, AFullSetOfPiecesBecomesTheCardWhichBecomesThePartnerOnce) {
    // One piece short: the exchange is refused and nothing is taken.
    ASSERT_EQ(request(kSwapCard, {60050, 0}).head.ret, 10025u);

    // The client may list fewer pieces than the card takes; the server takes one of each all the same.
    const GameClient::Frame swapped = request(kSwapCard, {kCard, 1, kFirstPiece, 1});
    ASSERT_EQ(swapped.head.ret, 0u);
    EXPECT_EQ(wordAt(swapped.body, 0), kCard);
    // One of each piece is taken although the request listed a single one. The first three fall
    // from 1 to 0 and the last from 2 to 1.
    for (uint32_t piece = kFirstPiece; piece < kFirstPiece + kPieces; ++piece) {
        EXPECT_EQ(countOf(piece), piece == kFirstPiece + kPieces - 1 ? 1u : 0u) << piece;
    }
    EXPECT_EQ(countOf(kCard), 1u);
    // A spare of the last piece does not help: the other three are at zero, and a full set is
    // needed.
    EXPECT_EQ(request(kSwapCard, {kCard, 0}).head.ret, 10025u) << "the set is spent";

    ASSERT_EQ(request(kUseCard, {kCard, 0}).head.ret, 0u);
    EXPECT_EQ(countOf(kCard), 0u);
    const auto reserve = listed(kReserve);
    // Using the card consumes it and puts its partner in the reserve, not in a seat, hence
    // position 0.
    EXPECT_NE(std::ranges::find(reserve, std::pair<uint32_t, uint32_t>{kCardPartner, 0}), reserve.end());
    EXPECT_EQ(request(kUseCard, {60050, 0}).head.ret, 10025u) << "no such card in the bag";
}

TEST_F(PartnerCommandsTest, ACardOfAPartnerCarriedOrBeyondTwelvePartnersIsRefused) {
    // The second role made takes the second start.
    useStarts(R"({"roles": [{}, {"partners": [{"id": 1001}, {"id": 1002}, {"id": 1003}, {"id": 1004}, {"id": 1005},
                  {"id": 1006}, {"id": 1007}, {"id": 1008}, {"id": 1009}, {"id": 1010}, {"id": 1011}, {"id": 1012}],
                  "items": [{"id": 60010}, {"id": 60130}]}]})");
    // The fixture's own role used up the first place in the order, so this one gets the twelve
    // partners. The requests below speak for it.
    enter("crowded", "满");
    EXPECT_EQ(request(kUseCard, {60010, 0}).head.ret, kOwnedAlready) << "partner 1001 is carried";
    EXPECT_EQ(request(kUseCard, {60130, 0}).head.ret, kTooManyPartners) << "a thirteenth partner";
    // A refused card is not consumed.
    EXPECT_EQ(countOf(60130), 1u);
}

TEST_F(PartnerCommandsTest, PartnerSkillsAreListedWithTheirWearers) {
    const GameClient::Frame skills = request(kPartnerSkills, {});
    // The count is followed by entries of four words, so the first starts at byte 4 and the second
    // at 20. Their skills lie at 8 and 24 and their owners at 16 and 32; an owner of 0 means that
    // the skill is free.
    ASSERT_EQ(wordAt(skills.body, 0), 2u);
    // instance, skill, exp, owner.
    EXPECT_EQ(wordAt(skills.body, 8), 50001u);
    EXPECT_EQ(wordAt(skills.body, 16), 1001u);
    EXPECT_EQ(wordAt(skills.body, 24), 50002u);
    EXPECT_EQ(wordAt(skills.body, 32), 0u);
}

TEST_F(PartnerCommandsTest, ASkillIsEquippedOnlyWhenFreeAndFreeSkillsFeedAnotherOnce) {
    constexpr uint16_t kEquip = 574;
    constexpr uint16_t kUpgrade = 575;
    // Instances from the start: 1 worn by 1001, 2 to 4 free.
    EXPECT_NE(request(kEquip, {1, 1002, 1, 50001}).head.ret, 0u) << "worn by another partner";
    // After the first word come the partner, the skill instance and the skill id. Partner 1001
    // already wears instance 1, so equipping instance 2 is a swap rather than an addition.
    ASSERT_EQ(request(kEquip, {1, 1001, 2, 50002}).head.ret, 0u);
    GameClient::Frame skills = request(kPartnerSkills, {});
    EXPECT_EQ(wordAt(skills.body, 16), 0u) << "the skill he wore is free again";
    EXPECT_EQ(wordAt(skills.body, 32), 1001u);

    // The request names the skill to raise by instance and id, then a count and that many fodder
    // instances. Here instance 2 is both the target and the fodder.
    EXPECT_NE(request(kUpgrade, {2, 50002, 1, 2}).head.ret, 0u) << "a skill does not feed itself";
    // Instance 2 has been worn by 1001 since the swap above, so it may not be consumed.
    EXPECT_NE(request(kUpgrade, {1, 50001, 1, 2}).head.ret, 0u) << "worn fodder";
    // Instance 1 (free now) gives its level 1 times its 100.
    const GameClient::Frame raised = request(kUpgrade, {2, 50002, 1, 1});
    ASSERT_EQ(raised.head.ret, 0u);
    EXPECT_EQ(wordAt(raised.body, 8), 100u);
    // The raised skill stays with its wearer; being worn bars a skill from being fodder, not from
    // being raised.
    EXPECT_EQ(wordAt(raised.body, 12), 1001u);
    skills = request(kPartnerSkills, {});
    EXPECT_EQ(wordAt(skills.body, 0), 1u) << "the fodder is gone";
    // The survivor is instance 2, so instances keep their numbers when another is consumed.
    EXPECT_EQ(wordAt(skills.body, 4), 2u);
}

TEST_F(PartnerCommandsTest, TheTavernGivesFreeRecruitsAfterItsCoolDownsAndChargesThePriceWhileTheyRun) {
    constexpr uint16_t kTavern = 554;
    constexpr uint16_t kRecruit = 555;
    const GameClient::Frame fresh = request(kTavern, {});
    // Byte 0 holds the first tier's remaining recruits. The cool-downs in seconds are at byte 12
    // for the first tier and at 20 for the third.
    EXPECT_EQ(wordAt(fresh.body, 0), 5u) << "five free recruits at the first tier";
    EXPECT_EQ(wordAt(fresh.body, 12), 0u);

    const GameClient::Frame free = request(kRecruit, {1, 0});
    ASSERT_EQ(free.head.ret, 0u);
    // The card is taken from the reply, so the test does not depend on which one is drawn; it only
    // has to be a known item that names a partner.
    const uint32_t card = wordAt(free.body, 0);
    ASSERT_NE(GameData::getItem(card), nullptr);
    EXPECT_GT(GameData::getItem(card)->partnerID, 0);
    EXPECT_EQ(countOf(card), 1u) << "the card is in the bag";
    EXPECT_EQ(wordAt(free.body, 8), 0u) << "nothing spent";

    const GameClient::Frame cooling = request(kTavern, {});
    EXPECT_EQ(wordAt(cooling.body, 0), 4u);
    EXPECT_EQ(wordAt(cooling.body, 12), 630u);
    // The second word is the price the client offers. An offer of 0 asks for a free recruit, which
    // the cool-down forbids even though four are left; an offer of 10 is accepted meanwhile.
    EXPECT_EQ(request(kRecruit, {1, 0}).head.ret, 10035u) << "no free recruit while the tier cools down";
    EXPECT_EQ(request(kRecruit, {1, 5}).head.ret, 10007u) << "only the tier's price";

    const uint32_t goldBefore = saves->roles.load(roleId)->gold;
    const GameClient::Frame paid = request(kRecruit, {1, 10});
    ASSERT_EQ(paid.head.ret, 0u);
    EXPECT_EQ(wordAt(paid.body, 8), 10u);
    EXPECT_EQ(saves->roles.load(roleId)->gold, goldBefore - 10);
    EXPECT_EQ(wordAt(request(kTavern, {}).body, 0), 3u) << "a paid recruit counts too, as the tavern shows";

    // The third tier's free recruit starts two days of cool-down.
    ASSERT_EQ(request(kRecruit, {3, 0}).head.ret, 0u);
    // Two days are 2 x 86400 = 172800 seconds. The first tier's cool-down did not hold up the
    // third tier, so the tiers run apart.
    EXPECT_EQ(wordAt(request(kTavern, {}).body, 20), 172800u);
}

TEST_F(PartnerCommandsTest, TheFirstTiersFreeRecruitsRunOutForTheDay) {
    constexpr uint16_t kRecruit = 555;
    // A clock that the test moves on past each cool-down, early in one day.
    auto clock = std::make_shared<int64_t>(86400 * 20000 + 60);
    // The lambda holds its own share of the clock, because saves keeps it after the test's local
    // variables are gone.
    saves->now = [clock] { return *clock; };
    for (int free = 0; free < 5; ++free) {
        // Each step is one second longer than the 630 of the cool-down. Five steps make 3155
        // seconds, so the clock is still within its first hour of the UTC day.
        ASSERT_EQ(request(kRecruit, {1, 0}).head.ret, 0u) << free;
        *clock += 631;
    }
    // The last cool-down has passed as well, so this refusal comes from the day's count and has a
    // different code from the one given while cooling down.
    EXPECT_EQ(request(kRecruit, {1, 0}).head.ret, 10029u) << "none left today";
    EXPECT_EQ(request(kRecruit, {1, 10}).head.ret, 0u) << "a paid one still goes";
    *clock += 86400;
    EXPECT_EQ(request(kRecruit, {1, 0}).head.ret, 0u) << "the next day brings five more";
}

} // namespace
