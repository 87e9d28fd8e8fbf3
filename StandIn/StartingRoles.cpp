/*
 * Reads a JSON file of role starts, checks it against the game tables and later writes one start
 * over an existing role. load passes each entry of "roles" to startOf, which stops at the first
 * bad value and explains it in problem, so one mistake rejects the whole file. Keys that were left
 * out stay unset, and apply then keeps what the role already has. The GameData tables must be
 * loaded before either step. apply does its writes in one transaction and reports success only
 * once that is committed.
 */
#include "StandIn/StartingRoles.h"

#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "StandIn/GameCommands.h"
#include "StandIn/Saves.h"

#include <json/json.h>

#include <algorithm>
#include <memory>

namespace {

// Stored as the result of each stage that a start lists as won.
constexpr uint32_t kWonStars = 3;
constexpr uint32_t kLastSeat = 6;
/// A task's state while it waits to be accepted.
constexpr uint32_t kTaskOffered = 2;
// Slots are numbered from 1 in the file, and 0 means the skill is learned but in no slot.
constexpr uint32_t kSkillSlots = 3;
// A skill id is profession * 1000 + number, and a slot holds id * 100 + level. Skill 1005 belongs
// to profession 1 and has number 5; at level 3 its slot code is 100503.
constexpr uint32_t kSkillIdFactor = 1000;
constexpr uint32_t kSkillCodeFactor = 100;
/// Skills past this number of a profession are lasting ones, never put in a battle slot.
constexpr uint32_t kLastBattleSkill = 7;
constexpr int kLastWornSlot = 8;
// An item's class is its id divided by 10000, so equipment has the ids 40000 to 49999.
constexpr uint32_t kClassDivisor = 10000;
constexpr uint32_t kClassEquipment = 4;

/// A whole number of the object's, when the key is present; false when it is there but no number that fits.
bool readWord(const Json::Value& object, const char* key, std::optional<uint32_t>& into) {
    // A missing key succeeds and leaves the target unset, so callers must test required keys
    // themselves. They also check isObject() first, because isMember() may not be asked of a
    // number or a string.
    if (!object.isMember(key)) {
        return true;
    }
    const Json::Value& value = object[key];
    // Turns down negative numbers, fractions, strings and values past 4294967295.
    if (!value.isUInt()) {
        return false;
    }
    into = value.asUInt();
    return true;
}

// Reads both the partners in the team and the exiled ones. Only the id is required; level defaults
// to 1, seat and flags to 0. On failure problem names the cause and nothing is returned.
std::optional<StartingRoles::Partner> partnerOf(const Json::Value& entry, std::string& problem) {
    std::optional<uint32_t> id;
    std::optional<uint32_t> level;
    std::optional<uint32_t> seat;
    std::optional<uint32_t> flags;
    if (!entry.isObject() || !readWord(entry, "id", id) || !readWord(entry, "level", level) ||
        !readWord(entry, "seat", seat) || !readWord(entry, "flags", flags) || !id) {
        problem = "a partner needs a whole-number id, level, seat and flags";
        return std::nullopt;
    }
    if (!GameData::getPartnerConf(static_cast<int>(*id))) {
        problem = "no partner " + std::to_string(*id);
        return std::nullopt;
    }
    StartingRoles::Partner partner;
    partner.partnerId = *id;
    partner.level = level.value_or(1);
    partner.seat = seat.value_or(0);
    partner.inheritFlags = flags.value_or(0);
    if (partner.level < 1 || static_cast<int>(partner.level) > GameData::getLVLimit() || partner.seat > kLastSeat) {
        problem = "partner " + std::to_string(*id) + ": level or seat out of range";
        return std::nullopt;
    }
    return partner;
}

std::optional<StartingRoles::Skill> skillOf(const Json::Value& entry, std::string& problem) {
    std::optional<uint32_t> id;
    std::optional<uint32_t> level;
    std::optional<uint32_t> slot;
    if (!entry.isObject() || !readWord(entry, "id", id) || !readWord(entry, "level", level) ||
        !readWord(entry, "slot", slot) || !id) {
        problem = "a skill needs a whole-number id, level and slot";
        return std::nullopt;
    }
    StartingRoles::Skill skill{*id, level.value_or(1), slot.value_or(0)};
    const SkillLevel_t* row = GameData::getSkillConf(skill.skillId, skill.level);
    // A row alone is not enough: it must be the row of the level asked for. The last test concerns
    // slots only, so skill 1008, number 8, may be learned but not put in a slot.
    if (!row || row->skillLevel != skill.level || skill.slot > kSkillSlots ||
        (skill.slot != 0 && skill.skillId % kSkillIdFactor > kLastBattleSkill)) {
        problem = "skill " + std::to_string(*id) + ": no such level, or a slot it cannot take";
        return std::nullopt;
    }
    return skill;
}

// The order of the sections matters in one place: partners are read before partnerSkills, which
// looks up its wearers among them.
std::optional<StartingRoles::Start> startOf(const Json::Value& entry, std::string& problem) {
    StartingRoles::Start start;
    if (!entry.isObject() || !readWord(entry, "level", start.level) || !readWord(entry, "exp", start.exp) ||
        !readWord(entry, "town", start.town) || !readWord(entry, "silver", start.silver) ||
        !readWord(entry, "gold", start.gold) || !readWord(entry, "power", start.power) ||
        !readWord(entry, "nerve", start.nerve) || !readWord(entry, "energy", start.energy) ||
        !readWord(entry, "task", start.task) || !readWord(entry, "recharge", start.recharge)) {
        problem = "a role's level, exp, town, silver, gold, power, nerve, energy, task and recharge are whole numbers";
        return std::nullopt;
    }
    if (start.level && (*start.level < 1 || static_cast<int>(*start.level) > GameData::getLVLimit())) {
        problem = "no level " + std::to_string(*start.level);
        return std::nullopt;
    }
    // The experience must leave the role at its level: the next level's start is out of reach.
    if (const int level = static_cast<int>(start.level.value_or(1));
        start.exp && GameData::getLV(GameData::getLVExp(level) + *start.exp) != level) {
        // exp is counted from the start of the level, not from zero. If a level began at 1000 and
        // the next at 1500, 499 would fit and 500 would be refused.
        problem = "exp " + std::to_string(*start.exp) + " is past level " + std::to_string(level);
        return std::nullopt;
    }
    if (start.town && !GameData::getCmdMapConf(*start.town)) {
        problem = "no town " + std::to_string(*start.town);
        return std::nullopt;
    }
    if (start.task && !GameData::getTaskConf(*start.task)) {
        problem = "no task " + std::to_string(*start.task);
        return std::nullopt;
    }
    // A missing list is replaced by an empty array, so the loop simply does not run. The same
    // holds for the lists below.
    for (const Json::Value& stage : entry.get("won", Json::arrayValue)) {
        if (!stage.isUInt() || !GameData::getBattleMission(stage.asUInt())) {
            problem = stage.isUInt() ? "no stage " + std::to_string(stage.asUInt()) : "a won stage is a whole number";
            return std::nullopt;
        }
        start.won.push_back(stage.asUInt());
    }
    for (const Json::Value& partner : entry.get("partners", Json::arrayValue)) {
        const auto read = partnerOf(partner, problem);
        if (!read) {
            return std::nullopt;
        }
        start.partners.push_back(*read);
    }
    for (const Json::Value& item : entry.get("items", Json::arrayValue)) {
        std::optional<uint32_t> id;
        std::optional<uint32_t> count;
        if (!item.isObject() || !readWord(item, "id", id) || !readWord(item, "count", count) || !id ||
            !GameData::getItem(*id)) {
            problem = "an item needs the id of an item of the tables and a whole-number count";
            return std::nullopt;
        }
        // An item without a count is given once.
        start.items.emplace_back(*id, count.value_or(1));
    }
    for (const Json::Value& skill : entry.get("skills", Json::arrayValue)) {
        const auto read = skillOf(skill, problem);
        if (!read) {
            return std::nullopt;
        }
        start.skills.push_back(*read);
    }
    for (const Json::Value& skill : entry.get("partnerSkills", Json::arrayValue)) {
        const Json::Value& id = skill["id"];
        // get() returns a value, not a reference into the entry; binding it to a const reference
        // keeps it alive to the end of the loop body.
        const Json::Value& wearer = skill.get("worn", 0);
        // 0 means worn by nobody. Another number must be a partner read above; exiled partners are
        // read later and cannot wear a skill.
        const bool carried =
            wearer.isUInt() && (wearer.asUInt() == 0 || std::ranges::any_of(start.partners, [&](const auto& partner) {
                                    return partner.partnerId == wearer.asUInt();
                                }));
        // A missing id reads as a JSON null, which isUInt() refuses before asUInt() is reached.
        if (!id.isUInt() || !GameData::getPartnerSkillConf(id.asUInt()) || !carried) {
            problem = "a partner skill needs the id of a partner skill row, worn by nobody or by a partner of the role";
            return std::nullopt;
        }
        start.partnerSkills.emplace_back(id.asUInt(), wearer.asUInt());
    }
    for (const Json::Value& partner : entry.get("exiled", Json::arrayValue)) {
        const auto read = partnerOf(partner, problem);
        if (!read) {
            return std::nullopt;
        }
        start.exiled.push_back(*read);
    }
    for (const Json::Value& piece : entry.get("worn", Json::arrayValue)) {
        // Anything but a whole number gives a null row, and the test of the row comes first, so
        // asUInt() is not called on it below.
        const item* row = piece.isUInt() ? GameData::getItem(piece.asUInt()) : nullptr;
        // The item type doubles as the number of the place where the piece is worn, 1 to 8; apply
        // writes it into the worn column.
        if (!row || row->item_type < 1 || row->item_type > kLastWornSlot ||
            piece.asUInt() / kClassDivisor != kClassEquipment) {
            problem = "a worn piece is the id of a piece of equipment";
            return std::nullopt;
        }
        start.worn.push_back(piece.asUInt());
    }
    // A missing key counts as false; a value of another type is an error and is not converted.
    if (const Json::Value& signedIn = entry.get("signedIn", false); signedIn.isBool()) {
        start.signedIn = signedIn.asBool();
    } else {
        problem = "signedIn is true or false";
        return std::nullopt;
    }
    return start;
}

} // namespace

// problem has a meaning only when nothing is returned. On success it is left as the caller passed
// it.
std::optional<StartingRoles> StartingRoles::load(const std::string& path, std::string& problem) {
    const std::optional<std::string> text = engine::readFile(path);
    if (!text) {
        problem = "cannot read " + path;
        return std::nullopt;
    }
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // isObject() has to come before root["roles"], because a list or a number cannot be indexed by
    // a name. A missing "roles" reads as null and fails isArray().
    if (!reader->parse(text->data(), text->data() + text->size(), &root, &errors) || !root.isObject() ||
        !root["roles"].isArray()) {
        // errors is empty when the text is valid JSON of the wrong shape.
        problem = path + ": not a list of roles: " + errors;
        return std::nullopt;
    }
    StartingRoles starts;
    for (const Json::Value& entry : root["roles"]) {
        auto start = startOf(entry, problem);
        if (!start) {
            // The checks below know only the entry, so the path is put in front here.
            problem = path + ": " + problem;
            return std::nullopt;
        }
        starts.m_starts.push_back(std::move(*start));
    }
    return starts;
}

// Each early return of false leaves the transaction uncommitted.
bool StartingRoles::apply(const Start& start, Saves& saves, uint32_t roleId) {
    Database::Transaction transaction(saves.database);
    std::optional<Roles::Role> role = saves.roles.load(roleId);
    if (!role) {
        return false;
    }
    if (start.level || start.exp) {
        // If level 10 began at 5000, level 10 with exp 200 would store 5200. A start with only exp
        // counts from level 1, one with only a level begins exactly at it; with neither, the
        // role's experience stays.
        role->exp = GameData::getLVExp(static_cast<int>(start.level.value_or(1))) + start.exp.value_or(0);
    }
    role->town = start.town.value_or(role->town);
    role->silver = start.silver.value_or(role->silver);
    role->gold = start.gold.value_or(role->gold);
    role->power = start.power.value_or(role->power);
    role->nervePoints = start.nerve.value_or(role->nervePoints);
    role->energy = start.energy.value_or(role->energy);
    role->rechargeGold = start.recharge.value_or(role->rechargeGold);
    // Skills of another profession than the role's are left out: the file names them for all three.
    for (const Skill& skill : start.skills) {
        // For a role of profession 1, skill 2003 is passed over because 2003 / 1000 is 2.
        if (skill.skillId / kSkillIdFactor != role->profession) {
            continue;
        }
        if (!saves.roles.saveSkill(roleId, {skill.skillId, skill.level})) {
            return false;
        }
        if (skill.slot != 0) {
            // The slot changes only in memory here and is stored by the save after the loop. If
            // two skills name the same slot, the later one keeps it.
            role->skillSlots[skill.slot - 1] = skill.skillId * kSkillCodeFactor + skill.level;
        }
    }
    // The one save of the role itself: fields changed on it after this point would not be stored.
    if (!saves.roles.save(*role)) {
        return false;
    }
    for (const auto& [itemId, count] : start.items) {
        // An item that cannot be added to the bag fails the whole start, not just that item.
        if (!saves.roles.addToBag(roleId, itemId, count, role->bagCapacity)) {
            return false;
        }
    }
    if (const TaskConfig_t* task = start.task ? GameData::getTaskConf(*start.task) : nullptr) {
        // Existing tasks are removed first, so the role begins with the named task alone. The goal
        // is at least 1, even where the table's count is 0.
        const bool offered = saves.database.exec("DELETE FROM tasks WHERE role_id = ?", {roleId}) &&
                             saves.roles.saveTask(roleId, {static_cast<uint32_t>(task->id), kTaskOffered, 0,
                                                           static_cast<uint32_t>(std::max(task->needCount, 1))});
        if (!offered) {
            return false;
        }
    }
    for (const uint32_t stage : start.won) {
        if (!saves.database.exec("INSERT OR REPLACE INTO missions (role_id, mission_id, stars) VALUES (?, ?, ?)",
                                 {roleId, stage, kWonStars})) {
            return false;
        }
    }
    for (const Partner& partner : start.partners) {
        // A partner's experience is set to the start of its level, so that level and experience
        // agree.
        const auto exp = static_cast<int64_t>(GameData::getLVExp(static_cast<int>(partner.level)));
        // Two tables take part: the partner with its seat, and its marks. The marks name only
        // inherit_flags, so aptitude gets the column's default, also when an older row is
        // replaced.
        if (!saves.database.exec("INSERT OR REPLACE INTO partners (role_id, partner_id, exp, level, position)"
                                 " VALUES (?, ?, ?, ?, ?)",
                                 {roleId, partner.partnerId, exp, partner.level, partner.seat}) ||
            !saves.database.exec("INSERT OR REPLACE INTO partner_marks (role_id, partner_id, inherit_flags)"
                                 " VALUES (?, ?, ?)",
                                 {roleId, partner.partnerId, partner.inheritFlags})) {
            return false;
        }
    }
    for (const Partner& partner : start.exiled) {
        const auto exp = static_cast<int64_t>(GameData::getLVExp(static_cast<int>(partner.level)));
        // Exiled partners have a table of their own, with the flags in the same row. It has no
        // seat, so a seat given in the file is not stored.
        if (!saves.database.exec("INSERT OR REPLACE INTO exiled_partners (role_id, partner_id, exp, level,"
                                 " inherit_flags) VALUES (?, ?, ?, ?, ?)",
                                 {roleId, partner.partnerId, exp, partner.level, partner.inheritFlags})) {
            return false;
        }
    }
    // Numbering starts at 1 on each call, so this counts on the role having no partner skills yet.
    uint32_t instance = 0;
    for (const auto& [skillId, wearer] : start.partnerSkills) {
        if (!saves.database.exec("INSERT INTO partner_skills (role_id, instance_id, skill_id, exp, owner_id)"
                                 " VALUES (?, ?, ?, 0, ?)",
                                 {roleId, ++instance, skillId, wearer})) {
            return false;
        }
    }
    for (const uint32_t piece : start.worn) {
        const item* row = GameData::getItem(piece);
        // A piece goes through the bag before it is worn, so the bag needs room for it. addToBag
        // does not return the new piece's id; the update therefore picks the highest unique_id
        // among the role's pieces of that item, taking it as the one just added.
        if (!row || !saves.roles.addToBag(roleId, piece, 1, role->bagCapacity) ||
            !saves.database.exec("UPDATE equipment SET worn = ? WHERE role_id = ? AND unique_id ="
                                 " (SELECT MAX(unique_id) FROM equipment WHERE role_id = ? AND item_id = ?)",
                                 {row->item_type, roleId, roleId, piece})) {
            return false;
        }
    }
    // Done before the commit, so a failed sign-in also undoes no half: the start is then not
    // committed at all.
    if (start.signedIn && !events::signFirstDay(saves, roleId)) {
        return false;
    }
    return transaction.commit();
}
