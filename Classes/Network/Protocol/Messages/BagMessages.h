#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of the bag, item use, exchanges and the NPC shop.

/// 501: the whole bag.
struct cli_user_get_package_out : Message<cli_user_get_package_out> {
    uint32_t bag_used = 0;
    uint32_t bag_capacity = 0;
    ListI32<package_item_t> items;
    ListI32<package_item_t> cards;
    ListI32<package_item_t> materials;
    ListI32<package_equipment_t> equipment;

    void fields(auto& wire) { wire(bag_used, bag_capacity, items, cards, materials, equipment); }
};

/// 502: how many of each item the bag holds.
struct cli_user_get_item_list_count_in : Message<cli_user_get_item_list_count_in> {
    ListI32<uint32_t> item_ids;

    void fields(auto& wire) { wire(item_ids); }
};

struct cli_user_get_item_list_count_out : Message<cli_user_get_item_list_count_out> {
    /// Item id and count in the bag.
    ListI32<item_unit_t> items;

    void fields(auto& wire) { wire(items); }
};

/// 503: use an item from the bag.
struct cli_user_use_item_in : Message<cli_user_use_item_in> {
    uint32_t key = 0;
    uint32_t item_id = 0;

    void fields(auto& wire) { wire(key, item_id); }
};

struct cli_user_use_item_out : Message<cli_user_use_item_out> {
    /// The item used, which leaves the bag.
    uint32_t item_id = 0;
    /// A reward type in the item word grants that currency; anything else is a bag item.
    ListI32<package_item_t> results;

    void fields(auto& wire) { wire(item_id, results); }
};

/// 506: an exchange of the exchange table.
struct cli_user_swap_in : Message<cli_user_swap_in> {
    uint32_t exchange_id = 0;

    void fields(auto& wire) { wire(exchange_id); }
};

struct cli_user_swap_out : Message<cli_user_swap_out> {
    uint32_t exchange_id = 0;
    /// Granted by the same rule as the results of using an item.
    ListI32<package_item_t> gains;

    void fields(auto& wire) { wire(exchange_id, gains); }
};

/// 507: buy at the NPC shop.
struct cli_user_buy_item_in : Message<cli_user_buy_item_in> {
    uint32_t item_id = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(item_id, count); }
};

struct cli_user_buy_item_out : Message<cli_user_buy_item_out> {
    uint32_t silver_spent = 0;

    void fields(auto& wire) { wire(silver_spent); }
};

/// 508: one more bag slot.
struct cli_user_expand_package_in : Message<cli_user_expand_package_in> {
    static constexpr uint32_t kOneSlot = 1;

    uint32_t slots = kOneSlot;

    void fields(auto& wire) { wire(slots); }
};

struct cli_user_expand_package_out : Message<cli_user_expand_package_out> {
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(gold_spent); }
};

/// 510: sell from the bag.
struct cli_user_sell_item_in : Message<cli_user_sell_item_in> {
    /// The entry's bag key or the piece's unique id.
    uint32_t key = 0;
    uint32_t item_id = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(key, item_id, count); }
};

struct cli_user_sell_item_out : Message<cli_user_sell_item_out> {
    uint32_t key = 0;
    uint32_t item_id = 0;
    /// Removed from the bag.
    uint32_t count = 0;
    uint32_t silver_gained = 0;

    void fields(auto& wire) { wire(key, item_id, count, silver_gained); }
};

/// Bag contents of one kind that no command carries: equipment pieces when the kind is 4, other entries otherwise.
struct cli_user_adjust_package_out : Message<cli_user_adjust_package_out> {
    static constexpr uint32_t kEquipmentKind = 4;

    uint32_t kind = 0;
    ListI32<package_equipment_t> equipment;
    ListI32<package_item_t> items;

    void fields(auto& wire) {
        wire(kind);
        if (kind == kEquipmentKind) {
            wire(equipment);
        } else {
            wire(items);
        }
    }
};
