// The hero's skills: the learned list, learning and raising them for silver and inner power, and the three slots of
// the skills used in battle.

#include "Config/GameData.h"
#include "Network/Protocol/ByteArray.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr uint32_t kSkillIdFactor = 1000;
constexpr uint32_t kSkillCodeFactor = 100;
/// Skills past this number of a profession are lasting ones, never used in battle.
constexpr uint32_t kLastBattleSkill = 7;
/// The highest level the skill screen raises any skill to, and the level a prerequisite must reach.
constexpr uint32_t kTopLevel = 10;
constexpr uint32_t kNoPower = 10014;
constexpr uint32_t kTooLow = 10011;
constexpr uint32_t kAtTop = 10012;
constexpr uint32_t kUnload = 0;
constexpr uint32_t kLastSlot = 3;

using Learned = std::map<unsigned, std::tuple<unsigned, unsigned, unsigned>>;

Learned learnedOf(Saves& saves, uint32_t roleId) {
    Learned learned;
    for (const Roles::Skill& skill : saves.roles.skills(roleId)) {
        learned[skill.skillId] = {skill.skillId, skill.level, 0};
    }
    return learned;
}

} // namespace

namespace skills {

GameReply learned(GameRequest& request) {
    // The request names a role, but only the player's own hero has skills here.
    cli_user_get_skill_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    cli_user_get_skill_out out;
    for (const Roles::Skill& skill : request.saves.roles.skills(request.connection.roleId)) {
        out.skills.push_back({skill.skillId, skill.level, 0});
    }
    return replyWith(out);
}

GameReply upgrade(GameRequest& request) {
    cli_user_upgrade_skill_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    const SkillConf_t* skill = GameData::getSkillConf(in.skill_id);
    if (!role || !skill || in.skill_id / kSkillIdFactor != role->profession) {
        return refuse(code::kBadData);
    }
    const Learned learned = learnedOf(saves, role->id);
    const auto held = learned.find(in.skill_id);
    const uint32_t current = held == learned.end() ? 0 : std::get<1>(held->second);
    if (current >= kTopLevel) {
        return refuse(kAtTop);
    }
    // Only the next level: a request for any other is stale or forged.
    if (in.level != current + 1) {
        return refuse(code::kBadData);
    }
    if (GameData::getLV(role->exp) < skill->unlockLevel) {
        return refuse(kTooLow);
    }
    if (!GameData::isEnableUnlockSkill(in.skill_id, &learned)) {
        return refuse(kTooLow);
    }
    const SkillLevel_t* row = GameData::getSkillConf(in.skill_id, in.level);
    if (!row || row->skillLevel != in.level) {
        return refuse(code::kBadData);
    }
    const auto silver = static_cast<uint32_t>(std::max(row->costYXB, 0));
    const auto power = static_cast<uint32_t>(std::max(row->costPower, 0));
    if (role->silver < silver) {
        return refuse(code::kNoSilver);
    }
    if (role->power < power) {
        return refuse(kNoPower);
    }
    role->silver -= silver;
    role->power -= power;
    // A skill in a slot is used at its new level from the next battle on.
    for (uint32_t& slot : role->skillSlots) {
        if (slot / kSkillCodeFactor == in.skill_id) {
            slot = in.skill_id * kSkillCodeFactor + in.level;
        }
    }
    Database::Transaction transaction(saves.database);
    if (!saves.roles.saveSkill(role->id, {in.skill_id, in.level}) || !saves.roles.save(*role) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_upgrade_skill_out out;
    out.skill_id = in.skill_id;
    out.level = in.level;
    out.silver_spent = silver;
    out.power_spent = power;
    return replyWith(out);
}

GameReply change(GameRequest& request) {
    cli_user_change_skill_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    std::optional<Roles::Role> role = saves.roles.load(request.connection.roleId);
    if (!role || in.slot > kLastSlot) {
        return refuse(code::kBadData);
    }
    auto& slots = role->skillSlots;
    const auto holding =
        std::ranges::find_if(slots, [&](uint32_t slot) { return slot / kSkillCodeFactor == in.skill_id; });
    if (in.slot == kUnload) {
        if (holding == slots.end()) {
            return refuse(code::kBadData);
        }
        *holding = 0;
    } else {
        const Learned learned = learnedOf(saves, role->id);
        const auto held = learned.find(in.skill_id);
        // Lasting skills are never used in battle, and a skill is in one slot at most.
        if (held == learned.end() || in.skill_id % kSkillIdFactor > kLastBattleSkill || holding != slots.end() ||
            slots[in.slot - 1] != 0) {
            return refuse(code::kBadData);
        }
        slots[in.slot - 1] = in.skill_id * kSkillCodeFactor + std::get<1>(held->second);
    }
    if (!saves.roles.save(*role)) {
        return refuse(code::kBadData);
    }
    cli_user_change_skill_out out;
    out.equipped_skills = slots;
    return replyWith(out);
}

} // namespace skills
