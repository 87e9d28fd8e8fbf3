#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <cstdint>

// Bodies of the bonus windows: the platform bonuses, the daily sign-in and the gift boxes bought in the mall.

/// 620: claim a platform bonus.
struct cli_user_get_platform_bonus_in : Message<cli_user_get_platform_bonus_in> {
    /// A `PlatformBonusType`.
    uint32_t kind = 0;
    uint32_t argument = 0;

    void fields(auto& wire) { wire(kind, argument); }
};

struct cli_user_get_platform_bonus_out : Message<cli_user_get_platform_bonus_out> {
    /// The one bonus kind that grants `rewards`; every other kind applies the exchange `exchange_id`.
    static constexpr uint32_t kListedRewardsKind = 1106;

    uint32_t kind = 0;
    uint32_t exchange_id = 0;
    uint32_t value = 0;
    ListI32<item_unit_t> rewards;

    void fields(auto& wire) { wire(kind, exchange_id, value, rewards); }
};

/// 621: the daily sign-in.
struct cli_user_login_sign_in : Message<cli_user_login_sign_in> {
    uint32_t value = 0;

    void fields(auto& wire) { wire(value); }
};

struct cli_user_login_sign_out : Message<cli_user_login_sign_out> {
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(gold_spent); }
};

/// 654: the gift boxes bought in the mall.
struct cli_user_gift_box_info_in : Message<cli_user_gift_box_info_in> {
    /// The bonus window asks for 1.
    uint32_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

struct cli_user_gift_box_info_out : Message<cli_user_gift_box_info_out> {
    uint32_t extra = 0;
    ListU32<gift_box_t> boxes;

    void fields(auto& wire) { wire(extra, boxes); }
};

/// 655: open a gift box.
struct cli_user_gift_box_get_in : Message<cli_user_gift_box_get_in> {
    /// The bonus window sends 1.
    uint32_t kind = 0;
    uint32_t box_id = 0;

    void fields(auto& wire) { wire(kind, box_id); }
};

struct cli_user_gift_box_get_out : Message<cli_user_gift_box_get_out> {
    uint32_t extra = 0;
    uint32_t extra_b = 0;
    uint32_t extra_c = 0;
    ListU32<item_unit_t> items;

    void fields(auto& wire) { wire(extra, extra_b, extra_c, items); }
};
