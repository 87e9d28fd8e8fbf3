// Equipment forging: wash, wear, change, strengthen, upgrade and inlay.

#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/EquipmentMessages.h"
#include "Network/SessionEvents.h"

int OnlineManager::equipmentWashToOnline(uint32_t kind, uint32_t uniqueId, uint32_t itemId) {
    cli_user_train_equipment_in request;
    request.kind = kind;
    request.unique_id = uniqueId;
    request.item_id = itemId;
    return send(cmd::EQUIPMENT_WASH, &request);
}

int OnlineManager::equipmentChangeToOnline(uint32_t roleId, uint32_t uniqueId, uint32_t itemId, uint32_t mode) {
    cli_user_change_equipment_in request;
    request.mode = mode;
    request.role_id = roleId;
    request.unique_id = uniqueId;
    request.item_id = itemId;
    return send(cmd::EQUIPMENT_CHANGE, &request);
}

int OnlineManager::equipmentStrengthenToOnline(uint32_t uniqueId, uint32_t itemId, [[maybe_unused]] uint32_t unused) {
    cli_user_strengthen_equipment_in request;
    request.unique_id = uniqueId;
    request.item_id = itemId;
    return send(cmd::EQUIPMENT_STRENGTHEN, &request);
}

int OnlineManager::equipmentUpgradeToOnline(uint32_t uniqueId, uint32_t itemId, uint32_t gold) {
    cli_user_upgrade_equipment_in request;
    request.gold = gold;
    request.unique_id = uniqueId;
    request.item_id = itemId;
    return send(cmd::EQUIPMENT_UPGRADE, &request);
}

int OnlineManager::equipmentAnimaToOnline(uint8_t piece, uint8_t stone) {
    cli_user_inlay_equipment_in request;
    request.piece = piece;
    request.stone = stone;
    return send(cmd::EQUIPMENT_INLAY, &request);
}

int OnlineManager::equipmentWearToOnline(uint32_t uniqueId) {
    cli_user_wear_equipment_in request;
    request.unique_id = uniqueId;
    return send(cmd::EQUIPMENT_WEAR, &request);
}

void OnlineManager::equipmentWashToOnlineCbk(byte_array_t& reader) {
    cli_user_train_equipment_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    events().equipmentWashToOnlineSucc(reply.equipment);
}

void OnlineManager::equipmentUpgradeToOnlineCbk(byte_array_t& reader) {
    cli_user_upgrade_equipment_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    events().equipmentUpgradeToOnlineSucc(reply.unique_id, reply.item_id, reply.level, reply.gold_spent);
}

void OnlineManager::equipmentAnimaToOnlineCbk(byte_array_t& reader) {
    cli_user_inlay_equipment_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    events().equipmentAnimaToOnlineSucc(static_cast<int>(reply.result));
}
