/*
 * Tests how a hero is trained, cultivated and fed, by sending commands over a logged-in connection
 * and comparing the reply with the role stored in the saves. The fixture writes purses, experience
 * and items straight into the saves to set up a case, sends the request, then loads the role
 * again. Many cases sit right at a limit: one short is refused with its own code, exactly enough
 * succeeds. The order of requests within a test matters, since later checks rely on what earlier
 * ones spent.
 */
#include "Config/GameData.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "tests/standin/StandInFixture.h"

#include <array>

namespace {

constexpr uint16_t kTrain = 518;
constexpr uint16_t kKeep = 519;
constexpr uint16_t kCultivate = 530;
constexpr uint16_t kEatExp = 577;
constexpr uint32_t kNoSilver = 10008;
constexpr uint32_t kBadData = 10009;
constexpr uint32_t kNoGold = 10013;
constexpr uint32_t kNoVip = 10017;
constexpr uint32_t kTooFew = 10025;
constexpr uint32_t kHero = 1;
constexpr uint32_t kForcePill = 10004;
constexpr uint32_t kHeroPill = 10020;

class HeroCommandsTest : public PlayingStandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        enter("trainer", "练");
    }
    // Loads afresh on each call, so it shows what the last request stored. It needs a role that
    // exists, hence enter() first.
    Roles::Role role() { return *saves->roles.load(roleId); }
    // Loads the whole role, changes the purse and writes everything back, which leaves trained
    // values and experience as they were. It returns void because the ASSERT macros require that.
    void setRole(uint32_t silver, uint32_t gold) {
        Roles::Role changed = role();
        changed.silver = silver;
        changed.gold = gold;
        ASSERT_TRUE(saves->roles.save(changed));
    }
    /// The six signed changes of a 518 or 519 reply, after its role id.
    static std::array<int32_t, 6> changes(const GameClient::Frame& reply) {
        std::array<int32_t, 6> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            // The role id takes bytes 0 to 3, so the changes are at 4, 8 and on to 24. The cast
            // restores negative values.
            values[i] = static_cast<int32_t>(wordAt(reply.body, 4 + 4 * i));
        }
        return values;
    }
};

TEST_F(HeroCommandsTest, ATrainingChargesItsTierHoldsItsOfferWithinTheCapsAndKeepsItOnlyOnce) {
    setRole(1000, 10);
    // Without VIP the gold tiers are shut; a purse short of the silver price is refused.
    EXPECT_EQ(request(kTrain, {kHero, 2}).head.ret, kNoVip);
    // One silver below the price of 1000, which is accepted further down and leaves 0.
    setRole(999, 10);
    EXPECT_EQ(request(kTrain, {kHero, 1}).head.ret, kNoSilver);
    // The refused trainings left no offer behind, so there is nothing to keep.
    EXPECT_EQ(request(kKeep, {}).head.ret, kBadData);

    setRole(1000, 10);
    const GameClient::Frame offered = request(kTrain, {kHero, 1});
    ASSERT_EQ(offered.head.ret, 0u);
    EXPECT_EQ(wordAt(offered.body, 0), kHero);
    const std::array<int32_t, 6> offer = changes(offered);
    EXPECT_EQ(role().silver, 0u);
    // Nothing changes until the offer is kept.
    EXPECT_EQ(role().trained, (std::array<int32_t, 6>{}));
    // Listed in the order of the reply's six values, because the loop pairs them by index.
    const std::array<unsigned, 6> caps = {kEquipAttrHp,       kEquipAttrOutAttack, kEquipAttrOutDefence,
                                          kEquipAttrInAttack, kEquipAttrInDefence, kEquipAttrToughness};
    for (size_t i = 0; i < offer.size(); ++i) {
        EXPECT_GE(offer[i], 0) << i;
        EXPECT_LE(offer[i], static_cast<int32_t>(LIB_FORMULA::get_role_max_train_attr(caps[i], kHero, 1))) << i;
    }

    const GameClient::Frame kept = request(kKeep, {});
    ASSERT_EQ(kept.head.ret, 0u);
    EXPECT_EQ(changes(kept), offer);
    EXPECT_EQ(role().trained, offer);
    // Keeping an offer uses it up, so the same gains cannot be added twice.
    EXPECT_EQ(request(kKeep, {}).head.ret, kBadData);
}

// The first word of the request chooses the payment, 1 for pills and 2 for gold, and the second
// says how many times.
TEST_F(HeroCommandsTest, CultivationPaysWithPillsOrTenGoldEachAndRefusesWhatIsShort) {
    setRole(0, 25);
    EXPECT_EQ(request(kCultivate, {1, 1}).head.ret, kTooFew);
    // Three would cost 30 of the 25 gold. Two cost 20 and leave 5.
    EXPECT_EQ(request(kCultivate, {2, 3}).head.ret, kNoGold);
    const GameClient::Frame gold = request(kCultivate, {2, 2});
    ASSERT_EQ(gold.head.ret, 0u);
    EXPECT_EQ(wordAt(gold.body, 8), 2u);
    EXPECT_EQ(wordAt(gold.body, 12), 20u);
    EXPECT_EQ(role().gold, 5u);
    // The role began without force experience, so its total equals the gain in the reply.
    EXPECT_EQ(role().forceExp, wordAt(gold.body, 4));
    EXPECT_GE(wordAt(gold.body, 4), 40u);

    ASSERT_TRUE(saves->roles.addToBag(roleId, kForcePill, 2, Roles::kStartBagCapacity));
    EXPECT_EQ(request(kCultivate, {1, 3}).head.ret, kTooFew);
    // Both pills are still there, so the refused request for three took none.
    const GameClient::Frame pills = request(kCultivate, {1, 2});
    ASSERT_EQ(pills.head.ret, 0u);
    EXPECT_EQ(wordAt(pills.body, 12), 2u);
    EXPECT_EQ(request(kCultivate, {1, 1}).head.ret, kTooFew);
}

TEST_F(HeroCommandsTest, AForceTierPastTheFirstWaitsForTheHerosLevel) {
    Roles::Role gated = role();
    // Enough gold for ten rounds, so the refusal can only come from the tier, and nothing may be
    // charged for it.
    gated.gold = 100;
    gated.forceExp = static_cast<uint32_t>(GameData::getRoleForceSum(11)->forceExp);
    ASSERT_TRUE(saves->roles.save(gated));
    EXPECT_EQ(request(kCultivate, {2, 1}).head.ret, kBadData);
    EXPECT_EQ(role().gold, 100u);
}

TEST_F(HeroCommandsTest, APillFeedsTheHeroItsEffectAndIsUsedUp) {
    EXPECT_EQ(request(kEatExp, {kHero, kHeroPill, 1}).head.ret, kTooFew);
    ASSERT_TRUE(saves->roles.addToBag(roleId, kHeroPill, 1, Roles::kStartBagCapacity));
    const uint64_t before = role().exp;
    const GameClient::Frame fed = request(kEatExp, {kHero, kHeroPill, 1});
    ASSERT_EQ(fed.head.ret, 0u);
    const auto effect = static_cast<uint32_t>(GameData::getItem(kHeroPill)->effect);
    EXPECT_EQ(wordAt(fed.body, 0), kHero);
    EXPECT_EQ(wordAt(fed.body, 4), effect);
    EXPECT_EQ(role().exp, before + effect);
    EXPECT_EQ(request(kEatExp, {kHero, kHeroPill, 1}).head.ret, kTooFew);
    // A partner the player does not have is refused.
    ASSERT_TRUE(saves->roles.addToBag(roleId, kHeroPill, 1, Roles::kStartBagCapacity));
    // The pill was added again so that the refusal is about the partner and not about an empty
    // bag.
    EXPECT_EQ(request(kEatExp, {4, kHeroPill, 1}).head.ret, kBadData);
}

TEST_F(HeroCommandsTest, APartnerIsFedOnlyUpToTheHerosExperience) {
    constexpr uint32_t kPartner = 1001;
    constexpr uint32_t kPartnerPill = 10005;
    Roles::Role hero = role();
    hero.exp = 300;
    ASSERT_TRUE(saves->roles.save(hero));
    ASSERT_TRUE(
        saves->database.exec("INSERT INTO partners (role_id, partner_id, exp, level, position) VALUES (?, ?, ?, 1, 1)",
                             {roleId, kPartner, 300}));
    ASSERT_TRUE(saves->roles.addToBag(roleId, kPartnerPill, 2, Roles::kStartBagCapacity));
    // Partner and hero both stand at 300, so there is no room to feed, although the bag holds two
    // pills.
    EXPECT_EQ(request(kEatExp, {kPartner, kPartnerPill, 1}).head.ret, kBadData);

    ASSERT_TRUE(saves->database.exec("UPDATE partners SET exp = 100 WHERE role_id = ?", {roleId}));
    const GameClient::Frame fed = request(kEatExp, {kPartner, kPartnerPill, 1});
    ASSERT_EQ(fed.head.ret, 0u);
    // The pill gives 500, of which the partner takes the 200 that bring him level with the hero.
    EXPECT_EQ(wordAt(fed.body, 4), 200u);
    EXPECT_EQ(saves->roles.partners(roleId).front().exp, 300u);
}

} // namespace
