// Hero training and skills.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Notifications.h"

int OnlineManager::userTrainToOnline(uint32_t roleId, uint32_t tier) {
    cli_user_train_base_attr_in request;
    request.role_id = roleId;
    request.tier = tier;
    return send(cmd::TRAIN, &request);
}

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
    postReply(note::HEROTRAIN_CONFIRM_NOTE, reply);
    post(note::ATTRBITECHANGE_NOTE);
}
