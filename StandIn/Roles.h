#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Database;

/// A role's saved state on the game server: currencies and counters, the bag, worn equipment, partners, tasks and
/// skills. Every change is written at once, so a restart of the server finds the role as it was left.
class Roles {
public:
    struct Role {
        uint32_t id = 0;
        uint32_t accountId = 0;
        uint32_t zoneId = 0;
        uint32_t profession = 0;
        std::string nick;
        uint64_t exp = 0;
        uint32_t silver = 0;
        uint32_t gold = 0;
        uint32_t rechargeGold = 0;
        uint32_t energy = 0;
        /// The server's second at which the next point of energy comes back; 0 while energy is full.
        int64_t energyDue = 0;
        uint32_t power = 0;
        uint32_t prestige = 0;
        uint32_t nerveLevel = 0;
        uint32_t nervePoints = 0;
        uint32_t forceExp = 0;
        uint32_t town = 0;
        uint32_t bagCapacity = 0;
        /// The trained additions: hp, outer attack and defence, inner attack and defence, force.
        std::array<int32_t, 6> trained{};
        /// The equipped skill slots, each skill id x 100 + level or 0.
        std::array<uint32_t, 3> skillSlots{};
    };
    /// A stack of the bag, or one equipment piece (count 1).
    struct Entry {
        uint32_t key = 0;
        uint32_t itemId = 0;
        uint32_t count = 0;
        uint32_t level = 0;
        /// The slot a worn piece is in; 0 for the bag.
        uint32_t worn = 0;
    };
    struct Skill {
        uint32_t skillId = 0;
        uint32_t level = 0;
    };
    struct Task {
        /// A branch task that was handed in stays as a row of this state, so that it is not offered again.
        static constexpr uint32_t kHandedIn = 3;
        uint32_t taskId = 0;
        uint32_t acceptState = 0;
        uint32_t progress = 0;
        uint32_t goal = 0;
    };
    /// A stage the role has won, with its best stars.
    struct Mission {
        uint32_t missionId = 0;
        uint32_t stars = 0;
    };
    /// One of the secret shop's goods, in its 1-based slot, with the time its list is replaced.
    struct SecretGood {
        uint32_t slot = 0;
        uint32_t itemId = 0;
        uint32_t count = 0;
        uint32_t price = 0;
        bool sold = false;
        int64_t due = 0;
    };
    struct Partner {
        uint32_t partnerId = 0;
        uint64_t exp = 0;
        uint32_t level = 0;
        uint32_t position = 0;
    };

    static constexpr uint32_t kStartBagCapacity = 60;
    static constexpr uint32_t kStartSilver = 5000;
    static constexpr uint32_t kStartGold = 100;
    static constexpr uint32_t kStartEnergy = 100;
    static constexpr uint32_t kRolesPerZone = 3;

    /// `now` is the servers' clock, by which energy comes back.
    Roles(Database& database, const std::function<int64_t()>& now) : m_db(database), m_now(now) {}

    /// A new role at level 1 in the first town, with no skill learned (the skill screen learns them) and the first
    /// main task on offer. Nothing when the nick is taken in the zone or the saves fail.
    std::optional<uint32_t> create(uint32_t accountId, uint32_t zoneId, uint32_t profession, std::string_view nick);
    /// Removes the role and everything it owns; false when the account owns no such role in the zone.
    bool remove(uint32_t accountId, uint32_t zoneId, uint32_t roleId);

    /// The role as of now: energy that came back since it was saved is counted in.
    std::optional<Role> load(uint32_t roleId);
    /// Writes the currencies, counters, town and skill slots back; energy spent from full starts its count.
    bool save(const Role& role);

    /// Stacks, cards and materials in the bag, in key order; equipment pieces both in the bag and worn.
    std::vector<Entry> items(uint32_t roleId);
    std::vector<Entry> equipment(uint32_t roleId);
    /// The places the bag uses: one per stack and per piece that is not worn.
    uint32_t bagUsed(uint32_t roleId);
    /// Adds to stacks of the item up to its limit, then opens new places; every piece of equipment takes a place of
    /// its own. False, changing nothing, when the places would run out or the item is unknown.
    bool addToBag(uint32_t roleId, uint32_t itemId, uint32_t count, uint32_t capacity);
    /// Takes `count` from the entry with that key (an equipment piece by its unique id); false when it holds fewer.
    bool takeFromBag(uint32_t roleId, uint32_t key, uint32_t count);
    std::optional<Entry> bagEntry(uint32_t roleId, uint32_t key);
    /// The washed attributes of a piece, in their places; type 0 where there is none.
    std::array<std::pair<uint32_t, uint32_t>, 4> attached(uint32_t roleId, uint32_t uniqueId);

    std::vector<Skill> skills(uint32_t roleId);
    /// Learns the skill at that level, or sets the level of a learned one.
    bool saveSkill(uint32_t roleId, const Skill& skill);
    /// The tasks on offer and taken, in id order; handed-in branch tasks are only remembered, not listed.
    std::vector<Task> tasks(uint32_t roleId);
    /// The listed tasks and the handed-in branch tasks.
    std::vector<Task> allTasks(uint32_t roleId);
    std::optional<Task> task(uint32_t roleId, uint32_t taskId);
    /// Adds the task or replaces its state.
    bool saveTask(uint32_t roleId, const Task& task);
    bool removeTask(uint32_t roleId, uint32_t taskId);

    /// The won stages in id order.
    std::vector<Mission> missions(uint32_t roleId);

    /// A per-day counter (the daily events): 0 on a day it was never counted.
    uint32_t dailyCount(uint32_t roleId, uint32_t event, int64_t day);
    bool setDailyCount(uint32_t roleId, uint32_t event, int64_t day, uint32_t count);
    std::vector<Partner> partners(uint32_t roleId);
    /// The secret shop's goods in slot order; none before the first visit.
    std::vector<SecretGood> secretGoods(uint32_t roleId);
    /// Replaces the whole list.
    bool saveSecretGoods(uint32_t roleId, const std::vector<SecretGood>& goods);
    bool markSecretSold(uint32_t roleId, uint32_t slot);

private:
    bool addPieces(uint32_t roleId, uint32_t itemId, uint32_t count);
    uint32_t takeKey(uint32_t roleId);

    Database& m_db;
    const std::function<int64_t()>& m_now;
};
