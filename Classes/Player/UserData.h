#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

class FindTarget;
class HeroData;
class PartnerData;
class RoleData;
class UserDataEx;

/// The client's copy of the logged-in player: currencies, energy and its recovery timer, VIP level, the hero and his
/// partners, the bag by item class, mail, chat histories, a few switches of the run, and the auto-walk target.
///
/// Reply handlers and local deductions write it, every screen reads it; most changes post a notification by which
/// the screens refresh. The login reply resets and refills it.
class UserData : public engine::Object {
public:
    static constexpr int kFirstSeat = 1;
    static constexpr int kLastSeat = 6;
    static constexpr int kReminderKinds = 17;
    static constexpr uint32_t kFullEnergy = 200;
    static constexpr size_t kBattleSkillSlots = 3;
    static constexpr size_t kTalentKinds = 6;

    using ItemMap = std::map<uint32_t, package_item_t>;
    using EquipmentMap = std::map<uint32_t, package_equipment_t>;
    using ChatHistory = std::map<int, messageBody>;
    using Roles = std::vector<engine::Retained<RoleData>>;
    using Partners = std::vector<engine::Retained<PartnerData>>;

    UserData();
    ~UserData() override;

    /// Made on first use and never freed.
    static UserData* sharedInstance();
    /// The zero-based number of the chosen zone: the zone shown minus 1.
    static inline int areaID = 0;

    /// Empties what a login refills. Ids, power, prestige, nerve points, energy, the recharge total, the town, the
    /// bag counts, mail and the switches stay.
    bool resetData();

    virtual uint32_t getPower() const { return m_power; }
    virtual void setPower(uint32_t value) { m_power = value; }
    virtual uint32_t getyxb() const { return m_silver; }
    virtual void setyxb(uint32_t value) { m_silver = value; }
    virtual uint32_t getGold() const { return m_gold; }
    virtual void setGold(uint32_t value) { m_gold = value; }
    virtual uint32_t getPrestige() const { return m_prestige; }
    virtual void setPrestige(uint32_t value) { m_prestige = value; }
    virtual uint32_t getNerveValue() const { return m_nerve; }
    virtual void setNerveValue(uint32_t value) { m_nerve = value; }
    virtual uint32_t getEnery() const { return m_energy; }
    virtual void setEnery(uint32_t value) { m_energy = value; }
    virtual int getEneryTime() const { return m_energyTime; }
    /// A positive time starts the once-a-second recovery timer.
    virtual void setEneryTime(int seconds);
    virtual uint16_t getVipLevel() const { return m_vipLevel; }
    virtual void setVipLevel(uint16_t level) { m_vipLevel = level; }

    // Signed amounts: a negative one spends. Each posts "SETUSERATTR_NOTE".
    void addPower(int n);
    void addYXB(int n);
    /// A positive amount also counts towards the recharge total and the VIP level; 0 does nothing at all.
    void addGold(int n);
    void addPrestige(int n);
    void addNerve(int n);
    // What a reply says was paid, as the server counts it: the whole unsigned amount comes off, and spending gold
    // never counts towards the recharge total. Each posts "SETUSERATTR_NOTE"; spending no gold does nothing at all.
    void spendPower(uint32_t amount);
    void spendYXB(uint32_t amount);
    void spendGold(uint32_t amount);
    /// Posts "ATTRBITECHANGE_NOTE".
    void addEnery(int n);
    /// Pays for a meridian point and, with `raiseLevel`, opens it; false and no change when the player is short.
    bool nerveUpgrade(int nerveCost, int goldCost, bool raiseLevel);

    /// An amount as the screens show it: digits below 100000, else ten-thousands with "万".
    static std::string getShortNum(unsigned n);
    /// The hero's level.
    int getLV() const;

    /// Each second while the energy time runs or energy is full; asks for the recovered energy once it is due.
    void refreshEnery(float dt);

    HeroData* getHero() const;
    UserDataEx* getUserDataEx() const;
    /// Seat 1 to 6 to partner.
    std::map<int, engine::Retained<PartnerData>>& battlePartners() { return m_battlePartners; }
    Partners& reservePartners() { return m_reservePartners; }

    /// The hero, then the partners of seats 1 up to the number of seated partners.
    Roles getBattleRoleArray() const;
    /// The hero, the seats as `getBattleRoleArray`, then the reserve.
    Roles getAllRoleArray() const;
    /// Gives every role of `getBattleRoleArray` the experience.
    void addExp(uint64_t exp);
    /// The hero, a seated partner or a reserve partner with the role id, or null.
    RoleData* getRoleByID(unsigned id) const;
    /// The hero or a seated partner with the role id, or null.
    RoleData* getBattleRoleByID(unsigned id) const;
    /// Seats 1 to 6, then the reserve, the best first; without the first partner of role id `exceptId` unless -1.
    Partners getAllPartner(int exceptId) const;
    /// The reserve, the best first.
    Partners getUnbattlePartner() const;
    /// Takes the partner with the role id out of the seats and the reserve.
    void removePartnerByID(int id);
    /// Adds each seated partner's talent value to its kind's element.
    void getParnterTalent(std::span<float, kTalentKinds> values) const;
    /// The seated partners' talent values of one kind, summed.
    float getParnterTalentByID(int kind) const;

    // The bag. Each record goes under its key; equipment under its unique id.
    void setBagItems(const std::vector<package_item_t>& records);
    void setBagCards(const std::vector<package_item_t>& records);
    void setBagStuff(const std::vector<package_item_t>& records);
    void setEquips(const std::vector<package_equipment_t>& pieces);
    /// A new key takes the record; a known key gains its count.
    static void increase(ItemMap& map, const package_item_t& record);
    /// Adds to the map of the item's class (1 items, 2 materials, 6 cards) and posts its note.
    void increaseBag(const package_item_t& record);
    /// Lowers the key's count, and drops the entry when nothing is left.
    static void reduce(ItemMap& map, uint32_t key, uint32_t itemId, uint32_t count);
    /// Takes from the map of the item's class and posts its note; equipment leaves the bag whole.
    void reduceBag(uint32_t key, uint32_t itemId, uint32_t count);
    /// Takes one of the first record holding the item (items, materials of class 2 and cards).
    void removeBagItemByID(int itemId);
    /// Puts a piece into the bag and counts its place.
    void addBagEquipItem(const package_equipment_t& piece);
    void removeBagEquipItem(int uniqueId);
    /// The items of that id held in the bag: counts summed, or pieces counted.
    uint32_t getItemCount(unsigned itemId) const;
    bool existMedicine(int itemId) const;

    ItemMap& bagItems() { return m_bagItems; }
    ItemMap& bagCards() { return m_bagCards; }
    ItemMap& bagStuff() { return m_bagStuff; }
    EquipmentMap& bagEquips() { return m_bagEquips; }

    /// Replaces the worn piece of a slot by its upgrade, for the upgrade's silver; false when short or nothing is
    /// worn there or the piece has no upgrade.
    bool upgradeEquipment(int slot, unsigned uniqueId, unsigned itemId, unsigned level);
    /// Raises the worn piece's level by 1, for silver; false when short or nothing is worn there.
    bool strengthenEquipment(int slot, unsigned silverCost);

    FindTarget* getFindTarget() const;
    bool hasTarget() const;
    /// Forgets the auto-walk target, and with it the bounty walk.
    void resetFindTarget();

    /// The mails keyed 0 to n - 1, the highest mail id first.
    static std::map<int, mail_info_t> sortMailMap(const std::map<int, mail_info_t>& mails);
    static bool sortById(int a, int b) { return a > b; }

    uint32_t roleId = 0;
    uint32_t accountId = 0;
    /// Gold recharged in all; decides the VIP level.
    uint32_t rechargeTotal = 0;
    /// The town map the hero is on.
    int communityId = 0;
    /// Skill codes (id x 100 + level) of the three battle skill slots; 0 for none.
    std::array<uint32_t, kBattleSkillSlots> battleSkills{};
    /// Medicines the hero may drink in the coming battle.
    int medicineCount = 0;
    uint32_t bagUsed = 0;
    uint32_t bagCapacity = 0;

    ChatHistory worldHistory;
    ChatHistory friendHistory;
    ChatHistory talkHistory;
    /// Sender id to his private messages not yet read.
    std::map<int, int> unreadFriendMessages;
    /// Mail id to mail.
    std::map<int, mail_info_t> mails;
    /// Reminder kind 1 to 17 to 1 once the player asked not to be reminded again.
    std::map<int, int> reminders;
    /// The town hides the other players' walkers.
    bool hidePlayers = false;
    /// The town has offered today's sign-in once in this run; a login does not clear it.
    bool signInOffered = false;

    const std::string& getRoleName() const { return m_roleName; }
    /// Keeps at most 31 bytes, as the server does.
    void setRoleName(std::string_view name);

private:
    ItemMap* itemMapOfClass(uint32_t itemClass);
    const ItemMap* itemMapOfClass(uint32_t itemClass) const;
    /// After a worn piece changed: the currencies, the attributes and the equipment.
    void postEquipmentChange();

    uint32_t m_power = 0;
    uint32_t m_silver = 0;
    uint32_t m_gold = 0;
    uint32_t m_prestige = 0;
    uint32_t m_nerve = 0;
    uint32_t m_energy = 0;
    int m_energyTime = 0;
    uint16_t m_vipLevel = 0;
    std::string m_roleName;

    engine::Retained<FindTarget> m_findTarget;
    engine::Retained<HeroData> m_hero;
    engine::Retained<UserDataEx> m_taskSide;
    std::map<int, engine::Retained<PartnerData>> m_battlePartners;
    Partners m_reservePartners;

    EquipmentMap m_bagEquips;
    ItemMap m_bagItems;
    ItemMap m_bagCards;
    ItemMap m_bagStuff;
};
