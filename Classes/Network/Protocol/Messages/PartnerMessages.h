#pragma once

#include "Network/Protocol/Message.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <cstdint>

// Bodies of the partners: recruiting and cards, inheritance, upgrades, battle seats, partner skills, travels,
// experience pills and recall.

/// The recruiting tiers, 1 to 3, each with one entry in the arrays of the recruit information.
inline constexpr size_t kRecruitTiers = 3;

/// 554: free recruits and cool-downs of the recruiting tiers.
struct cli_user_take_partner_info_out : Message<cli_user_take_partner_info_out> {
    std::array<uint32_t, kRecruitTiers> free_recruits_left{};
    std::array<uint32_t, kRecruitTiers> cooldown_seconds{};
    std::array<uint32_t, kRecruitTiers> extra{};

    void fields(auto& wire) { wire(free_recruits_left, cooldown_seconds, extra); }
};

/// 555: recruit a partner card.
struct cli_user_take_partner_card_in : Message<cli_user_take_partner_card_in> {
    uint32_t tier = 0;
    /// 0 for a free recruit.
    uint32_t gold = 0;

    void fields(auto& wire) { wire(tier, gold); }
};

struct cli_user_take_partner_card_out : Message<cli_user_take_partner_card_out> {
    uint32_t card_item_id = 0;
    /// 0 when the card went into the bag.
    uint32_t bring_flag = 0;
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(card_item_id, bring_flag, gold_spent); }
};

/// 556: use a partner card.
struct cli_user_use_partner_card_in : Message<cli_user_use_partner_card_in> {
    uint32_t card_item_id = 0;
    uint32_t value = 0;

    void fields(auto& wire) { wire(card_item_id, value); }
};

/// 557: exchange cards for a partner card.
struct cli_user_swap_partner_card_in : Message<cli_user_swap_partner_card_in> {
    uint32_t card_item_id = 0;
    /// The cards given for it.
    ListI32<item_unit_t> cards;

    void fields(auto& wire) { wire(card_item_id, cards); }
};

struct cli_user_swap_partner_card_out : Message<cli_user_swap_partner_card_out> {
    uint32_t card_item_id = 0;
    std::array<uint32_t, 4> extra{};

    void fields(auto& wire) { wire(card_item_id, extra); }
};

/// 558: pass one partner's growth on to another.
struct cli_user_inherit_partner_in : Message<cli_user_inherit_partner_in> {
    uint32_t source_role_id = 0;
    uint32_t target_role_id = 0;
    /// 0 or 100.
    uint32_t gold = 0;

    void fields(auto& wire) { wire(source_role_id, target_role_id, gold); }
};

struct cli_user_inherit_partner_out : Message<cli_user_inherit_partner_out> {
    uint32_t extra = 0;
    uint32_t extra_b = 0;
    uint32_t gold_spent = 0;
    uint32_t exp_gained = 0;
    int32_t hp = 0;
    int32_t outer_attack = 0;
    int32_t outer_defence = 0;
    int32_t inner_attack = 0;
    int32_t inner_defence = 0;
    int32_t force = 0;
    uint32_t aptitude_gained = 0;

    void fields(auto& wire) {
        wire(extra, extra_b, gold_spent, exp_gained, hp, outer_attack, outer_defence, inner_attack, inner_defence,
             force, aptitude_gained);
    }
};

/// 559: upgrade a partner.
struct cli_user_partner_upgrade_in : Message<cli_user_partner_upgrade_in> {
    uint32_t partner_id = 0;
    uint32_t gold = 0;
    /// 1 when an all-purpose card stands in for the missing ones.
    uint32_t use_all_purpose_card = 0;

    void fields(auto& wire) { wire(partner_id, gold, use_all_purpose_card); }
};

struct cli_user_partner_upgrade_out : Message<cli_user_partner_upgrade_out> {
    uint32_t success = 0;
    uint32_t gold_spent = 0;
    uint32_t card_item_used = 0;

    void fields(auto& wire) { wire(success, gold_spent, card_item_used); }
};

/// 569: exchange the partners of two battle seats; the reply names the same two seats.
struct cli_user_swap_partner_seat_in : Message<cli_user_swap_partner_seat_in> {
    uint32_t seat_a = 0;
    uint32_t seat_b = 0;

    void fields(auto& wire) { wire(seat_a, seat_b); }
};

/// 571: a list of partners.
struct cli_user_get_partner_list_in : Message<cli_user_get_partner_list_in> {
    /// 2 the reserve partners, 3 the exiled ones.
    uint32_t kind = 0;

    void fields(auto& wire) { wire(kind); }
};

struct cli_user_get_partner_list_out : Message<cli_user_get_partner_list_out> {
    ListI32<partner_info_t> partners;

    void fields(auto& wire) { wire(partners); }
};

/// 572: put a partner into a battle seat.
struct cli_user_onplay_partner_in : Message<cli_user_onplay_partner_in> {
    uint32_t role_id = 0;
    uint32_t seat = 0;

    void fields(auto& wire) { wire(role_id, seat); }
};

struct cli_user_onplay_partner_out : Message<cli_user_onplay_partner_out> {
    uint32_t role_id = 0;
    uint32_t seat = 0;
    uint32_t extra = 0;

    void fields(auto& wire) { wire(role_id, seat, extra); }
};

/// 573: the partner skills.
struct cli_user_get_partner_skills_out : Message<cli_user_get_partner_skills_out> {
    ListI32<partner_skill_t> skills;

    void fields(auto& wire) { wire(skills); }
};

/// 574: equip or take off a partner skill.
struct cli_user_change_partner_skill_in : Message<cli_user_change_partner_skill_in> {
    /// 1 equips the skill.
    uint32_t mode = 0;
    uint32_t role_id = 0;
    uint32_t skill_instance_id = 0;
    uint32_t skill_conf_id = 0;

    void fields(auto& wire) { wire(mode, role_id, skill_instance_id, skill_conf_id); }
};

/// 575: feed partner skills to another.
struct cli_user_upgrade_partner_skill_in : Message<cli_user_upgrade_partner_skill_in> {
    uint32_t skill_instance_id = 0;
    uint32_t skill_conf_id = 0;
    /// The instances of the skills fed to it.
    ListI32<uint32_t> fodder_ids;

    void fields(auto& wire) { wire(skill_instance_id, skill_conf_id, fodder_ids); }
};

struct cli_user_upgrade_partner_skill_out : Message<cli_user_upgrade_partner_skill_out> {
    partner_skill_t skill;

    void fields(auto& wire) { wire(skill); }
};

/// 576: send a partner travelling.
struct cli_user_travel_partner_in : Message<cli_user_travel_partner_in> {
    uint32_t partner_id = 0;
    /// 0 for silver, 1 to 3 the gold tiers.
    uint32_t option = 0;
    uint32_t batch = 0;

    void fields(auto& wire) { wire(partner_id, option, batch); }
};

/// The travel's outcome, handed to the travel screen unread.
struct cli_user_travel_partner_out : Message<cli_user_travel_partner_out> {
    std::array<uint32_t, 4> results{};

    void fields(auto& wire) { wire(results); }
};

/// 577: feed experience pills to a partner. The request operation takes role, count and item; the
/// server wants the item before the count.
struct cli_user_partner_eat_exp_in : Message<cli_user_partner_eat_exp_in> {
    uint32_t role_id = 0;
    uint32_t item_id = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(role_id, item_id, count); }
};

struct cli_user_partner_eat_exp_out : Message<cli_user_partner_eat_exp_out> {
    uint32_t role_id = 0;
    uint32_t exp_gained = 0;

    void fields(auto& wire) { wire(role_id, exp_gained); }
};

/// 578: recall an exiled partner or dismiss one.
struct cli_user_recall_partner_in : Message<cli_user_recall_partner_in> {
    uint32_t role_id = 0;
    /// 0 dismisses the partner, 1 recalls an exiled one.
    uint32_t mode = 0;

    void fields(auto& wire) { wire(role_id, mode); }
};

/// The whole partner record follows even when the partner was dismissed.
struct cli_user_recall_partner_out : Message<cli_user_recall_partner_out> {
    /// Non-zero: recalled; 0: dismissed.
    uint32_t status = 0;
    partner_info_t partner;

    void fields(auto& wire) { wire(status, partner); }
};

/// Recruiting a partner for money; no command of the game carries it.
struct cli_user_enlist_partner_out : Message<cli_user_enlist_partner_out> {
    uint32_t partner_id = 0;
    uint32_t silver_spent = 0;
    uint32_t gold_spent = 0;

    void fields(auto& wire) { wire(partner_id, silver_spent, gold_spent); }
};
