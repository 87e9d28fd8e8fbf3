/*
 * Tests how UserData keeps partners in numbered battle seats and in a reserve list, and how it
 * finds, ranks, removes and rewards them. The fixture installs a four-row partner table, which
 * PartnerData::create needs, and the helpers then place partners in the shared UserData that the
 * tests query. Further tests cover the copying of a server record into a partner, and the
 * notifications and task requests that follow from experience and from the hero's counters.
 */
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/PlayerRequests.h"
#include "Player/UserData.h"
#include "tests/player/PlayerFixtures.h"

#include <gmock/gmock.h>

#include <array>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Partner 1 of quality 2 with talent kind 1, 2 of quality 3 with kind 2, 3 of quality 2 with kind 1, 4 of
/// quality 1 with kind 7.
constexpr const char* kPartnerRows = R"(
    <PARTNER ID="1" resourceID="201" item_id="60001" name="唐婉" profession="2" quarty="2" talent="1"
             talent_value="5" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1"/>
    <PARTNER ID="2" resourceID="202" item_id="60002" name="萧峰" profession="1" quarty="3" talent="2"
             talent_value="8" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1" aiID="9"/>
    <PARTNER ID="3" resourceID="203" item_id="60003" name="段誉" profession="3" quarty="2" talent="1"
             talent_value="2.5" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1"/>
    <PARTNER ID="4" resourceID="204" item_id="60004" name="阿朱" profession="3" quarty="1" talent="7"
             talent_value="4" partner_fac="1" aptitude_fac="1" HP="1" inAtt="1" outAtt="1" inDef="1" outDef="1"/>)";

// The fixture has no teardown for the UserData singleton: seated and reserved partners stay there
// until the process ends, so these tests rely on running in a process each.
class Partners : public testing::Test {
protected:
    void SetUp() override { tables.install(GameData::pPartnerConfig, kPartnerRows); }

    // EXPECT_NE does not stop the test, so after a failed create the null pointer still goes back
    // to the caller.
    PartnerData* partner(int id) {
        PartnerData* made = PartnerData::create(id);
        EXPECT_NE(made, nullptr);
        return made;
    }
    // Writes the seat both into the partner and as the map key, because ranking and lookup need
    // the two to agree.
    void seat(int seatNumber, int id) {
        PartnerData* made = partner(id);
        made->setSeat(seatNumber);
        user.battlePartners()[seatNumber] = made;
    }
    // No seat is set here; being in this list is what puts the partner in reserve.
    void reserve(int id) { user.reservePartners().emplace_back(partner(id)); }

    static std::vector<uint32_t> idsOf(const auto& roles) {
        std::vector<uint32_t> ids;
        for (const auto& role : roles) {
            ids.push_back(role->getRoleId());
        }
        return ids;
    }

    PlayerTables tables;
    UserData& user = *UserData::sharedInstance();
};

// Installs itself as the request sender for its lifetime and counts the task list requests. The
// destructor sets the sender to null rather than to the previous one, so two of these must not
// overlap.
class CountedTaskLists : public PlayerRequests {
public:
    CountedTaskLists() { PlayerRequests::setSender(this); }
    ~CountedTaskLists() override { PlayerRequests::setSender(nullptr); }

    int userRecoverEneryToOnline() override { return 0; }
    int userGetPackageToOnline() override { return 0; }
    int userGetTaskList() override { return ++requests; }

    int requests = 0;
};

} // namespace

TEST_F(Partners, APartnerIsMadeFromHisRowOrNotAtAll) {
    EXPECT_EQ(PartnerData::create(99), nullptr);

    PartnerData* made = partner(2);
    EXPECT_EQ(made->getRoleId(), 2u);
    EXPECT_EQ(made->base.id, 2u);
    EXPECT_EQ(made->base.kind, PartnerData::kKindPartner);
    EXPECT_EQ(made->base.name, "萧峰");
    EXPECT_EQ(made->resourceId, 202u);
    EXPECT_EQ(made->aiId, 9);
    EXPECT_EQ(made->getQuality(), 3u);
}

TEST_F(Partners, TheServersRecordGivesSeatWordsTrainingAndTheFilledSlots) {
    partner_info_t info;
    info.partner_id = 1;
    info.exp = 1234;
    info.level = 5;
    info.inherit_flags = 3;
    info.aptitude = 7;
    info.position = 4;
    info.skill.skill_id = 50001;
    // Array index 0 becomes worn slot 1 and index 5 becomes slot 6. A unique id is enough to count
    // as filled: the second piece has no item id set, and the untouched entries are left out.
    info.equipment[0].unique_id = 31;
    info.equipment[0].item_id = 40001;
    info.equipment[5].unique_id = 36;
    info.hp = 10;
    info.force = 60;
    PartnerData* made = partner(1);

    made->setInfo(info);
    EXPECT_EQ(made->getExp(), 1234u);
    EXPECT_EQ(made->getSeat(), 4);
    EXPECT_EQ(made->levelWord, 5u);
    EXPECT_EQ(made->inheritFlags, 3u);
    EXPECT_EQ(made->aptitude, 7u);
    // Quality still comes from the table row, 2, although the record carries an aptitude of 7.
    EXPECT_EQ(made->getQuality(), 2u);
    EXPECT_EQ(made->equippedSkill.skill_id, 50001u);
    EXPECT_EQ(made->trained[RoleData::kTrainedHp], 10);
    // The record's force value is the one stored as toughness training.
    EXPECT_EQ(made->trained[RoleData::kTrainedToughness], 60);
    ASSERT_EQ(made->equipment().size(), 2u);
    EXPECT_EQ(made->equipment().at(1).item_id, 40001u);
    EXPECT_EQ(made->equipment().at(6).unique_id, 36u);

    // Position 9 is not a battle seat, so a second setInfo moves the partner from seat 4 to the
    // reserve.
    info.position = 9;
    made->setInfo(info);
    EXPECT_EQ(made->getSeat(), PartnerData::kReserve);
}

TEST_F(Partners, TheBattleRolesAreTheHeroAndTheSeatsUpToTheNumberSeated) {
    seat(1, 1);
    seat(3, 2);
    reserve(3);
    // Two partners are seated, so seats 1 and 2 are looked at and seat 3 is not.
    EXPECT_THAT(idsOf(user.getBattleRoleArray()), ElementsAre(0u, 1u));
    // The reserve is appended to the battle roles, so partner 2 in seat 3 is missing from this
    // list too.
    EXPECT_THAT(idsOf(user.getAllRoleArray()), ElementsAre(0u, 1u, 3u));
}

TEST_F(Partners, RolesAreFoundByIdAmongHeroSeatsAndReserve) {
    // The hero takes id 2, which no partner placed here uses, so every id below has a single
    // possible owner.
    user.getHero()->setRoleId(2);
    seat(2, 1);
    reserve(3);

    EXPECT_EQ(user.getRoleByID(2), user.getHero());
    EXPECT_EQ(user.getRoleByID(1), user.battlePartners().at(2).get());
    EXPECT_EQ(user.getRoleByID(3), user.reservePartners().front().get());
    EXPECT_EQ(user.getRoleByID(4), nullptr);
    // Seat 2 is found although seat 1 is empty: the lookup does not stop at the number of partners
    // seated.
    EXPECT_EQ(user.getBattleRoleByID(1), user.battlePartners().at(2).get());
    EXPECT_EQ(user.getBattleRoleByID(3), nullptr);
}

TEST_F(Partners, AllPartnersRankByQualityThenSeatWithTheReserveLast) {
    // Keys: seat 2 partner 1: 20 + 5; seat 5 partner 3: 20 + 2; reserve 4: 10; reserve 2: 30; reserve 3: 20.
    seat(2, 1);
    // The key is quality x 10, plus 7 minus the seat for a seated partner: seat 5 adds 2. The
    // reserve adds nothing.
    seat(5, 3);
    reserve(4);
    reserve(2);
    reserve(3);

    EXPECT_THAT(idsOf(user.getAllPartner(-1)), ElementsAre(2u, 1u, 3u, 3u, 4u));
    // Id 3 appears twice, so the pointer is compared to show that the seated one, with 22 against
    // 20, comes first.
    EXPECT_EQ(user.getAllPartner(-1)[2], user.battlePartners().at(5));
    // Only the first partner with the id is left out.
    EXPECT_THAT(idsOf(user.getAllPartner(3)), ElementsAre(2u, 1u, 3u, 4u));
    EXPECT_EQ(user.getAllPartner(3)[2], user.reservePartners()[2]);
    // The reserve alone is ranked 30, 20, 10, not in the order 4, 2, 3 in which it was filled.
    EXPECT_THAT(idsOf(user.getUnbattlePartner()), ElementsAre(2u, 3u, 4u));
}

TEST_F(Partners, RemovingByIdTakesOnlyThatPartnerWhereverHeSits) {
    seat(1, 1);
    seat(3, 2);
    reserve(3);

    user.removePartnerByID(2);
    EXPECT_THAT(idsOf(user.getAllRoleArray()), ElementsAre(0u, 1u, 3u));
    // The role list would read the same with partner 2 still in seat 3, since two seated partners
    // cover only seats 1 and 2. This check is the one that proves the removal.
    EXPECT_FALSE(user.battlePartners().contains(3));

    user.removePartnerByID(3);
    EXPECT_TRUE(user.reservePartners().empty());

    // An id nobody has leaves seat 1 alone.
    user.removePartnerByID(4);
    ASSERT_TRUE(user.battlePartners().contains(1));
    EXPECT_EQ(user.battlePartners().at(1)->getRoleId(), 1u);
}

TEST_F(Partners, TalentsAddUpOverTheSeatedPartnersByKind) {
    seat(1, 1);
    seat(2, 3);
    seat(3, 2);
    seat(4, 4);
    reserve(2);

    // Starting from ones shows that talents are added to what is there. Kind 1 gives 1 + 5 + 2.5 =
    // 8.5 and kind 2 gives 1 + 8 = 9; the reserve's partner 2 adds nothing. Kind 7 lies beyond the
    // six entries and is skipped, yet getParnterTalentByID still finds its 4.
    std::array<float, UserData::kTalentKinds> talents{1, 1, 1, 1, 1, 1};
    user.getParnterTalent(talents);
    EXPECT_THAT(talents, ElementsAre(1.0f, 8.5f, 9.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(user.getParnterTalentByID(1), 7.5f);
    EXPECT_FLOAT_EQ(user.getParnterTalentByID(7), 4.0f);
    EXPECT_FLOAT_EQ(user.getParnterTalentByID(0), 0.0f);
}

TEST_F(Partners, ExperienceGoesToTheBattleRolesAndOnlyAHeroLevelUpAsksForTasks) {
    tables.levels();
    CountedTaskLists requests;
    seat(1, 1);
    reserve(2);
    PostedNotes notes{note::LVCHANGE_NOTE, note::ATTRBITECHANGE_NOTE};

    user.addExp(0);
    EXPECT_THAT(notes.names(), IsEmpty());

    // The hero stays at level 1; the partner announces his experience.
    user.addExp(60);
    EXPECT_EQ(user.getHero()->getExp(), 60u);
    EXPECT_EQ(user.battlePartners().at(1)->getExp(), 60u);
    EXPECT_EQ(user.reservePartners().front()->getExp(), 0u);
    EXPECT_THAT(notes.names(), ElementsAre("ATTRBITECHANGE_NOTE"));
    EXPECT_EQ(requests.requests, 0);

    notes.clear();
    // 60 + 40 = 100 is exactly where level 1 ends, which already counts as level 2. The hero posts
    // the level and attribute notes, then the partner posts his own attribute note.
    user.addExp(40);
    EXPECT_EQ(user.getLV(), 2);
    EXPECT_THAT(notes.names(), ElementsAre("LVCHANGE_NOTE", "ATTRBITECHANGE_NOTE", "ATTRBITECHANGE_NOTE"));
    EXPECT_EQ(requests.requests, 1);
}

TEST_F(Partners, TheHerosOwnCountersAnnounceTheirGrowth) {
    HeroData& hero = *user.getHero();
    hero.skills[1001] = {1001, 3, 0};
    hero.skills[1008] = {1008, 1, 0};
    const PostedNotes notes{note::ATTRBITECHANGE_NOTE};

    hero.addNerveLevel(2);
    hero.addInForceExp(150);
    // Sets the level of skill 1001 from 3 to 4 and leaves 1008 alone. It posts no note, so three
    // calls give two.
    hero.changeSkillId(1001, 4);
    EXPECT_EQ(hero.getNerveLevel(), 2u);
    EXPECT_EQ(hero.getInForceExp(), 150u);
    EXPECT_EQ(hero.skills.at(1001).level, 4u);
    EXPECT_EQ(hero.skills.at(1008).level, 1u);
    EXPECT_EQ(notes.names().size(), 2u);
}
