#pragma once

#include "Engine/Scene/Sprite.h"

struct one_round_battle_prize_t;

/// One finished round in the sweep panel's list: its title, the battle's gains and the clearance rewards, one line
/// each. Building it changes no player data.
class RaidInfo : public engine::Sprite {
public:
    static RaidInfo* create(const one_round_battle_prize_t& round);
    bool init(const one_round_battle_prize_t& round);
};
