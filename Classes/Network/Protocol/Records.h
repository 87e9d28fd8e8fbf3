#pragma once

#include "Network/Protocol/Message.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The element records of the protocol's bodies: list elements and fixed blocks, each declared once in wire order.
// The player's state keeps several of them as read.

/// A reward or item pair, the element of most reward lists.
struct item_unit_t {
    /// An item id (10000 and above), or in reward lists a reward type (0 to 7).
    uint32_t item_id = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(item_id, count); }
    bool operator==(const item_unit_t&) const = default;
};

/// One bag entry; also the element of the item-use and exchange reward lists.
struct package_item_t {
    /// The entry's bag key, unique within the bag.
    uint32_t key = 0;
    /// An item id whose ten-thousands digit names its bag class; in reward lists a reward type 0 to 7 instead.
    uint32_t item_id = 0;
    uint32_t count = 0;

    void fields(auto& wire) { wire(key, item_id, count); }
    bool operator==(const package_item_t&) const = default;
};

/// One washed attribute of an equipment piece.
struct equipment_attach_attr_t {
    /// An equipment attribute kind; 0 is none and ends the piece's list.
    uint32_t type = 0;
    uint32_t value = 0;

    void fields(auto& wire) { wire(type, value); }
    bool operator==(const equipment_attach_attr_t&) const = default;
};

/// One equipment piece, in the bag or worn.
struct package_equipment_t {
    static constexpr size_t kAttachedSlots = 4;

    /// The piece's unique id, which is also its bag key; 0 marks an empty worn slot.
    uint32_t unique_id = 0;
    uint32_t item_id = 0;
    /// Strengthen level.
    uint32_t level = 0;
    // Two words the server keeps with the piece; the client carries them and never reads them.
    uint32_t spare_a = 0;
    uint32_t spare_b = 0;
    std::array<equipment_attach_attr_t, kAttachedSlots> attached{};

    void fields(auto& wire) { wire(unique_id, item_id, level, spare_a, spare_b, attached); }
    bool operator==(const package_equipment_t&) const = default;

    /// The washed attributes that count: those before the first of kind 0.
    std::vector<equipment_attach_attr_t> attachedAttributes() const;
    /// The value of the first washed attribute of `type`, or 0.
    uint32_t attachedValue(uint32_t type) const;
};

/// The equipped skill of a partner; also one entry of the partner-skill list.
struct partner_skill_t {
    uint32_t instance_id = 0;
    /// The skill's configuration id.
    uint32_t skill_id = 0;
    uint32_t exp = 0;
    /// The role id of the partner that wears it.
    uint32_t owner_id = 0;

    void fields(auto& wire) { wire(instance_id, skill_id, exp, owner_id); }
    bool operator==(const partner_skill_t&) const = default;
};

/// One partner, in battle or in reserve. 484 bytes on the wire.
struct partner_info_t {
    static constexpr size_t kEquipmentSlots = 8;
    static constexpr uint32_t kReserve = 0;
    static constexpr uint32_t kFirstBattlePosition = 1;
    static constexpr uint32_t kLastBattlePosition = 6;

    /// The partner's configuration id.
    uint32_t partner_id = 0;
    uint64_t exp = 0;
    uint32_t level = 0;
    uint32_t inherit_flags = 0;
    uint32_t aptitude = 0;
    /// Battle position 1 to 6, or 0 in reserve.
    uint32_t position = kReserve;
    partner_skill_t skill;
    /// Worn pieces of slots 1 to 8 in order.
    std::array<package_equipment_t, kEquipmentSlots> equipment{};
    int32_t hp = 0;
    int32_t outer_attack = 0;
    int32_t outer_defence = 0;
    int32_t inner_attack = 0;
    int32_t inner_defence = 0;
    int32_t force = 0;

    void fields(auto& wire) {
        wire(partner_id, exp, level, inherit_flags, aptitude, position, skill, equipment, hp, outer_attack,
             outer_defence, inner_attack, inner_defence, force);
    }
    bool operator==(const partner_info_t&) const = default;

    bool inBattle() const { return position >= kFirstBattlePosition && position <= kLastBattlePosition; }
};

/// One main or branch task.
struct task_info_t {
    uint32_t task_id = 0;
    uint8_t first_state = 0;
    /// 1 accepted, 2 available.
    uint8_t accept_state = 0;
    uint8_t progress = 0;
    uint8_t goal = 0;

    void fields(auto& wire) { wire(task_id, first_state, accept_state, progress, goal); }
    bool operator==(const task_info_t&) const = default;
};

/// One wanted (bounty) task.
struct award_task_info_t {
    uint16_t task_id = 0;
    uint16_t progress = 0;
    uint16_t goal = 0;
    /// 0 to 5; the rewards are multiplied by it.
    uint8_t stars = 0;
    /// 0 offered, 1 accepted, 2 claimed.
    uint8_t state = 0;

    void fields(auto& wire) { wire(task_id, progress, goal, stars, state); }
    bool operator==(const award_task_info_t&) const = default;
};

/// An entry of the login reply that the client does not use.
struct item_used_t {
    uint32_t id = 0;
    uint32_t value = 0;

    void fields(auto& wire) { wire(id, value); }
    bool operator==(const item_used_t&) const = default;
};

/// One learned skill of the hero.
struct user_skill_t {
    uint32_t skill_id = 0;
    uint32_t level = 0;
    // Kept with the skill and never read.
    uint32_t extra = 0;

    void fields(auto& wire) { wire(skill_id, level, extra); }
    bool operator==(const user_skill_t&) const = default;
};

/// One stage the player has fought.
struct user_mission_t {
    uint32_t stage_id = 0;
    uint32_t stars = 0;
    uint32_t fought = 0;

    void fields(auto& wire) { wire(stage_id, stars, fought); }
    bool operator==(const user_mission_t&) const = default;
};

/// One elite-boss stage the player has fought.
struct user_boss_mission_t {
    uint32_t stage_id = 0;
    uint32_t stars = 0;
    uint32_t fought = 0;

    void fields(auto& wire) { wire(stage_id, stars, fought); }
    bool operator==(const user_boss_mission_t&) const = default;
};

/// One farm plot.
struct villa_land_info_t {
    uint32_t plot_id = 0;
    /// 0 when nothing grows.
    uint32_t plant_id = 0;
    uint32_t seconds_left = 0;

    void fields(auto& wire) { wire(plot_id, plant_id, seconds_left); }
    bool operator==(const villa_land_info_t&) const = default;
};

/// One good of the secret shop.
struct sell_item_t {
    uint32_t item_id = 0;
    uint32_t count = 0;
    /// Silver, for the whole entry.
    uint32_t price = 0;
    /// Not 0 once bought.
    uint32_t sold = 0;

    void fields(auto& wire) { wire(item_id, count, price, sold); }
    bool operator==(const sell_item_t&) const = default;
};

/// One row of a ranking.
struct rank_info_t {
    /// 1 is first.
    uint32_t rank = 0;
    uint32_t user_id = 0;
    /// 0 none, 1 to 3 the three professions.
    uint32_t profession = 0;
    FixedText<32> name;
    uint32_t extra = 0;
    /// Level, battle power or the weekly recharge, by ranking type.
    uint32_t value = 0;

    void fields(auto& wire) { wire(rank, user_id, profession, name, extra, value); }
    bool operator==(const rank_info_t&) const = default;
};

/// One row of the arena's ranking; a row whose user id is 0 is empty.
struct user_arena_rank_info_t {
    uint32_t rank = 0;
    uint32_t user_id = 0;
    /// Chooses the head icon and the role picture.
    uint32_t role_type = 0;
    FixedText<32> nick;
    uint32_t level = 0;
    uint32_t fight_power = 0;

    void fields(auto& wire) { wire(rank, user_id, role_type, nick, level, fight_power); }
    bool operator==(const user_arena_rank_info_t&) const = default;
};

/// One arena battle report.
struct user_arena_file_info_t {
    /// Not 0 when the player was the challenger.
    uint32_t attacker = 0;
    uint32_t extra = 0;
    /// The other player.
    FixedText<32> nick;
    /// 0 today, 1 yesterday, 2 the day before, more: three days ago or longer.
    uint32_t day = 0;
    /// Not 0 when the player won.
    uint32_t win = 0;
    /// The player's rank after the battle.
    uint32_t rank = 0;

    void fields(auto& wire) { wire(attacker, extra, nick, day, win, rank); }
    bool operator==(const user_arena_file_info_t&) const = default;
};

/// Another player in the town.
struct user_pos_info_t {
    /// The player's role id.
    uint32_t user_id = 0;
    /// The player's figure; 0 marks an entry to skip.
    uint32_t unit_id = 0;
    uint32_t extra = 0;
    uint32_t vip_level = 0;
    FixedText<32> nick;
    float x = 0;
    float y = 0;

    void fields(auto& wire) { wire(user_id, unit_id, extra, vip_level, nick, x, y); }
    bool operator==(const user_pos_info_t&) const = default;
};

/// A monster killed in battle, with how many.
struct kill_monster_info_t {
    uint16_t monster_id = 0;
    uint16_t count = 0;

    void fields(auto& wire) { wire(monster_id, count); }
    bool operator==(const kill_monster_info_t&) const = default;
};

/// One round of an automatic boss or tower battle.
struct auto_battle_t {
    /// The stage of the round.
    uint32_t stage_id = 0;
    std::vector<item_unit_t> clear_rewards;
    std::vector<item_unit_t> drops;

    void fields(auto& wire) {
        // Both counts come first, then the stage, then both lists.
        uint32_t clearCount = countOf(clear_rewards);
        uint32_t dropCount = countOf(drops);
        wire(clearCount, dropCount, stage_id, elementsOf(clear_rewards, clearCount), elementsOf(drops, dropCount));
    }
    bool operator==(const auto_battle_t&) const = default;
};

/// One round of an automatic mission battle.
struct one_round_battle_prize_t {
    uint32_t round = 0;
    ListI32<item_unit_t> clear_rewards;
    ListI32<item_unit_t> battle_gains;

    void fields(auto& wire) { wire(round, clear_rewards, battle_gains); }
    bool operator==(const one_round_battle_prize_t&) const = default;
};

/// One gift box bought in the mall.
struct gift_box_t {
    uint32_t box_id = 0;
    uint32_t extra = 0;
    /// Unix seconds.
    uint32_t purchase_time = 0;
    FixedText<20> title;
    FixedText<40> description;
    ListU32<item_unit_t> contents;

    void fields(auto& wire) { wire(box_id, extra, purchase_time, title, description, contents); }
    bool operator==(const gift_box_t&) const = default;
};

/// One good of the mall.
struct shop_item_info_t {
    /// Sent back in the purchase request.
    uint32_t good_id = 0;
    FixedText<24> name;
    FixedText<40> description;
    /// 1 new, 2 hot, anything else none.
    uint32_t badge = 0;
    /// Gold.
    uint32_t sale_price = 0;
    /// Gold; when not 0 it is the price in force.
    uint32_t current_price = 0;
    /// Gold; 0 none; in force without a current price from `vip_level` on.
    uint32_t vip_price = 0;
    uint32_t vip_level = 0;
    /// 0 no limit, -1 already bought, n > 0 units still allowed.
    int32_t remaining_limit = 0;
    /// 0 for an offer without end.
    uint32_t seconds_left = 0;
    /// What one unit of the good holds.
    ListU32<item_unit_t> contents;

    void fields(auto& wire) {
        wire(good_id, name, description, badge, sale_price, current_price, vip_price, vip_level, remaining_limit,
             seconds_left, contents);
    }
    bool operator==(const shop_item_info_t&) const = default;
};

/// A message that a friend left while the player was away.
struct offline_msg_t {
    uint32_t time = 0;
    FixedText<255> text;

    void fields(auto& wire) { wire(time, text); }
    bool operator==(const offline_msg_t&) const = default;
};

/// One friend.
struct friend_info_t {
    uint32_t status = 0;
    uint32_t user_id = 0;
    uint32_t role_type = 0;
    FixedText<32> name;
    uint32_t level = 0;
    uint32_t last_word = 0;
    ListU32<offline_msg_t> offline_messages;

    void fields(auto& wire) { wire(status, user_id, role_type, name, level, last_word, offline_messages); }
    bool operator==(const friend_info_t&) const = default;
};

/// One mail, with its attachments.
struct mail_info_t : Message<mail_info_t> {
    static constexpr uint32_t kUnread = 0;
    static constexpr uint32_t kRead = 1;

    uint32_t mail_id = 0;
    uint32_t extra = 0;
    /// Unix seconds.
    uint32_t send_time = 0;
    uint32_t state = kUnread;
    CountedText<32> sender;
    CountedText<100> title;
    CountedText<255> content;
    ListU32<item_unit_t> attachments;

    void fields(auto& wire) { wire(mail_id, extra, send_time, state, sender, title, content, attachments); }
};

/// A chat message as the chat histories keep it; it is never on the wire in this form.
struct messageBody {
    int32_t sender_id = 0;
    int32_t time = 0;
    std::string sender_name;
    int32_t sender_level = 0;
    int32_t sender_unit_id = 0;
    int32_t sender_vip_level = 0;
    int32_t channel_id = 0;
    int32_t target_id = 0;
    std::string text;

    bool operator==(const messageBody&) const = default;
};
