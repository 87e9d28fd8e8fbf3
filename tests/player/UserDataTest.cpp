/*
 * Checks the player's own state: currencies, VIP level, energy timer, bag, worn equipment, login
 * reset, walking target and mail order. Each test changes the shared UserData through its methods,
 * then compares the stored values and the exact list of notes posted, since screens depend on
 * those. Requests to the server are caught by CountedRequests, which takes the place of the sender
 * while it lives, and time passes only when a test steps the scheduler. The PostedNotes objects
 * are built after the setup calls, so that the setup's own notes are not counted.
 */
#include "Engine/Core/Object.h"
#include "Engine/Scene/Scheduler.h"
#include "Notifications.h"
#include "Player/FindTarget.h"
#include "Player/HeroData.h"
#include "Player/PlayerRequests.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "tests/player/PlayerFixtures.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The recharge totals at which VIP levels 0 to 12 start.
constexpr const char* kVipRows = R"(<VIP VIPLV="0" VIPfunction="0"/><VIP VIPLV="1" VIPfunction="10"/>
    <VIP VIPLV="2" VIPfunction="100"/><VIP VIPLV="3" VIPfunction="500"/><VIP VIPLV="4" VIPfunction="1000"/>
    <VIP VIPLV="5" VIPfunction="2000"/><VIP VIPLV="6" VIPfunction="5000"/><VIP VIPLV="7" VIPfunction="10000"/>
    <VIP VIPLV="8" VIPfunction="20000"/><VIP VIPLV="9" VIPfunction="50000"/><VIP VIPLV="10" VIPfunction="100000"/>
    <VIP VIPLV="11" VIPfunction="200000"/><VIP VIPLV="12" VIPfunction="500000"/>)";

/// Counts the requests the player's state sends, and answers with a chosen byte count.
class CountedRequests : public PlayerRequests {
public:
    // Installs itself for its own lifetime. The destructor leaves no sender at all rather than
    // restoring an earlier one, so two of these must not overlap in a test.
    CountedRequests() { PlayerRequests::setSender(this); }
    ~CountedRequests() override { PlayerRequests::setSender(nullptr); }

    int userRecoverEneryToOnline() override {
        ++energyRecoveries;
        return sent;
    }
    int userGetPackageToOnline() override {
        ++bagRequests;
        return sent;
    }
    int userGetTaskList() override {
        ++taskListRequests;
        return sent;
    }

    // The answer every request returns. A test sets it to -1 to play a send that failed.
    int sent = 18;
    int energyRecoveries = 0;
    int bagRequests = 0;
    int taskListRequests = 0;
};

// The key identifies the bag entry and the item id its kind, so one item can lie in several
// entries under different keys.
package_item_t record(uint32_t key, uint32_t itemId, uint32_t count) {
    return {key, itemId, count};
}

package_equipment_t piece(uint32_t uniqueId, uint32_t itemId, uint32_t level = 0) {
    package_equipment_t equipment;
    equipment.unique_id = uniqueId;
    equipment.item_id = itemId;
    equipment.level = level;
    return equipment;
}

class UserDataTest : public testing::Test {
protected:
    // Bound once per test to the shared instance. resetData renews the hero inside it, not the
    // instance, so this reference stays good.
    UserData& user = *UserData::sharedInstance();
    PlayerTables tables;
};

} // namespace

TEST_F(UserDataTest, SignedAmountsChangeTheCurrencyAndAnnounceIt) {
    struct Case {
        const char* name;
        std::function<void(int)> add;
        std::function<uint32_t()> value;
    };
    const Case cases[] = {
        {"power", [&](int n) { user.addPower(n); }, [&] { return user.getPower(); }},
        {"silver", [&](int n) { user.addYXB(n); }, [&] { return user.getyxb(); }},
        {"prestige", [&](int n) { user.addPrestige(n); }, [&] { return user.getPrestige(); }},
        {"nerve", [&](int n) { user.addNerve(n); }, [&] { return user.getNerveValue(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Built anew for each currency so that the list starts empty. It also listens for the
        // other attribute note, which would show up here if a currency posted it.
        const PostedNotes notes{note::SETUSERATTR_NOTE, note::ATTRBITECHANGE_NOTE};
        each.add(500);
        each.add(-120);
        EXPECT_EQ(each.value(), 380u);
        EXPECT_THAT(notes.names(), ElementsAre("SETUSERATTR_NOTE", "SETUSERATTR_NOTE"));
    }

    const PostedNotes notes{note::SETUSERATTR_NOTE, note::ATTRBITECHANGE_NOTE};
    // Energy announces itself through the other note than the four currencies above.
    user.addEnery(30);
    user.addEnery(-5);
    EXPECT_EQ(user.getEnery(), 25u);
    EXPECT_THAT(notes.names(), ElementsAre("ATTRBITECHANGE_NOTE", "ATTRBITECHANGE_NOTE"));
}

TEST_F(UserDataTest, GoldGainedRaisesTheRechargeTotalAndTheVipLevelWhileSpendingLeavesThem) {
    tables.install(GameData::pVipConf, kVipRows);
    struct Case {
        int amount;
        uint32_t gold;
        uint32_t rechargeTotal;
        uint16_t vipLevel;
        size_t notes;
    };
    // From 100 gold, no recharge and VIP level 0, one after another.
    const Case cases[] = {
        {0, 100, 0, 0, 0},    {-50, 50, 0, 0, 1},   {30, 80, 30, 1, 1},
        {70, 150, 100, 2, 1}, {-150, 0, 100, 2, 1}, {600, 600, 700, 3, 1},
    };
    // Setting the balance is not a gain: the first case still expects a recharge total of 0.
    user.setGold(100);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        const PostedNotes notes{note::SETUSERATTR_NOTE};
        user.addGold(each.amount);
        EXPECT_EQ(user.getGold(), each.gold);
        EXPECT_EQ(user.rechargeTotal, each.rechargeTotal);
        EXPECT_EQ(user.getVipLevel(), each.vipLevel);
        EXPECT_EQ(notes.names().size(), each.notes);
    }
}

TEST_F(UserDataTest, AnAmountPaidTakesItsWholeUnsignedValueOffAndNeverCountsAsARecharge) {
    tables.install(GameData::pVipConf, kVipRows);
    struct Case {
        uint32_t amount;
        uint32_t left;
    };
    // Amounts from the top half of the word once read as negative, so that paying them gave gold and VIP levels.
    const Case cases[] = {{0, 100}, {40, 60}, {0x80000000u, 0x80000064u}, {0xffffffffu, 101}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.amount);
        // Every round starts again from the same balances, with recharge total and VIP level at 0
        // so that any rise caused by a payment is visible.
        user.setGold(100);
        user.setyxb(100);
        user.setPower(100);
        user.rechargeTotal = 0;
        user.setVipLevel(0);
        const PostedNotes notes{note::SETUSERATTR_NOTE};
        user.spendGold(each.amount);
        user.spendYXB(each.amount);
        user.spendPower(each.amount);
        EXPECT_EQ(user.getGold(), each.left);
        EXPECT_EQ(user.getyxb(), each.left);
        EXPECT_EQ(user.getPower(), each.left);
        EXPECT_EQ(user.rechargeTotal, 0u);
        EXPECT_EQ(user.getVipLevel(), 0);
        // A payment of 0 posts two notes instead of three, because gold stays silent for a zero
        // amount while silver and power still announce.
        EXPECT_EQ(notes.names().size(), each.amount == 0 ? 2u : 3u);
    }
}

TEST_F(UserDataTest, WithoutAVipTableGoldStillCountsButTheLevelStays) {
    // No VIP rows are installed here, so there is nothing to derive a level from. A level other
    // than the default shows that it is left alone rather than reset.
    user.setVipLevel(4);
    user.addGold(30);
    EXPECT_EQ(user.getGold(), 30u);
    EXPECT_EQ(user.rechargeTotal, 30u);
    EXPECT_EQ(user.getVipLevel(), 4);
}

TEST_F(UserDataTest, AMeridianPointIsPaidOnlyWhenBothCostsAreThere) {
    user.setNerveValue(100);
    user.setGold(10);
    // A total that is not zero makes both a rise and a reset visible when the gold is paid below.
    user.rechargeTotal = 70;
    const PostedNotes notes{note::SETUSERATTR_NOTE, note::ATTRBITECHANGE_NOTE};

    EXPECT_FALSE(user.nerveUpgrade(101, 0, true));
    // Here the nerve would suffice and one gold is missing. Both costs are checked before either
    // is taken, so the nerve must still be whole.
    EXPECT_FALSE(user.nerveUpgrade(50, 11, true));
    EXPECT_THAT(notes.names(), IsEmpty());
    EXPECT_EQ(user.getHero()->getNerveLevel(), 0u);

    // Costs equal to the balances are accepted and leave exactly 0.
    EXPECT_TRUE(user.nerveUpgrade(100, 10, true));
    EXPECT_EQ(user.getNerveValue(), 0u);
    EXPECT_EQ(user.getGold(), 0u);
    EXPECT_EQ(user.rechargeTotal, 70u);
    EXPECT_EQ(user.getHero()->getNerveLevel(), 1u);
    EXPECT_THAT(notes.names(), ElementsAre("ATTRBITECHANGE_NOTE", "SETUSERATTR_NOTE"));

    // The last argument decides whether the nerve level rises; without it the call still succeeds.
    EXPECT_TRUE(user.nerveUpgrade(0, 0, false));
    EXPECT_EQ(user.getHero()->getNerveLevel(), 1u);
}

TEST_F(UserDataTest, FullEnergyLetsTheTimeRunBelowZeroAndSpentEnergyIsAskedForOnce) {
    CountedRequests requests;
    engine::Scheduler* scheduler = engine::Scheduler::sharedInstance();
    user.setEnery(UserData::kFullEnergy);
    user.setEneryTime(2);

    // At full energy there is nothing to recover, so the countdown passes through 0 without a
    // request.
    for (int expected : {1, 0, -1, -2}) {
        scheduler->update(1.0f);
        EXPECT_EQ(user.getEneryTime(), expected);
    }
    EXPECT_EQ(requests.energyRecoveries, 0);

    // A stage spends energy: the next second asks, once.
    user.addEnery(-10);
    // The time is already below 0, so missing energy is all that was needed. The request stops the
    // countdown, which is why the time is still -2 after the two further seconds.
    scheduler->update(1.0f);
    EXPECT_EQ(requests.energyRecoveries, 1);
    scheduler->update(1.0f);
    scheduler->update(1.0f);
    EXPECT_EQ(requests.energyRecoveries, 1);
    EXPECT_EQ(user.getEneryTime(), -2);

    // The reply's new time starts the timer again.
    user.setEneryTime(1);
    // The first second takes the time from 1 to 0 without asking; the second one finds it run out
    // and sends.
    scheduler->update(1.0f);
    scheduler->update(1.0f);
    EXPECT_EQ(requests.energyRecoveries, 2);
}

TEST_F(UserDataTest, ARecoveryThatCouldNotBeSentIsTriedAgainTheNextSecond) {
    CountedRequests requests;
    requests.sent = -1;
    engine::Scheduler* scheduler = engine::Scheduler::sharedInstance();
    user.setEnery(10);
    user.setEneryTime(1);

    scheduler->update(1.0f);
    EXPECT_EQ(user.getEneryTime(), 0);
    // Each failed send leaves the timer running, so two more seconds make two attempts. Once a
    // send succeeds, the following second adds none.
    scheduler->update(1.0f);
    scheduler->update(1.0f);
    EXPECT_EQ(requests.energyRecoveries, 2);

    requests.sent = 18;
    scheduler->update(1.0f);
    scheduler->update(1.0f);
    EXPECT_EQ(requests.energyRecoveries, 3);
    EXPECT_EQ(user.getEneryTime(), 0);
}

TEST_F(UserDataTest, TheBagGrowsByItemClassAndAnnouncesTheMapThatChanged) {
    struct Case {
        uint32_t itemId;
        const char* note;
        // Points at the live map inside UserData, so it shows the changes made after this table
        // was built.
        UserData::ItemMap* map;
    };
    const Case cases[] = {
        {10001, "BAGITEMCHANGE_NOTE", &user.bagItems()},
        {20001, "BAGSTUFFCHANGE_NOTE", &user.bagStuff()},
        {60001, "BAGCARDCHANGE_NOTE", &user.bagCards()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.itemId);
        const PostedNotes notes{note::BAGITEMCHANGE_NOTE, note::BAGSTUFFCHANGE_NOTE, note::BAGCARDCHANGE_NOTE};
        // The same key adds to its entry, 2 + 3 = 5, while key 8 opens a second one; the item
        // count sums both to 6. The leading digit of the item id chooses the map and with it the
        // note.
        user.increaseBag(record(7, each.itemId, 2));
        user.increaseBag(record(7, each.itemId, 3));
        user.increaseBag(record(8, each.itemId, 1));
        EXPECT_EQ(each.map->at(7).count, 5u);
        EXPECT_EQ(each.map->size(), 2u);
        EXPECT_EQ(user.getItemCount(each.itemId), 6u);
        EXPECT_THAT(notes.names(), ElementsAre(each.note, each.note, each.note));
    }

    // Class 3 materials and equipment only come with the whole bag.
    const PostedNotes notes{note::BAGITEMCHANGE_NOTE, note::BAGSTUFFCHANGE_NOTE, note::BAGCARDCHANGE_NOTE,
                            note::BAGEQUIPCHANGE_NOTE};
    // increaseBag ignores both classes without a note. The two entries left in bagStuff are the
    // ones the 20001 case put there.
    user.increaseBag(record(9, 30001, 4));
    user.increaseBag(record(10, 40001, 1));
    EXPECT_THAT(notes.names(), IsEmpty());
    EXPECT_EQ(user.getItemCount(30001), 0u);
    EXPECT_EQ(user.bagStuff().size(), 2u);
}

TEST_F(UserDataTest, TakingFromTheBagLowersTheCountAndDropsAnEmptiedEntry) {
    // Unlike increaseBag, setting the whole bag does store class 3 next to class 2, and reduceBag
    // can take from it.
    user.setBagStuff({record(1, 20001, 5), record(2, 30001, 4), record(3, 20001, 2)});
    user.setEquips({piece(11, 40001), piece(12, 40001), piece(13, 40002)});
    // Stacked items add up their counts, 5 + 2, whereas equipment counts one per piece with that
    // item id.
    EXPECT_EQ(user.getItemCount(20001), 7u);
    EXPECT_EQ(user.getItemCount(30001), 4u);
    EXPECT_EQ(user.getItemCount(40001), 2u);
    EXPECT_EQ(user.getItemCount(50001), 0u);

    const PostedNotes notes{note::BAGSTUFFCHANGE_NOTE, note::BAGEQUIPCHANGE_NOTE};
    // The first argument is the entry's key. Taking 2 of 5 leaves 3, and taking those 3 erases the
    // entry rather than keeping it at 0.
    user.reduceBag(1, 20001, 2);
    EXPECT_EQ(user.bagStuff().at(1).count, 3u);
    user.reduceBag(1, 20001, 3);
    EXPECT_FALSE(user.bagStuff().contains(1));
    user.reduceBag(2, 30001, 1);
    EXPECT_EQ(user.getItemCount(30001), 3u);
    // More than the entry holds takes the entry, rather than leaving a count wrapped round.
    user.reduceBag(3, 20001, 9);
    EXPECT_FALSE(user.bagStuff().contains(3));
    // For equipment the key is the piece's unique id, so piece 11 with the same item id stays.
    user.reduceBag(12, 40001, 1);
    EXPECT_EQ(user.getItemCount(40001), 1u);
    EXPECT_THAT(notes.names(), ElementsAre("BAGSTUFFCHANGE_NOTE", "BAGSTUFFCHANGE_NOTE", "BAGSTUFFCHANGE_NOTE",
                                           "BAGSTUFFCHANGE_NOTE", "BAGEQUIPCHANGE_NOTE"));
}

TEST_F(UserDataTest, RemovingAnItemByIdTakesOneFromTheFirstEntryHoldingIt) {
    user.setBagItems({record(4, 10002, 1), record(5, 10001, 2), record(6, 10001, 1)});
    user.setBagStuff({record(1, 30001, 4)});

    // Entries are searched in key order, so 5 is used up before 6 is touched, and one unit goes
    // per call.
    user.removeBagItemByID(10001);
    EXPECT_EQ(user.bagItems().at(5).count, 1u);
    user.removeBagItemByID(10001);
    EXPECT_FALSE(user.bagItems().contains(5));
    EXPECT_EQ(user.bagItems().at(6).count, 1u);

    const PostedNotes notes{note::BAGITEMCHANGE_NOTE, note::BAGSTUFFCHANGE_NOTE};
    user.removeBagItemByID(10009);
    // The search covers bagItems alone: 30001 is held, but in bagStuff, so it is treated like the
    // unknown 10009.
    user.removeBagItemByID(30001);
    EXPECT_EQ(user.bagStuff().at(1).count, 4u);
    EXPECT_THAT(notes.names(), IsEmpty());
}

TEST_F(UserDataTest, EquipmentEntersTheBagCountedAndLeavesItWithoutFreeingThePlace) {
    user.bagUsed = 3;
    const PostedNotes notes{note::BAGSIZECHANGE_NOTE, note::BAGEQUIPCHANGE_NOTE};

    user.addBagEquipItem(piece(21, 40001, 2));
    EXPECT_EQ(user.bagUsed, 4u);
    EXPECT_EQ(user.bagEquips().at(21).level, 2u);
    EXPECT_THAT(notes.names(), ElementsAre("BAGSIZECHANGE_NOTE", "BAGEQUIPCHANGE_NOTE"));

    // An unknown id changes nothing and posts nothing, so the third note below belongs to piece
    // 21.
    user.removeBagEquipItem(99);
    user.removeBagEquipItem(21);
    EXPECT_TRUE(user.bagEquips().empty());
    // Removing a piece does not lower bagUsed, so code that relies on the number must not expect
    // it to equal the size of the maps.
    EXPECT_EQ(user.bagUsed, 4u);
    EXPECT_THAT(notes.names(), ElementsAre("BAGSIZECHANGE_NOTE", "BAGEQUIPCHANGE_NOTE", "BAGEQUIPCHANGE_NOTE"));
}

TEST_F(UserDataTest, AnUpgradeReplacesTheWornPieceForItsSilverAndAsksForTheBag) {
    // The row is found by the piece being worn: 40001 becomes 40002 for 1000 silver.
    tables.install(GameData::pEquipUpgradeConfig,
                   R"(<ITEM equip_id="40001" next_equip="40002" book_id="30001" money="1000"/>)");
    CountedRequests requests;
    HeroData& hero = *user.getHero();
    hero.equipment()[1] = piece(7, 40001, 3);
    hero.equipment()[2] = piece(9, 40005, 1);
    user.setyxb(999);
    const PostedNotes notes{note::SETUSERATTR_NOTE, note::ATTRBITECHANGE_NOTE, note::EQUIPMENT_CHANGE_NOTE};

    // Short of silver, nothing worn in the slot, or no upgrade for the piece: nothing changes.
    EXPECT_FALSE(user.upgradeEquipment(1, 8, 40002, 0));
    user.setyxb(1500);
    EXPECT_FALSE(user.upgradeEquipment(3, 8, 40002, 0));
    EXPECT_FALSE(user.upgradeEquipment(2, 8, 40006, 0));
    EXPECT_EQ(user.getyxb(), 1500u);
    EXPECT_EQ(hero.equipment().at(1), piece(7, 40001, 3));
    EXPECT_THAT(notes.names(), IsEmpty());
    EXPECT_EQ(requests.bagRequests, 0);

    // 1500 - 1000 leaves 500, and the whole worn record is replaced, so the old level 3 gives way
    // to the level passed in. The bag itself is not edited here but requested anew.
    EXPECT_TRUE(user.upgradeEquipment(1, 8, 40002, 0));
    EXPECT_EQ(user.getyxb(), 500u);
    EXPECT_EQ(hero.equipment().at(1), piece(8, 40002, 0));
    EXPECT_EQ(requests.bagRequests, 1);
    EXPECT_THAT(notes.names(), ElementsAre("SETUSERATTR_NOTE", "ATTRBITECHANGE_NOTE", "EQUIPMENT_CHANGE_NOTE"));
}

TEST_F(UserDataTest, StrengtheningRaisesTheWornPieceByOneLevelForSilver) {
    HeroData& hero = *user.getHero();
    hero.equipment()[4] = piece(7, 40001, 9);
    user.setyxb(300);
    const PostedNotes notes{note::SETUSERATTR_NOTE, note::ATTRBITECHANGE_NOTE, note::EQUIPMENT_CHANGE_NOTE};

    // One silver short, then an empty slot. Both are refused before anything is taken, so no note
    // appears.
    EXPECT_FALSE(user.strengthenEquipment(4, 301));
    EXPECT_FALSE(user.strengthenEquipment(5, 10));
    EXPECT_THAT(notes.names(), IsEmpty());

    // A cost equal to the balance is accepted. The level rises by one from its own value, 9 to 10,
    // and the piece keeps its ids.
    EXPECT_TRUE(user.strengthenEquipment(4, 300));
    EXPECT_EQ(user.getyxb(), 0u);
    EXPECT_EQ(hero.equipment().at(4).level, 10u);
    EXPECT_THAT(notes.names(), ElementsAre("SETUSERATTR_NOTE", "ATTRBITECHANGE_NOTE", "EQUIPMENT_CHANGE_NOTE"));
}

TEST_F(UserDataTest, ALoginResetEmptiesWhatTheLoginRefillsAndKeepsTheRest) {
    user.setRoleName("侠客");
    user.setyxb(10);
    user.setGold(20);
    user.setPower(30);
    user.setEnery(40);
    user.rechargeTotal = 50;
    user.roleId = 60;
    user.communityId = 2;
    user.bagUsed = 7;
    user.reminders[3] = 1;
    user.signInOffered = true;
    user.getFindTarget()->community = 3;
    user.worldHistory[0].text = "hello";
    user.setBagItems({record(1, 10001, 1)});
    user.setEquips({piece(11, 40001)});
    user.mails[5].mail_id = 5;
    // Kept for comparing addresses afterwards and not to be read through once resetData has put
    // another hero in its place.
    HeroData* oldHero = user.getHero();
    oldHero->setExp(500);

    EXPECT_TRUE(user.resetData());

    EXPECT_EQ(user.getRoleName(), "");
    EXPECT_EQ(user.getyxb(), 0u);
    EXPECT_EQ(user.getGold(), 0u);
    // The VIP level restarts at 1, not 0.
    EXPECT_EQ(user.getVipLevel(), 1);
    EXPECT_FALSE(user.hasTarget());
    EXPECT_TRUE(user.worldHistory.empty());
    EXPECT_TRUE(user.bagItems().empty());
    EXPECT_TRUE(user.bagEquips().empty());
    // The reset swaps in a new hero, so a pointer from getHero() must be fetched again after every
    // login reset.
    EXPECT_NE(user.getHero(), oldHero);
    EXPECT_EQ(user.getHero()->getExp(), 0u);

    // From here on come the values that survive. Code that needs them cleared for another player
    // has to do so itself.
    EXPECT_EQ(user.getPower(), 30u);
    EXPECT_EQ(user.getEnery(), 40u);
    EXPECT_EQ(user.rechargeTotal, 50u);
    EXPECT_EQ(user.roleId, 60u);
    EXPECT_EQ(user.communityId, 2);
    EXPECT_EQ(user.bagUsed, 7u);
    EXPECT_EQ(user.reminders.at(3), 1);
    EXPECT_TRUE(user.signInOffered);
    EXPECT_TRUE(user.mails.contains(5));
}

TEST_F(UserDataTest, ANewPlayerHasNoTargetAndSeventeenReminderSwitchesOff) {
    EXPECT_FALSE(user.hasTarget());
    EXPECT_EQ(user.getFindTarget()->npc, FindTarget::kNone);
    EXPECT_EQ(user.getFindTarget()->mission, FindTarget::kNone);
    // Seventeen distinct whole-number keys with 1 as the first and 17 as the last leave no gap
    // between them.
    ASSERT_EQ(user.reminders.size(), 17u);
    EXPECT_EQ(user.reminders.begin()->first, 1);
    EXPECT_EQ(user.reminders.rbegin()->first, 17);
    EXPECT_EQ(user.getHero()->base.kind, HeroData::kKindHero);
}

TEST_F(UserDataTest, ResettingTheTargetEndsTheBountyWalkToo) {
    UserDataEx* taskSide = user.getUserDataEx();
    taskSide->setIsWantedTask(true);
    taskSide->setWantedTask(12);
    // The pointer is read again after the reset, which therefore has to clear the target in place
    // instead of replacing it.
    FindTarget* target = user.getFindTarget();
    target->community = 2;
    target->npc = 200;
    target->mission = 10005;
    EXPECT_TRUE(user.hasTarget());

    // Also ends the bounty state held by UserDataEx, so that no wanted task remains without a
    // target to walk to.
    user.resetFindTarget();

    EXPECT_FALSE(user.hasTarget());
    EXPECT_EQ(target->npc, -1);
    EXPECT_EQ(target->mission, -1);
    EXPECT_FALSE(taskSide->getIsWantedTask());
    EXPECT_EQ(taskSide->getWantedTask(), -1);
}

TEST_F(UserDataTest, MailIsNumberedFromTheHighestIdDown) {
    std::map<int, mail_info_t> mails;
    for (int id : {3, 10, 7}) {
        mails[id].mail_id = static_cast<uint32_t>(id);
    }
    // The result is keyed by rank from 0 and no longer by mail id: ids 3, 7 and 10 become 2, 1 and
    // 0.
    const std::map<int, mail_info_t> sorted = UserData::sortMailMap(mails);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted.at(0).mail_id, 10u);
    EXPECT_EQ(sorted.at(1).mail_id, 7u);
    EXPECT_EQ(sorted.at(2).mail_id, 3u);
}

TEST(UserDataEx, LivesWhenAskedForBeforeThePlayerState) {
    UserDataEx* taskSide = UserDataEx::shareInstance();
    taskSide->hammerCount = 5;
    // Draining releases whatever only the autorelease pool was keeping. The instance has to be
    // held elsewhere, or taskSide would dangle in the checks below.
    engine::drainAutoreleasePool();

    // UserData must adopt the instance that already exists; creating its own would lose the
    // hammerCount set above.
    EXPECT_EQ(UserData::sharedInstance()->getUserDataEx(), taskSide);
    EXPECT_EQ(taskSide->hammerCount, 5u);
    EXPECT_EQ(taskSide->getCurTask(), -1);
    EXPECT_EQ(taskSide->getWantedTask(), -1);
}
