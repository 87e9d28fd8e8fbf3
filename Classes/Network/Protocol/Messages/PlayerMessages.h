#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of another player's details: the hero, its worn equipment and its partners.

/// 640: another player's details.
struct cli_user_get_other_user_in : Message<cli_user_get_other_user_in> {
    uint32_t role_id = 0;

    void fields(auto& wire) { wire(role_id); }
};

struct cli_user_get_other_user_out : Message<cli_user_get_other_user_out> {
    static constexpr size_t kNameBytes = 32;

    uint32_t extra = 0;
    FixedText<kNameBytes> name;
    /// The profession, which also numbers the hero's pictures.
    uint32_t role_kind = 0;
    uint32_t extra_b = 0;
    uint32_t level = 0;
    uint32_t inner_force_exp = 0;
    uint32_t nerve_level = 0;
    std::array<uint32_t, 3> extra_c{};
    int32_t max_hp = 0;
    int32_t outer_attack = 0;
    int32_t outer_defence = 0;
    int32_t inner_attack = 0;
    int32_t inner_defence = 0;
    int32_t toughness = 0;
    /// Skill codes: skill id x 100 + level, 0 for none.
    uint32_t skill1 = 0;
    uint32_t skill2 = 0;
    uint32_t extra_d = 0;
    ListI32<package_equipment_t> equipment;
    ListI32<partner_info_t> partners;

    void fields(auto& wire) {
        wire(extra, name, role_kind, extra_b, level, inner_force_exp, nerve_level, extra_c, max_hp, outer_attack,
             outer_defence, inner_attack, inner_defence, toughness, skill1, skill2, extra_d, equipment, partners);
    }
};
