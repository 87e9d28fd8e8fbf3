/*
 * Keeps roles in database tables and hands them out as plain structs. load builds a Role from its
 * row with energy brought up to the present; callers change that copy, and save writes it back.
 * The bag, equipment, tasks, skills, daily counts and shop goods lie outside the Role: their
 * methods read and write their own tables directly, by role id. Stacks and equipment pieces draw
 * their keys from one counter per role, so a key names one or the other. The list methods return
 * an empty list when their query fails.
 */
#include "StandIn/Roles.h"

#include "Config/GameData.h"
#include "StandIn/Database.h"
#include "StandIn/Energy.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t kClassDivisor = 10000;
constexpr uint32_t kClassEquipment = 4;
constexpr uint32_t kFirstMainTask = 1;
/// A main task on offer, not yet accepted.
constexpr uint32_t kTaskAvailable = 2;

// load reads these by position, so a column added, removed or moved here needs the same change
// there.
constexpr const char* kRoleColumns =
    "id, account_id, zone_id, profession, nick, exp, silver, gold, recharge_gold, energy, energy_time, power,"
    " prestige, nerve_level, nerve_points, force_exp, town, bag_capacity, hp, outer_attack, outer_defence,"
    " inner_attack, inner_defence, force, skill1, skill2, skill3";

// The class is the id without its last four digits: 40002 / 10000 = 4 is equipment, 1001 / 10000 =
// 0 is not. Thus ids 40000 to 49999 are pieces.
bool isEquipment(uint32_t itemId) {
    return itemId / kClassDivisor == kClassEquipment;
}

// Takes the first map that the configuration lists for level 1, or town id 1 when it lists none.
uint32_t firstTown() {
    const std::vector<const CommunitymapConf_t*> towns = GameData::getCmdMapConfByLevel(1);
    return towns.empty() ? 1 : towns.front()->id;
}

} // namespace

// The role and its first task are inserted in one transaction, and each failing step returns
// before the commit, so a role is not left behind without the task that was meant for it.
std::optional<uint32_t> Roles::create(uint32_t accountId, uint32_t zoneId, uint32_t profession, std::string_view nick) {
    Database::Transaction transaction(m_db);
    // Serves only to let energy::dueToKeep work out the energy time from the starting energy; the
    // other columns come from the constants and arguments.
    Role fresh;
    fresh.energy = kStartEnergy;
    if (!m_db.exec("INSERT INTO roles (account_id, zone_id, profession, nick, silver, gold, energy, energy_time,"
                   " town, bag_capacity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {accountId, zoneId, profession, nick, kStartSilver, kStartGold, kStartEnergy,
                    energy::dueToKeep(fresh, m_now()), firstTown(), kStartBagCapacity})) {
        return std::nullopt;
    }
    // Read before the task is inserted, because that insert can change the last id.
    const auto id = static_cast<uint32_t>(m_db.lastInsertId());

    // Without a configured first task the role is still created, just with no task. The goal is at
    // least 1, so a needCount of 0 is stored as 1.
    const TaskConfig_t* task = GameData::getTaskConf(kFirstMainTask);
    if (task && !m_db.exec("INSERT INTO tasks (role_id, task_id, accept_state, progress, goal) VALUES (?, ?, ?, 0, ?)",
                           {id, task->id, kTaskAvailable, std::max(task->needCount, 1)})) {
        return std::nullopt;
    }
    if (!transaction.commit()) {
        return std::nullopt;
    }
    return id;
}

bool Roles::remove(uint32_t accountId, uint32_t zoneId, uint32_t roleId) {
    Database::Transaction transaction(m_db);
    // This delete doubles as the ownership check: the row goes only if account and zone match too,
    // and changes() tells whether it did. It has to come first, since the deletes below go by role
    // id alone.
    if (!m_db.exec("DELETE FROM roles WHERE id = ? AND account_id = ? AND zone_id = ?", {roleId, accountId, zoneId}) ||
        m_db.changes() != 1) {
        return false;
    }
    for (const char* statement :
         {"DELETE FROM bag WHERE role_id = ?", "DELETE FROM equipment WHERE role_id = ?",
          "DELETE FROM partners WHERE role_id = ?", "DELETE FROM tasks WHERE role_id = ?",
          "DELETE FROM missions WHERE role_id = ?", "DELETE FROM daily WHERE role_id = ?",
          "DELETE FROM sweeps WHERE role_id = ?", "DELETE FROM skills WHERE role_id = ?",
          "DELETE FROM partner_skills WHERE role_id = ?", "DELETE FROM exiled_partners WHERE role_id = ?",
          "DELETE FROM partner_marks WHERE role_id = ?"}) {
        // Every statement in the list takes the role id as its single parameter. A failure returns
        // before the commit, which leaves the role's own row in place as well.
        if (!m_db.exec(statement, {roleId})) {
            return false;
        }
    }
    // The forge's washed attributes, held proposals and cool-downs.
    for (const char* statement :
         {"DELETE FROM equipment_attached WHERE role_id = ?", "DELETE FROM wash_proposals WHERE role_id = ?",
          "DELETE FROM cooldowns WHERE role_id = ?", "DELETE FROM bonus_claims WHERE role_id = ?",
          "DELETE FROM login_days WHERE role_id = ?"}) {
        if (!m_db.exec(statement, {roleId})) {
            return false;
        }
    }
    return transaction.commit();
}

std::optional<Roles::Role> Roles::load(uint32_t roleId) {
    const auto row = m_db.first(std::string("SELECT ") + kRoleColumns + " FROM roles WHERE id = ?", {roleId});
    if (!row) {
        return std::nullopt;
    }
    Role role;
    size_t column = 0;
    // Reads the current column and moves on, so the order of the assignments below is what matches
    // values to fields. The lines that call text or number advance the same index themselves.
    const auto next = [&] { return row->word(column++); };
    role.id = next();
    role.accountId = next();
    role.zoneId = next();
    role.profession = next();
    role.nick = row->text(column++);
    role.exp = static_cast<uint64_t>(row->number(column++));
    role.silver = next();
    role.gold = next();
    role.rechargeGold = next();
    role.energy = next();
    role.energyDue = row->number(column++);
    role.power = next();
    role.prestige = next();
    role.nerveLevel = next();
    role.nervePoints = next();
    role.forceExp = next();
    role.town = next();
    role.bagCapacity = next();
    // The six columns from hp to force fill trained in its index order; skill1 to skill3 then fill
    // the slots.
    for (int32_t& value : role.trained) {
        value = static_cast<int32_t>(row->number(column++));
    }
    for (uint32_t& slot : role.skillSlots) {
        slot = next();
    }
    // Comes after the columns are read, because it works from the stored energy and energyDue.
    // What it changes is in the returned copy only, and reaches the table with the next save.
    energy::recover(role, m_now());
    return role;
}

// Writes all these columns from the copy, changed or not, so saving an older copy overwrites what
// was saved since it was loaded. Account, zone, profession and nick are left alone. Experience is
// capped at the largest signed 64-bit number, since a larger value would turn negative in the
// cast. The values must stay in the order of the question marks, with the id last.
bool Roles::save(const Role& role) {
    return m_db.exec(
        "UPDATE roles SET exp = ?, silver = ?, gold = ?, recharge_gold = ?, energy = ?, energy_time = ?, power = ?,"
        " prestige = ?, nerve_level = ?, nerve_points = ?, force_exp = ?, town = ?, bag_capacity = ?, hp = ?,"
        " outer_attack = ?, outer_defence = ?, inner_attack = ?, inner_defence = ?, force = ?, skill1 = ?,"
        " skill2 = ?, skill3 = ? WHERE id = ?",
        {static_cast<int64_t>(std::min<uint64_t>(role.exp, std::numeric_limits<int64_t>::max())),
         role.silver,
         role.gold,
         role.rechargeGold,
         role.energy,
         energy::dueToKeep(role, m_now()),
         role.power,
         role.prestige,
         role.nerveLevel,
         role.nervePoints,
         role.forceExp,
         role.town,
         role.bagCapacity,
         role.trained[0],
         role.trained[1],
         role.trained[2],
         role.trained[3],
         role.trained[4],
         role.trained[5],
         role.skillSlots[0],
         role.skillSlots[1],
         role.skillSlots[2],
         role.id});
}

std::vector<Roles::Entry> Roles::items(uint32_t roleId) {
    std::vector<Entry> entries;
    const auto rows = m_db.run("SELECT key, item_id, count FROM bag WHERE role_id = ? ORDER BY key", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        // Stacks have neither level nor slot, so both are 0.
        entries.push_back({row.word(0), row.word(1), row.word(2), 0, 0});
    }
    return entries;
}

// The place column is the index into the result, so the rows need no order. Places without a row
// keep the pair {0, 0}.
std::array<std::pair<uint32_t, uint32_t>, 4> Roles::attached(uint32_t roleId, uint32_t uniqueId) {
    std::array<std::pair<uint32_t, uint32_t>, 4> pairs{};
    for (const Database::Row& row :
         m_db.run("SELECT place, type, value FROM equipment_attached WHERE role_id = ? AND unique_id = ?",
                  {roleId, uniqueId})
             .value_or(std::vector<Database::Row>{})) {
        // Guards the array: a stored place of 4 or more is skipped.
        if (row.word(0) < pairs.size()) {
            pairs[row.word(0)] = {row.word(1), row.word(2)};
        }
    }
    return pairs;
}

std::vector<Roles::Entry> Roles::equipment(uint32_t roleId) {
    std::vector<Entry> entries;
    const auto rows = m_db.run(
        "SELECT unique_id, item_id, level, worn FROM equipment WHERE role_id = ? ORDER BY unique_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        // A piece has no count column; its count is 1 by definition, which lets takeFromBag treat
        // it like a stack of one.
        entries.push_back({row.word(0), row.word(1), 1, row.word(2), row.word(3)});
    }
    return entries;
}

uint32_t Roles::bagUsed(uint32_t roleId) {
    // The numbered parameter ?1 stands in both subqueries, so one bound id serves both. With 12
    // stacks and 5 pieces, 2 of them worn, the result is 12 + 3 = 15.
    const auto row = m_db.first(
        "SELECT (SELECT COUNT(*) FROM bag WHERE role_id = ?1) +"
        " (SELECT COUNT(*) FROM equipment WHERE role_id = ?1 AND worn = 0)",
        {roleId});
    return row ? row->word(0) : 0;
}

// next_key holds the key to hand out next: it is read first and then raised. Stacks and pieces
// both take keys here, and bagEntry relies on their never sharing one.
uint32_t Roles::takeKey(uint32_t roleId) {
    const auto row = m_db.first("SELECT next_key FROM roles WHERE id = ?", {roleId});
    const uint32_t key = row ? row->word(0) : 1;
    m_db.exec("UPDATE roles SET next_key = next_key + 1 WHERE id = ?", {roleId});
    return key;
}

// Inserts one row per piece, each with its own key. It checks no capacity and opens no
// transaction; addToBag does both before calling it.
bool Roles::addPieces(uint32_t roleId, uint32_t itemId, uint32_t count) {
    for (uint32_t piece = 0; piece < count; ++piece) {
        if (!m_db.exec("INSERT INTO equipment (role_id, unique_id, item_id) VALUES (?, ?, ?)",
                       {roleId, takeKey(roleId), itemId})) {
            return false;
        }
    }
    return true;
}

bool Roles::addToBag(uint32_t roleId, uint32_t itemId, uint32_t count, uint32_t capacity) {
    const item* row = GameData::getItem(itemId);
    if (!row || count == 0) {
        return false;
    }
    Database::Transaction transaction(m_db);
    // Counted once, before any change. Topping up stacks opens no place, so the number still holds
    // for the check further down.
    const uint32_t used = bagUsed(roleId);
    if (isEquipment(itemId)) {
        // The first test keeps capacity - used from wrapping when the bag already holds more than
        // the capacity. Comparing count with the room left also avoids an overflowing sum.
        // addPieces runs only once both tests have passed.
        if (used > capacity || count > capacity - used || !addPieces(roleId, itemId, count)) {
            return false;
        }
        return transaction.commit();
    }
    // A configured maximum below 1 counts as 1; a limit of 0 would divide by zero below.
    const auto limit = static_cast<uint32_t>(std::max(row->max, 1));
    uint32_t left = count;
    // Fill the stacks that have room, in key order, before opening new places.
    for (const Entry& entry : items(roleId)) {
        if (entry.itemId != itemId || entry.count >= limit || left == 0) {
            continue;
        }
        // With a limit of 99, a stack of 90 and 250 to add, this stack takes 9 and 241 are left.
        const uint32_t added = std::min(limit - entry.count, left);
        m_db.exec("UPDATE bag SET count = count + ? WHERE role_id = ? AND key = ?", {added, roleId, entry.key});
        left -= added;
    }
    // Rounds up to whole stacks: 241 left at a limit of 99 gives (241 + 98) / 99 = 3 places. When
    // the stacks took everything, left is 0 and no place is needed, so a full bag can still accept
    // the items.
    const uint32_t places = (left + limit - 1) / limit;
    // The stacks may already have been topped up by now; returning without a commit is what takes
    // that back.
    if (used > capacity || places > capacity - used) {
        return false;
    }
    while (left > 0) {
        // Full stacks come first and the rest last: 241 becomes 99, 99 and 43.
        const uint32_t stack = std::min(limit, left);
        if (!m_db.exec("INSERT INTO bag (role_id, key, item_id, count) VALUES (?, ?, ?, ?)",
                       {roleId, takeKey(roleId), itemId, stack})) {
            return false;
        }
        left -= stack;
    }
    return transaction.commit();
}

// Looks among the stacks first and then among the pieces. The order does not affect the result, as
// both kinds draw keys from takeKey. Worn pieces are found too, so a caller that must not touch
// them has to check worn.
std::optional<Roles::Entry> Roles::bagEntry(uint32_t roleId, uint32_t key) {
    if (const auto row =
            m_db.first("SELECT key, item_id, count FROM bag WHERE role_id = ? AND key = ?", {roleId, key})) {
        return Entry{row->word(0), row->word(1), row->word(2), 0, 0};
    }
    if (const auto row =
            m_db.first("SELECT unique_id, item_id, level, worn FROM equipment WHERE role_id = ? AND unique_id = ?",
                       {roleId, key})) {
        return Entry{row->word(0), row->word(1), 1, row->word(2), row->word(3)};
    }
    return std::nullopt;
}

bool Roles::takeFromBag(uint32_t roleId, uint32_t key, uint32_t count) {
    const std::optional<Entry> entry = bagEntry(roleId, key);
    // Refuses a worn piece, which has to be taken off first, and a count of 0. A piece counts as
    // 1, so asking for 2 of it fails here as well.
    if (!entry || count == 0 || entry->worn != 0 || entry->count < count) {
        return false;
    }
    // The count can only be 1 at this point, so the whole row goes.
    if (isEquipment(entry->itemId)) {
        return m_db.exec("DELETE FROM equipment WHERE role_id = ? AND unique_id = ?", {roleId, key});
    }
    // An emptied stack must lose its row, because bagUsed counts rows and one with count 0 would
    // still fill a place.
    if (entry->count == count) {
        return m_db.exec("DELETE FROM bag WHERE role_id = ? AND key = ?", {roleId, key});
    }
    return m_db.exec("UPDATE bag SET count = count - ? WHERE role_id = ? AND key = ?", {count, roleId, key});
}

std::vector<Roles::Skill> Roles::skills(uint32_t roleId) {
    std::vector<Skill> skills;
    const auto rows = m_db.run("SELECT skill_id, level FROM skills WHERE role_id = ? ORDER BY skill_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        skills.push_back({row.word(0), row.word(1)});
    }
    return skills;
}

// Inserts or updates in one statement, which relies on role_id and skill_id being unique together.
// The given level replaces the old one even when it is lower.
bool Roles::saveSkill(uint32_t roleId, const Skill& skill) {
    return m_db.exec(
        "INSERT INTO skills (role_id, skill_id, level) VALUES (?, ?, ?)"
        " ON CONFLICT (role_id, skill_id) DO UPDATE SET level = excluded.level",
        {roleId, skill.skillId, skill.level});
}

// Drops the handed-in rows after reading. Code that decides whether a branch task may be offered
// needs allTasks or task, which still show them.
std::vector<Roles::Task> Roles::tasks(uint32_t roleId) {
    std::vector<Task> tasks = allTasks(roleId);
    std::erase_if(tasks, [](const Task& task) { return task.acceptState == Task::kHandedIn; });
    return tasks;
}

std::vector<Roles::Task> Roles::allTasks(uint32_t roleId) {
    std::vector<Task> tasks;
    const auto rows = m_db.run(
        "SELECT task_id, accept_state, progress, goal FROM tasks WHERE role_id = ? ORDER BY task_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        tasks.push_back({row.word(0), row.word(1), row.word(2), row.word(3)});
    }
    return tasks;
}

std::optional<Roles::Task> Roles::task(uint32_t roleId, uint32_t taskId) {
    const auto row = m_db.first(
        "SELECT task_id, accept_state, progress, goal FROM tasks WHERE role_id = ? AND task_id = ?", {roleId, taskId});
    if (!row) {
        return std::nullopt;
    }
    return Task{row->word(0), row->word(1), row->word(2), row->word(3)};
}

// Replaces the whole row, so progress and goal must be filled in even when only the state changes.
// Start from the result of task to keep them.
bool Roles::saveTask(uint32_t roleId, const Task& task) {
    return m_db.exec(
        "INSERT OR REPLACE INTO tasks (role_id, task_id, accept_state, progress, goal) VALUES (?, ?, ?, ?, ?)",
        {roleId, task.taskId, task.acceptState, task.progress, task.goal});
}

// Leaves no trace of the task, unlike saving it with kHandedIn, so afterwards task finds nothing
// for this id.
bool Roles::removeTask(uint32_t roleId, uint32_t taskId) {
    return m_db.exec("DELETE FROM tasks WHERE role_id = ? AND task_id = ?", {roleId, taskId});
}

std::vector<Roles::Mission> Roles::missions(uint32_t roleId) {
    std::vector<Mission> missions;
    const auto rows =
        m_db.run("SELECT mission_id, stars FROM missions WHERE role_id = ? ORDER BY mission_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        missions.push_back({row.word(0), row.word(1)});
    }
    return missions;
}

// The day is part of the lookup, so counts start at 0 on a new day without any reset; rows of
// earlier days simply no longer match.
uint32_t Roles::dailyCount(uint32_t roleId, uint32_t event, int64_t day) {
    const auto row =
        m_db.first("SELECT count FROM daily WHERE role_id = ? AND event = ? AND day = ?", {roleId, event, day});
    return row ? row->word(0) : 0;
}

// Stores the total, not an increase: to count one more, read dailyCount and pass that plus 1.
bool Roles::setDailyCount(uint32_t roleId, uint32_t event, int64_t day, uint32_t count) {
    return m_db.exec("INSERT OR REPLACE INTO daily (role_id, event, day, count) VALUES (?, ?, ?, ?)",
                     {roleId, event, day, count});
}

std::vector<Roles::SecretGood> Roles::secretGoods(uint32_t roleId) {
    std::vector<SecretGood> goods;
    const auto rows = m_db.run(
        "SELECT slot, item_id, count, price, sold, due FROM secret_goods WHERE role_id = ? ORDER BY slot", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        goods.push_back({row.word(0), row.word(1), row.word(2), row.word(3), row.number(4) != 0, row.number(5)});
    }
    return goods;
}

bool Roles::saveSecretGoods(uint32_t roleId, const std::vector<SecretGood>& goods) {
    // Clearing first removes slots the new list lacks: if 4 goods replaced 6, slots 5 and 6 would
    // otherwise remain. An empty list just clears the shop.
    if (!m_db.exec("DELETE FROM secret_goods WHERE role_id = ?", {roleId})) {
        return false;
    }
    for (const SecretGood& good : goods) {
        if (!m_db.exec("INSERT INTO secret_goods (role_id, slot, item_id, count, price, sold, due)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {roleId, good.slot, good.itemId, good.count, good.price, good.sold ? 1 : 0, good.due})) {
            return false;
        }
    }
    return true;
}

// Sets only the flag; the item, price and due time stay, so the good is still listed, as sold,
// until saveSecretGoods replaces the list.
bool Roles::markSecretSold(uint32_t roleId, uint32_t slot) {
    return m_db.exec("UPDATE secret_goods SET sold = 1 WHERE role_id = ? AND slot = ?", {roleId, slot});
}

std::vector<Roles::Partner> Roles::partners(uint32_t roleId) {
    std::vector<Partner> partners;
    const auto rows = m_db.run(
        "SELECT partner_id, exp, level, position FROM partners WHERE role_id = ? ORDER BY partner_id", {roleId});
    for (const Database::Row& row : rows.value_or(std::vector<Database::Row>{})) {
        // Experience is 64-bit and therefore read with number, the other fields with word.
        partners.push_back({row.word(0), static_cast<uint64_t>(row.number(1)), row.word(2), row.word(3)});
    }
    return partners;
}
