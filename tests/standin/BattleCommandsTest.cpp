#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "tests/standin/StandInFixture.h"

#include <algorithm>

namespace {

constexpr uint16_t kItemCounts = 502;
constexpr uint16_t kBattleStart = 547;
constexpr uint16_t kBattleOver = 548;
constexpr uint16_t kCardPrize = 549;
constexpr uint16_t kBallot = 550;
constexpr uint16_t kAttributes = 600;
constexpr uint16_t kTitle = 579;
constexpr uint16_t kHighest = 659;
constexpr uint16_t kArenaStart = 645;
constexpr uint16_t kArenaOver = 646;
// A first stage of the sample tables, with first-clear prizes and silver among its pass prizes.
constexpr uint32_t kStage = 11;
constexpr int kSilverReward = 0;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kTooLow = 10011;
constexpr uint32_t kNoPrestige = 10027;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kNoEnergy = 10018;
constexpr uint32_t kLost = 0;
constexpr uint32_t kWon = 1;
constexpr uint32_t kQuit = 2;

/// The words of the 600 reply.
struct Attributes {
    uint32_t silver = 0;
    uint32_t exp = 0;
    uint32_t gold = 0;
    uint32_t power = 0;
    uint32_t energy = 0;
};

struct Item {
    uint32_t id = 0;
    uint32_t count = 0;
    bool operator==(const Item&) const = default;
};

/// A reply of 548: kind, result, grade, then the bonus, card and reward lists.
struct BattleOver {
    uint32_t kind = 0;
    uint32_t result = 0;
    uint32_t grade = 0;
    std::vector<Item> bonuses;
    std::vector<Item> cards;
    std::vector<Item> rewards;
};

std::vector<Item> itemsAt(const std::vector<uint8_t>& body, size_t& at) {
    std::vector<Item> items;
    const uint32_t count = wordAt(body, at);
    at += 4;
    for (uint32_t i = 0; i < count; ++i, at += 8) {
        items.push_back({wordAt(body, at), wordAt(body, at + 4)});
    }
    return items;
}

class BattleCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("fighter", "斗");
    }

    Attributes attributes() {
        const GameClient::Frame reply = request(kAttributes, {});
        return {wordAt(reply.body, 0), wordAt(reply.body, 4), wordAt(reply.body, 8), wordAt(reply.body, 12),
                wordAt(reply.body, 20)};
    }

    /// A report with the gains picked up and one drop of `dropId`; the reply or the refusal.
    GameClient::Frame report(uint32_t mission, uint32_t result, uint32_t silver, uint32_t exp, uint32_t gold,
                             uint32_t dropId = 0) {
        std::vector<uint32_t> words = {mission, result, 3, 0, 0, 0, silver, exp, gold, 12, 2, 80, 10001, 0, 0};
        // Kills: one monster 7 killed three times; the unused list; the drops; no thieves' drops.
        words.insert(words.end(), {1, 7 | (3u << 16), 0});
        if (dropId != 0) {
            words.insert(words.end(), {1, dropId, 1});
        } else {
            words.push_back(0);
        }
        words.push_back(0);
        return request(kBattleOver, words);
    }

    static BattleOver parse(const std::vector<uint8_t>& body) {
        BattleOver over{wordAt(body, 0), wordAt(body, 4), wordAt(body, 8), {}, {}, {}};
        size_t at = 12;
        over.bonuses = itemsAt(body, at);
        over.cards = itemsAt(body, at);
        over.rewards = itemsAt(body, at);
        EXPECT_EQ(at, body.size());
        return over;
    }

    uint32_t countOf(uint32_t itemId) { return wordAt(request(kItemCounts, {1, itemId}).body, 8); }

    void setRole(uint32_t gold, uint32_t energy) {
        std::optional<Roles::Role> role = saves->roles.load(roleId);
        ASSERT_TRUE(role);
        role->gold = gold;
        role->energy = energy;
        ASSERT_TRUE(saves->roles.save(*role));
    }
};

TEST_F(BattleCommandsTest, AFirstClearDealsFiveCardsLaterWinsTwoAndLossesOrQuitsNothing) {
    const Attributes before = attributes();
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    BattleOver first = parse(report(kStage, kWon, 120, 30, 1).body);
    EXPECT_EQ(first.kind, 1u);
    EXPECT_EQ(first.result, 1u);
    EXPECT_EQ(first.cards.size(), 5u);
    EXPECT_FALSE(first.rewards.empty());

    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    BattleOver second = parse(report(kStage, kWon, 0, 0, 0).body);
    EXPECT_EQ(second.result, 2u);
    EXPECT_TRUE(second.cards.empty());

    for (const uint32_t result : {kLost, kQuit}) {
        ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
        BattleOver lost = parse(report(kStage, result, 5, 0, 0).body);
        EXPECT_EQ(lost.result, 0u) << result;
        EXPECT_TRUE(lost.cards.empty() && lost.rewards.empty()) << result;
    }
    // A report without a started battle, or a second report of the same battle, credits nothing.
    EXPECT_EQ(report(kStage, kWon, 1000, 0, 0).head.ret, kBadData);

    // What the client picked up, lost or won, and the silver of each win's pass prize are what the attributes show;
    // each battle cost its energy.
    const MissionConf_t* stage = GameData::getBattleMission(kStage);
    ASSERT_TRUE(stage);
    uint32_t clearance = 0;
    for (const itemDrop_t& prize : stage->passPrize) {
        clearance += prize.itemId == kSilverReward ? static_cast<uint32_t>(prize.count) : 0;
    }
    const Attributes after = attributes();
    EXPECT_EQ(after.silver, before.silver + 120 + 5 + 5 + 2 * clearance);
    EXPECT_EQ(after.exp, before.exp + 30);
    EXPECT_EQ(after.gold, before.gold + 1);
    EXPECT_EQ(after.energy, before.energy - 4 * 5);
}

TEST_F(BattleCommandsTest, AnEliteBossIsToldByItsMissionAndItsFirstWinDealsNoCards) {
    // Stage 19 is the first town's elite boss.
    constexpr uint32_t kElite = 19;
    ASSERT_EQ(request(kBattleStart, {kElite}).head.ret, 0u);
    const BattleOver won = parse(report(kElite, kWon, 0, 0, 0).body);
    EXPECT_EQ(won.kind, 2u);
    EXPECT_EQ(won.result, 2u);
    EXPECT_TRUE(won.cards.empty());
    ASSERT_EQ(request(kBattleStart, {kElite}).head.ret, 0u);
    const BattleOver lost = parse(report(kElite, kLost, 0, 0, 0).body);
    EXPECT_EQ(lost.kind, 2u);
    EXPECT_EQ(lost.result, 0u);
}

TEST_F(BattleCommandsTest, TheStartChargesEnergyAndRefusesWhenShortOrUnknown) {
    setRole(100, 5);
    EXPECT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    EXPECT_EQ(attributes().energy, 0u);
    EXPECT_EQ(request(kBattleStart, {kStage}).head.ret, kNoEnergy);
    setRole(100, 50);
    // The arena and stages the tables lack are refused without charging.
    EXPECT_EQ(request(kBattleStart, {0}).head.ret, kBadData);
    EXPECT_EQ(request(kBattleStart, {99999}).head.ret, kBadData);
    EXPECT_EQ(attributes().energy, 50u);
}

TEST_F(BattleCommandsTest, TheReportedDropsAreCreditedToTheBag) {
    const uint32_t pills = countOf(10001);
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    const BattleOver over = parse(report(kStage, kLost, 0, 0, 0, 10001).body);
    EXPECT_EQ(over.result, 0u);
    EXPECT_EQ(countOf(10001), pills + 1);
}

TEST_F(BattleCommandsTest, TheItemsPickedUpInAWonBattleAdvanceTheTasksThatCollectThem) {
    // Two accepted collect tasks of the sample main line: 狼牙 (20002) and 黑风令 (20003), three of each.
    constexpr uint32_t kTeeth = 4;
    constexpr uint32_t kTokens = 10;
    constexpr uint32_t kAccepted = 1;
    for (const uint32_t task : {kTeeth, kTokens}) {
        ASSERT_EQ(GameData::getTaskConf(task)->finishType, 3);
        ASSERT_TRUE(saves->roles.saveTask(roleId, {task, kAccepted, 0, 3}));
    }
    const auto progress = [this](uint32_t task) { return saves->roles.task(roleId, task).value().progress; };
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    report(kStage, kLost, 0, 0, 0, 20002);
    // A lost battle keeps its drops but moves no task on.
    EXPECT_EQ(progress(kTeeth), 0u);
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    report(kStage, kWon, 0, 0, 0, 20002);
    EXPECT_EQ(progress(kTeeth), 1u);
    EXPECT_EQ(progress(kTokens), 0u);
}

TEST_F(BattleCommandsTest, TheCardPrizeChargesTheThrowOutsAndIsGrantedOnce) {
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    const BattleOver over = parse(report(kStage, kWon, 0, 0, 0).body);
    ASSERT_EQ(over.cards.size(), 5u);
    setRole(20, 100);

    // Cards 0 and 1 thrown out cost 5 + 25; a price the panel does not show is refused, as is more than there is.
    constexpr uint32_t kTwoOut = 0b00011;
    EXPECT_EQ(request(kCardPrize, {kStage, 5, kTwoOut}).head.ret, kBadData);
    EXPECT_EQ(request(kCardPrize, {kStage, 630, 0b11111}).head.ret, kBadData);
    EXPECT_EQ(request(kCardPrize, {kStage, 30, kTwoOut}).head.ret, kNoGold);
    setRole(100, 100);

    std::map<uint32_t, uint32_t> held;
    for (const Item& card : over.cards) {
        held[card.id] = countOf(card.id);
    }
    const GameClient::Frame prize = request(kCardPrize, {kStage, 30, kTwoOut});
    ASSERT_EQ(prize.head.ret, 0u);
    const Item card{wordAt(prize.body, 0), wordAt(prize.body, 4)};
    EXPECT_NE(std::find(over.cards.begin() + 2, over.cards.end(), card), over.cards.end());
    EXPECT_EQ(countOf(card.id), held[card.id] + card.count);
    EXPECT_EQ(attributes().gold, 70u);

    EXPECT_EQ(request(kCardPrize, {kStage, 0, 0}).head.ret, kBadData);
    EXPECT_EQ(countOf(card.id), held[card.id] + card.count);
}

TEST_F(BattleCommandsTest, TheBallotMultipliesAWinsDropsOnceForItsPriceAndThenOnlyTakesThem) {
    constexpr uint32_t kDrop = 10002;
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    parse(report(kStage, kWon, 0, 0, 0).body);
    ASSERT_EQ(request(kBattleStart, {kStage}).head.ret, 0u);
    const uint32_t held = countOf(kDrop);
    parse(report(kStage, kWon, 0, 0, 0, kDrop).body);
    ASSERT_EQ(countOf(kDrop), held + 1);
    const Attributes before = attributes();

    // A new role has no VIP level for the gold tiers.
    EXPECT_EQ(request(kBallot, {2}).head.ret, kNoVip);
    const GameClient::Frame twice = request(kBallot, {1});
    ASSERT_EQ(twice.head.ret, 0u);
    EXPECT_FLOAT_EQ(floatAt(twice.body, 0), 2.0f);
    EXPECT_EQ(wordAt(twice.body, 4), 1000u);
    EXPECT_EQ(wordAt(twice.body, 8), 0u);
    size_t at = 12;
    EXPECT_EQ(itemsAt(twice.body, at), (std::vector<Item>{{kDrop, 2}}));
    EXPECT_EQ(attributes().silver, before.silver - 1000);
    EXPECT_EQ(countOf(kDrop), held + 2);

    EXPECT_EQ(request(kBallot, {1}).head.ret, kBadData);
    const GameClient::Frame taken = request(kBallot, {0});
    ASSERT_EQ(taken.head.ret, 0u);
    EXPECT_EQ(wordAt(taken.body, 4), 0u);
    EXPECT_EQ(attributes().silver, before.silver - 1000);
    EXPECT_EQ(countOf(kDrop), held + 2);
    EXPECT_EQ(request(kBallot, {0}).head.ret, kBadData);
}

TEST_F(BattleCommandsTest, TitlesAreChallengedInTurnWithTheirNeedsAndEachChallengeCostsSilverWonOrLost) {
    // The sample ladder: 30001 needs level 5 and 1000 silver, 30002 also 100 prestige and level 8.
    constexpr uint32_t kFirstTitle = 30001;
    constexpr uint32_t kSecondTitle = 30002;
    const auto titleWon = [this] { return wordAt(request(kTitle, {}).body, 0); };
    EXPECT_EQ(request(kBattleStart, {kSecondTitle}).head.ret, kBadData);
    EXPECT_EQ(request(kBattleStart, {kFirstTitle}).head.ret, kTooLow);
    Roles::Role role = *saves->roles.load(roleId);
    role.exp = GameData::getLVExp(5);
    role.silver = 999;
    ASSERT_TRUE(saves->roles.save(role));
    EXPECT_EQ(request(kBattleStart, {kFirstTitle}).head.ret, kNoSilver);
    role.silver = 2500;
    ASSERT_TRUE(saves->roles.save(role));

    ASSERT_EQ(request(kBattleStart, {kFirstTitle}).head.ret, 0u);
    EXPECT_EQ(attributes().silver, 1500u);
    EXPECT_EQ(attributes().energy, role.energy - 5);
    ASSERT_EQ(report(kFirstTitle, kLost, 0, 0, 0).head.ret, 0u);
    EXPECT_EQ(titleWon(), 0u);
    ASSERT_EQ(request(kBattleStart, {kFirstTitle}).head.ret, 0u);
    EXPECT_EQ(attributes().silver, 500u);
    // A plain win: the title battles deal no first-clear cards.
    ASSERT_EQ(parse(report(kFirstTitle, kWon, 0, 0, 0).body).result, 2u);
    EXPECT_EQ(titleWon(), 1u);
    // A title bout is no stage of the road: the highest stage won, which opens elite bosses, is still none.
    EXPECT_EQ(wordAt(request(kHighest, {}).body, 4), 0u);
    // A title won is not fought again, and the next one wants its prestige first.
    EXPECT_EQ(request(kBattleStart, {kFirstTitle}).head.ret, kBadData);
    EXPECT_EQ(request(kBattleStart, {kSecondTitle}).head.ret, kNoPrestige);
}

TEST_F(BattleCommandsTest, AnArenaFightIsAgainstAnotherPlayerAndPaysOnce) {
    const auto [otherAccount, otherRole] = player("rival", "敌", 2);
    EXPECT_EQ(request(kArenaStart, {roleId}).head.ret, kBadData);
    EXPECT_EQ(request(kArenaStart, {999999}).head.ret, kBadData);

    const Attributes before = attributes();
    for (const uint32_t result : {1u, 0u}) {
        const GameClient::Frame start = request(kArenaStart, {otherRole});
        ASSERT_EQ(start.head.ret, 0u);
        EXPECT_EQ(wordAt(start.body, 0), otherRole);
        EXPECT_EQ(wordAt(start.body, 4), 2u);
        EXPECT_EQ(textAt(start.body, 12, 32), "敌");
        EXPECT_GT(wordAt(start.body, 48), 0u);

        std::vector<uint32_t> over = {result, otherRole};
        over.resize(2 + 8, 0);
        const GameClient::Frame reply = request(kArenaOver, over);
        ASSERT_EQ(reply.head.ret, 0u);
        EXPECT_EQ(wordAt(reply.body, 0), result);
        EXPECT_EQ(wordAt(reply.body, 4), 2u);
        EXPECT_EQ(request(kArenaOver, over).head.ret, kBadData);
    }
    // Win and loss each pay silver and power, as the result box shows them.
    const Attributes after = attributes();
    EXPECT_EQ(after.silver, before.silver + 1000 + 300);
    EXPECT_EQ(after.power, before.power + 10 + 2);
}

} // namespace
