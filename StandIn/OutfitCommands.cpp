// Putting on a piece of the bag by its item, as the operation tutorial asks for the piece it has just given: the
// first such piece goes into its slot, and the one worn there goes back to the bag.

#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Network/Protocol/Messages/EquipmentMessages.h"
#include "StandIn/GameCommands.h"
#include "StandIn/GameConnection.h"
#include "StandIn/Saves.h"

namespace outfit {

GameReply wear(GameRequest& request) {
    cli_user_wear_equipment_in in;
    if (!request.read(in)) {
        return refuse(code::kBadRequest);
    }
    Saves& saves = request.saves;
    const uint32_t roleId = request.connection.roleId;
    const std::optional<Roles::Role> role = saves.roles.load(roleId);
    const item* row = GameData::getItem(in.item_id);
    if (!role || !row || row->item_type <= 0) {
        return refuse(code::kBadData);
    }
    const bool ownProfession = row->profession == 0 || static_cast<uint32_t>(row->profession) == role->profession;
    if (!ownProfession || GameData::getLV(role->exp) < row->level) {
        return refuse(code::kBadRequest);
    }
    std::optional<Roles::Entry> piece;
    for (const Roles::Entry& entry : saves.roles.equipment(roleId)) {
        if (entry.itemId == in.item_id && entry.worn == 0) {
            piece = entry;
            break;
        }
    }
    if (!piece) {
        return refuse(code::kTooFew);
    }
    const auto slot = static_cast<uint32_t>(row->item_type);
    Database::Transaction transaction(saves.database);
    if (!saves.database.exec("UPDATE equipment SET worn = 0 WHERE role_id = ? AND worn = ?", {roleId, slot}) ||
        !saves.database.exec("UPDATE equipment SET worn = ? WHERE role_id = ? AND unique_id = ?",
                             {slot, roleId, piece->key}) ||
        !transaction.commit()) {
        return refuse(code::kBadData);
    }
    cli_user_train_equipment_out out;
    out.equipment.unique_id = piece->key;
    out.equipment.item_id = piece->itemId;
    out.equipment.level = piece->level;
    const auto attached = saves.roles.attached(roleId, piece->key);
    for (size_t i = 0; i < out.equipment.attached.size(); ++i) {
        out.equipment.attached[i] = {attached[i].first, attached[i].second};
    }
    return replyWith(out);
}

} // namespace outfit
