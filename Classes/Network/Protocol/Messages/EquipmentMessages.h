#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of equipment forging: wash, wear, change, strengthen, upgrade and inlay.

/// 513: wash a piece, or keep the washed attributes.
struct cli_user_train_equipment_in : Message<cli_user_train_equipment_in> {
    static constexpr uint32_t kSave = 0;
    static constexpr uint32_t kSilverWash = 1;
    static constexpr uint32_t kGoldWash = 2;

    uint32_t kind = kSave;
    uint32_t unique_id = 0;
    uint32_t item_id = 0;

    void fields(auto& wire) { wire(kind, unique_id, item_id); }
};

/// 513 and 523: the piece as it now is.
struct cli_user_train_equipment_out : Message<cli_user_train_equipment_out> {
    package_equipment_t equipment;

    void fields(auto& wire) { wire(equipment); }
};

/// 514: put a piece on a role, or take it off into the bag.
struct cli_user_change_equipment_in : Message<cli_user_change_equipment_in> {
    static constexpr uint32_t kTakeOff = 0;
    static constexpr uint32_t kPutOn = 1;

    uint32_t mode = kTakeOff;
    uint32_t role_id = 0;
    uint32_t unique_id = 0;
    uint32_t item_id = 0;

    void fields(auto& wire) { wire(mode, role_id, unique_id, item_id); }
};

struct cli_user_change_equipment_out : Message<cli_user_change_equipment_out> {
    /// Not 0 when a piece moved from the bag to the role.
    uint32_t wear = 0;
    uint32_t role_id = 0;
    uint32_t new_key = 0;
    uint32_t source_key = 0;
    /// The key that a replaced piece takes in the bag.
    uint32_t second_key = 0;
    /// Its last three digits name the slot of the replaced piece.
    uint32_t replaced_key = 0;

    void fields(auto& wire) { wire(wear, role_id, new_key, source_key, second_key, replaced_key); }
};

/// 515: strengthen a piece by one level.
struct cli_user_strengthen_equipment_in : Message<cli_user_strengthen_equipment_in> {
    uint32_t unique_id = 0;
    uint32_t item_id = 0;

    void fields(auto& wire) { wire(unique_id, item_id); }
};

struct cli_user_strengthen_equipment_out : Message<cli_user_strengthen_equipment_out> {
    uint32_t silver_spent = 0;
    uint32_t cooldown_seconds = 0;
    /// Not 0 while the cool-down blocks further strengthening.
    uint32_t locked = 0;

    void fields(auto& wire) { wire(silver_spent, cooldown_seconds, locked); }
};

/// 516: upgrade a piece; the gold comes first on the wire.
struct cli_user_upgrade_equipment_in : Message<cli_user_upgrade_equipment_in> {
    uint32_t gold = 0;
    uint32_t unique_id = 0;
    uint32_t item_id = 0;

    void fields(auto& wire) { wire(gold, unique_id, item_id); }
};

struct cli_user_upgrade_equipment_out : Message<cli_user_upgrade_equipment_out> {
    uint32_t gold_spent = 0;
    uint32_t unique_id = 0;
    uint32_t item_id = 0;
    uint32_t level = 0;

    void fields(auto& wire) { wire(gold_spent, unique_id, item_id, level); }
};

/// 517: inlay. No screen sends it.
struct cli_user_inlay_equipment_in : Message<cli_user_inlay_equipment_in> {
    uint32_t piece = 0;
    uint32_t stone = 0;

    void fields(auto& wire) { wire(piece, stone); }
};

struct cli_user_inlay_equipment_out : Message<cli_user_inlay_equipment_out> {
    uint32_t result = 0;

    void fields(auto& wire) { wire(result); }
};

/// 523: put on a piece of the bag by its item, sent by the operation tutorial, which knows only the item it gave;
/// the reply is a cli_user_train_equipment_out with the piece now worn.
struct cli_user_wear_equipment_in : Message<cli_user_wear_equipment_in> {
    uint32_t item_id = 0;

    void fields(auto& wire) { wire(item_id); }
};
