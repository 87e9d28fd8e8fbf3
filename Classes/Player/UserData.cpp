/*
 * Holds the player's shared state: currencies, energy, bag, hero, partners and the current target.
 * Changes follow one pattern, editing the value first and posting a notification after, so that
 * listeners read the new value. `nerveUpgrade` and the two equipment methods check the balance
 * before they take anything; the plain spend methods do not, so their callers must have compared
 * it. Energy recovery runs on a one-second timer that `setEneryTime` starts and a sent request
 * stops.
 */
#include "Player/UserData.h"

#include "Config/GameData.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scheduler.h"
#include "Notifications.h"
#include "Player/FindTarget.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/PlayerRequests.h"
#include "Player/UserDataEx.h"
#include "Util/CommonUtility.h"

namespace {

constexpr size_t kRoleNameBytes = 31;
constexpr uint16_t kVipLevelAfterReset = 1;
constexpr float kEnergyTick = 1.0f;

/// The VIP level that the recharge total reaches; the level stays when the VIP table did not load.
uint16_t vipLevelFor(uint32_t rechargeTotal, uint16_t current) {
    const VipConf* table = GameData::pVipConf;
    if (!table || !table->isLoaded()) {
        return current;
    }
    return static_cast<uint16_t>(table->getVipLvByCostGold(static_cast<int>(rechargeTotal)));
}

/// The first seated partner with the stat block's id adds his crit-chance relations.
float seatedPartnerCritChance(const UnitBaseConf& unit) {
    for (const auto& [seat, partner] : UserData::sharedInstance()->battlePartners()) {
        // Matches by the id in the stat block, since the caller has only the block and not the
        // partner. A unit that matches nobody gets 0.
        if (partner->base.id == unit.id) {
            return partner->relatePrecent(PartnerData::kRelateCritChance);
        }
    }
    return 0;
}

} // namespace

UserData::UserData()
    : m_findTarget(engine::make<FindTarget>()), m_hero(HeroData::create()), m_taskSide(UserDataEx::shareInstance()) {
    for (int kind = 1; kind <= kReminderKinds; ++kind) {
        reminders[kind] = 0;
    }
    // Lets the stat block code ask for partner bonuses without knowing the partners. The function
    // is only stored here; it reaches back through `sharedInstance`, so it must not run before
    // construction is over.
    UnitBaseConf::partnerCritChanceBonus = &seatedPartnerCritChance;
}

UserData::~UserData() = default;

UserData* UserData::sharedInstance() {
    return &engine::immortal<UserData>();
}

HeroData* UserData::getHero() const {
    return m_hero;
}

UserDataEx* UserData::getUserDataEx() const {
    return m_taskSide;
}

FindTarget* UserData::getFindTarget() const {
    return m_findTarget;
}

bool UserData::resetData() {
    m_roleName.clear();
    m_silver = 0;
    m_gold = 0;
    m_vipLevel = kVipLevelAfterReset;
    m_findTarget->clear();
    worldHistory.clear();
    friendHistory.clear();
    talkHistory.clear();
    m_bagEquips.clear();
    m_bagItems.clear();
    m_bagCards.clear();
    m_bagStuff.clear();
    m_battlePartners.clear();
    m_reservePartners.clear();
    // The hero is replaced, not cleared, so a pointer taken from `getHero` earlier does not refer
    // to the new one.
    m_hero = HeroData::create();
    return true;
}

void UserData::setEneryTime(int seconds) {
    m_energyTime = seconds;
    // A time of 0 or less is stored but starts no timer.
    if (seconds > 0) {
        engine::Scheduler::sharedInstance()->schedule({this, &UserData::refreshEnery}, kEnergyTick,
                                                      engine::kRepeatForever, 0, false);
    }
}

// Runs once per tick. With a time of 3 and energy below full, three ticks count down to 0 and the
// fourth sends the request.
void UserData::refreshEnery(float) {
    // The time runs below 0 while energy is full, and the recovery waits until energy is spent.
    if (m_energyTime > 0 || m_energy >= kFullEnergy) {
        --m_energyTime;
        return;
    }
    PlayerRequests* sender = PlayerRequests::sender();
    // When there is no sender or nothing went out, the timer stays scheduled and the next tick
    // tries again.
    if (sender && sender->userRecoverEneryToOnline() > 0) {
        // The reply sets a new time, which starts the timer again.
        engine::Scheduler::sharedInstance()->unschedule({this, &UserData::refreshEnery});
    }
}

void UserData::addPower(int n) {
    // A negative amount subtracts through 32-bit wraparound: 100 plus -30 leaves 70, provided the
    // balance covers it.
    m_power += static_cast<uint32_t>(n);
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::addYXB(int n) {
    m_silver += static_cast<uint32_t>(n);
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::addGold(int n) {
    if (n == 0) {
        return;
    }
    // Every gold gained counts towards the VIP level, rewards included; spending never lowers it.
    if (n > 0) {
        // The total grows before the lookup, so this gain already counts towards the level.
        rechargeTotal += static_cast<uint32_t>(n);
        m_vipLevel = vipLevelFor(rechargeTotal, m_vipLevel);
    }
    m_gold += static_cast<uint32_t>(n);
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::spendPower(uint32_t amount) {
    m_power -= amount;
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::spendYXB(uint32_t amount) {
    m_silver -= amount;
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::spendGold(uint32_t amount) {
    if (amount == 0) {
        return;
    }
    m_gold -= amount;
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::addPrestige(int n) {
    m_prestige += static_cast<uint32_t>(n);
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::addNerve(int n) {
    m_nerve += static_cast<uint32_t>(n);
    engine::postNotification(note::SETUSERATTR_NOTE);
}

void UserData::addEnery(int n) {
    // The sum is not capped at `kFullEnergy`; `refreshEnery` treats anything at or above it as
    // full.
    m_energy += static_cast<uint32_t>(n);
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
}

bool UserData::nerveUpgrade(int nerveCost, int goldCost, bool raiseLevel) {
    // Both costs are checked before either is taken, so a refusal leaves both balances untouched.
    // Widening to 64 bits keeps large unsigned balances from turning negative beside the signed
    // costs.
    if (static_cast<int64_t>(m_nerve) < nerveCost || static_cast<int64_t>(m_gold) < goldCost) {
        return false;
    }
    m_nerve -= static_cast<uint32_t>(nerveCost);
    m_gold -= static_cast<uint32_t>(goldCost);
    if (raiseLevel) {
        m_hero->addNerveLevel(1);
    }
    engine::postNotification(note::SETUSERATTR_NOTE);
    return true;
}

std::string UserData::getShortNum(unsigned n) {
    return CommonUtility::shortAmount(n);
}

int UserData::getLV() const {
    return m_hero->getLV();
}

bool UserData::upgradeEquipment(int slot, unsigned uniqueId, unsigned itemId, unsigned level) {
    package_equipment_t* worn = m_hero->equipmentAt(slot);
    if (!worn) {
        return false;
    }
    // The price belongs to the item worn now, so the row must be looked up before `item_id` is
    // overwritten below.
    const EquipUpgradeConf_t* upgrade = GameData::getEquipmentUpgradeConf(static_cast<int>(worn->item_id));
    if (!upgrade || static_cast<int64_t>(m_silver) < upgrade->money) {
        return false;
    }
    m_silver -= static_cast<uint32_t>(upgrade->money);
    // The piece is edited in place and stays under its old slot key, so the new item has to belong
    // to the same slot.
    worn->unique_id = uniqueId;
    worn->item_id = itemId;
    worn->level = level;
    // The upgrade used materials from the bag.
    if (PlayerRequests* sender = PlayerRequests::sender()) {
        // The result is ignored: the upgrade stands even if the bag request does not go out.
        sender->userGetPackageToOnline();
    }
    postEquipmentChange();
    return true;
}

bool UserData::strengthenEquipment(int slot, unsigned silverCost) {
    package_equipment_t* worn = m_hero->equipmentAt(slot);
    // The caller supplies the price here, whereas `upgradeEquipment` reads it from the table.
    if (!worn || m_silver < silverCost) {
        return false;
    }
    m_silver -= silverCost;
    ++worn->level;
    postEquipmentChange();
    return true;
}

// Silver, attributes and gear each have their own note, and both equipment methods change
// something behind all three. The hero's stat block is not recomputed here.
void UserData::postEquipmentChange() {
    engine::postNotification(note::SETUSERATTR_NOTE);
    engine::postNotification(note::ATTRBITECHANGE_NOTE);
    engine::postNotification(note::EQUIPMENT_CHANGE_NOTE);
}

bool UserData::hasTarget() const {
    return m_findTarget->isSet();
}

void UserData::resetFindTarget() {
    // The wanted-task flag and id live in `UserDataEx` and the target here, so they are reset
    // together to keep the two sides in step.
    m_taskSide->setIsWantedTask(false);
    m_taskSide->setWantedTask(UserDataEx::kNone);
    m_findTarget->clear();
}

std::map<int, mail_info_t> UserData::sortMailMap(const std::map<int, mail_info_t>& mails) {
    std::map<int, mail_info_t> sorted;
    int index = 0;
    // The map is in ascending id order; walking it backwards gives the newest first.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        // The new keys are list positions, not mail ids: ids 3, 7, 9 come out as 0 for 9, 1 for 7
        // and 2 for 3.
        sorted.emplace(index++, mail->second);
    }
    return sorted;
}

void UserData::setRoleName(std::string_view name) {
    // The limit counts bytes, not characters; a shorter name is kept whole.
    m_roleName.assign(name.substr(0, kRoleNameBytes));
}
