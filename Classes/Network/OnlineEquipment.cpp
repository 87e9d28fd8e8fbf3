// Equipment forging: wash, wear, change, strengthen, upgrade and inlay.

#include "Config/GameData.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Commands.h"
#include "Network/Protocol/Messages/EquipmentMessages.h"
#include "Network/SessionEvents.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <optional>

namespace {

/// Equipment keys carry the slot in their last three decimal digits.
constexpr uint32_t kSlotDivisor = 1000;
/// The bounty task kind that strengthening advances.
constexpr int kWantedStrengthen = 5;

} // namespace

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

// The third argument is not sent; the request carries only the piece and the item.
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

int OnlineManager::equipmentWearToOnline(uint32_t itemId) {
    cli_user_wear_equipment_in request;
    request.item_id = itemId;
    return send(cmd::EQUIPMENT_WEAR, &request);
}

// The new piece goes to the session's event handler, and no player data is changed here. The
// upgrade and inlay replies are passed on in the same way.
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

// Moves a piece between the bag and one role, in the direction given by reply.wear. The server
// gives a moved piece a new key, so each piece is copied, removed under its old key and added
// under the new one. A role that is not found ends the call before anything moves or is posted.
void OnlineManager::equipmentChangeToOnlineCbk(byte_array_t& reader) {
    cli_user_change_equipment_out reply;
    readReply(reader, reply, false);
    UserData* user = UserData::sharedInstance();
    RoleData* role = user->getRoleByID(reply.role_id);
    if (!role) {
        return;
    }
    if (reply.wear != 0) {
        // From the bag onto the role, perhaps in place of a worn piece that goes into the bag.
        const uint32_t usedBefore = user->bagUsed;
        std::optional<package_equipment_t> worn;
        // The piece is copied out before its removal, which would leave `found` pointing at an
        // erased entry. If the bag has no piece under source_key, `worn` stays empty and nothing
        // is put on the role.
        if (const auto found = user->bagEquips().find(reply.source_key); found != user->bagEquips().end()) {
            worn = found->second;
            user->removeBagEquipItem(static_cast<int>(reply.source_key));
            worn->unique_id = reply.new_key;
        }
        bool swapped = false;
        // Both keys must be set for a swap: replaced_key finds the worn piece, and second_key
        // becomes its key in the bag.
        if (reply.replaced_key != 0 && reply.second_key != 0) {
            // The slot is the remainder by 1000, so a key of 12003 gives slot 3.
            const package_equipment_t* old = role->equipmentAt(static_cast<int>(reply.replaced_key % kSlotDivisor));
            const item* row = old ? GameData::getItem(old->item_id) : nullptr;
            // Without a worn piece in that slot, or a config row to give its item type, the old
            // piece is left alone and the change does not count as a swap.
            if (row) {
                package_equipment_t replaced = *old;
                // The old piece comes off before the new one goes on further down. Removal goes by
                // item type, so in the other order it could take off the new piece of the same
                // type.
                role->removeEquipItem(row->item_type);
                replaced.unique_id = reply.second_key;
                user->addBagEquipItem(replaced);
                swapped = true;
            }
        }
        if (worn) {
            role->addEquipItem(*worn);
        }
        // A swap puts one piece into the bag for the one it takes out, so the bag is as full as before.
        if (swapped) {
            // usedBefore was read before either bag call, so this overrides whatever the removal
            // and the addition did to the count.
            user->bagUsed = usedBefore;
        }
    } else {
        // When taking a piece off, source_key is the key it has on the role, so its last three
        // digits give the slot to empty.
        const int slot = static_cast<int>(reply.source_key % kSlotDivisor);
        if (const package_equipment_t* piece = role->equipmentAt(slot)) {
            // `piece` points into the role's own data, so the copy has to be made before the
            // removal.
            package_equipment_t taken = *piece;
            role->removeEquipItem(slot);
            taken.unique_id = reply.new_key;
            user->addBagEquipItem(taken);
        }
    }
    // Sent for both directions once the role is found, even if no piece was moved.
    post(note::ATTRBITECHANGE_NOTE);
}

void OnlineManager::equipmentStrengthenToOnlineCbk(byte_array_t& reader) {
    cli_user_strengthen_equipment_out reply;
    if (!readReply(reader, reply, true)) {
        return;
    }
    // The bounty task advances by one per strengthening, and only when the reply was read
    // successfully, not when the request is sent.
    UserDataEx::shareInstance()->execWantedTask(kWantedStrengthen, 1);
    events().equipmentStrengthenToOnlineSucc(reply.silver_spent, reply.locked, reply.cooldown_seconds);
}

// Dresses the hero, while the change reply works on a role looked up by id. The piece comes whole
// in the reply and keeps its unique_id, so one key serves both to remove it from the bag and to
// put it on.
void OnlineManager::equipmentWearToOnlineCbk(byte_array_t& reader) {
    // The reply carries the piece as the wash reply does.
    cli_user_train_equipment_out reply;
    if (!readReply(reader, reply, false)) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    HeroData* hero = user->getHero();
    const item* row = GameData::getItem(reply.equipment.item_id);
    // The hero receives the piece and the config row tells its slot. Both are checked before the
    // bag is touched, so an early return leaves bag and hero as they were.
    if (!hero || !row) {
        return;
    }
    // The piece it replaces goes back to the bag, as the server keeps it.
    if (const package_equipment_t* replaced = hero->equipmentAt(row->item_type)) {
        // Has to happen before the hero gets the new piece, because `replaced` points at what the
        // hero wears in that slot now.
        user->addBagEquipItem(*replaced);
    }
    user->removeBagEquipItem(static_cast<int>(reply.equipment.unique_id));
    hero->addEquipItem(reply.equipment);
}
