// Hero training and skills.

#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <algorithm>

namespace {

// The bounty task kinds that training and skill upgrades advance.
constexpr int kWantedTrain = 18;
// This count is advanced from the upgrade reply, and the training one from the training reply, not
// when a request is sent.
constexpr int kWantedSkill = 9;

} // namespace

// Sends only the choice of role and tier. The outcome comes back in userTrainToOnlineCbk as an
// offer, and the role's trained values grow later, in userTrainConfirmToOnlineCbk.
int OnlineManager::userTrainToOnline(uint32_t roleId, uint32_t tier) {
    cli_user_train_base_attr_in request;
    request.role_id = roleId;
    request.tier = tier;
    return send(cmd::TRAIN, &request);
}

// Goes out without a body, so nothing sent here names a role; the reply's role_id tells which one
// to update.
int OnlineManager::userTrainConfirmToOnline() {
    return send(cmd::TRAIN_CONFIRM, nullptr);
}

int OnlineManager::userUpgradeSkillToOnline(uint32_t skillId, uint32_t level) {
    cli_user_upgrade_skill_in request;
    request.skill_id = skillId;
    request.level = level;
    return send(cmd::UPGRADE_SKILL, &request);
}

int OnlineManager::userChangeSkillToOnline(uint32_t skillId, uint32_t slot) {
    cli_user_change_skill_in request;
    request.skill_id = skillId;
    request.slot = slot;
    return send(cmd::CHANGE_SKILL, &request);
}

void OnlineManager::userTrainConfirmToOnlineCbk(byte_array_t& reader) {
    cli_user_train_base_attr_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // The kept changes reach the role here, so that they count also when the training page has closed meanwhile.
    if (RoleData* role = UserData::sharedInstance()->getRoleByID(reply.role_id)) {
        // The order must be that of RoleData::trained, because the loop pairs the two by index
        // alone. A reply with hp 5 turns trained[0] from 20 into 25; swapping two entries here
        // would credit gains to the wrong attribute.
        const int32_t kept[RoleData::kTrainedValues] = {reply.hp,           reply.outer_attack,  reply.outer_defence,
                                                        reply.inner_attack, reply.inner_defence, reply.force};
        for (int i = 0; i < RoleData::kTrainedValues; ++i) {
            role->trained[static_cast<size_t>(i)] += kept[i];
        }
    }
    // Both notes follow the update, so a listener that reads the role finds the new sums. They go
    // out even when the role was not found.
    postReply(note::HEROTRAIN_CONFIRM_NOTE, reply);
    post(note::ATTRBITECHANGE_NOTE);
}

// The argument is ignored: the request carries the roleId held in UserData, whichever role the
// caller passes.
int OnlineManager::userGetSkillToOnline([[maybe_unused]] uint32_t unusedRoleId) {
    cli_user_get_skill_in request;
    request.role_id = UserData::sharedInstance()->roleId;
    return send(cmd::GET_SKILL, &request);
}

void OnlineManager::userTrainToOnlineCbk(byte_array_t& reader) {
    cli_user_train_base_attr_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // Counted once per accepted training reply, before anything is confirmed, so a training whose
    // gains are not kept advances the task too.
    UserDataEx::shareInstance()->execWantedTask(kWantedTrain, 1);
    engine::Dictionary* offered = engine::Dictionary::create();
    offered->set("hp", engine::String::fromInt(reply.hp));
    offered->set("outattack", engine::String::fromInt(reply.outer_attack));
    offered->set("outdef", engine::String::fromInt(reply.outer_defence));
    offered->set("inattack", engine::String::fromInt(reply.inner_attack));
    offered->set("indef", engine::String::fromInt(reply.inner_defence));
    offered->set("force", engine::String::fromInt(reply.force));
    post(note::HEROTRAIN_ADD_NOTE, offered);
    getUserAttrToOnline();
}

void OnlineManager::userGetSkillToOnlineCbk(byte_array_t& reader) {
    cli_user_get_skill_out reply;
    readReply(reader, reply, false);
    HeroData* hero = UserData::sharedInstance()->getHero();
    // Emptied first because the reply replaces the whole set: a skill it does not list disappears.
    // If an id came twice, the later entry would stay.
    hero->skills.clear();
    for (const user_skill_t& skill : reply.skills) {
        hero->skills[static_cast<int>(skill.skill_id)] = skill;
    }
    postReply(note::GETSKILLCOMPLETE_NOTE, reply);
}

void OnlineManager::userUpgradeSkillToOnlineCbk(byte_array_t& reader) {
    cli_user_upgrade_skill_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    // The level stored here and the costs deducted below are the reply's, so nothing is spent when
    // the reply is refused above.
    user->getHero()->changeSkillId(reply.skill_id, static_cast<int>(reply.level));
    UserDataEx::shareInstance()->execWantedTask(kWantedSkill, 1);
    user->spendYXB(reply.silver_spent);
    user->spendPower(reply.power_spent);
    engine::Dictionary* skill = engine::Dictionary::create();
    skill->set("skill_id", engine::String::fromInt(static_cast<int32_t>(reply.skill_id)));
    skill->set("skill_level", engine::String::fromInt(static_cast<int32_t>(reply.level)));
    post(note::SKILLCHANGE_NOTE, skill);
}

void OnlineManager::userChangeSkillToOnlineCbk(byte_array_t& reader) {
    cli_user_change_skill_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // Overwrites battleSkills from its first slot. The copy does not check the target's length, so
    // battleSkills must have at least as many slots as equipped_skills.
    std::ranges::copy(reply.equipped_skills, UserData::sharedInstance()->battleSkills.begin());
    post(note::SKILLLOADCOMPLETE_NOTE);
}
