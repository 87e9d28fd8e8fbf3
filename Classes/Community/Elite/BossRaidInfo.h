#pragma once

#include "Engine/Scene/Sprite.h"

struct auto_battle_t;

/// One battle of an elite sweep in the sweep panel's list: the boss, its drops while the bag has room, and its
/// clear reward. Its experience is the player's as soon as it is built.
class BossRaidInfo : public engine::Sprite {
public:
    /// `freeSlots` is the bag's room before the battle; each listed item takes one, and what is left is kept.
    static BossRaidInfo* create(const auto_battle_t& battle, int index, int freeSlots);
    bool init(const auto_battle_t& battle, int index, int freeSlots);

    int getBagLeft() const { return m_bagLeft; }
    void setBagLeft(int slots) { m_bagLeft = slots; }

private:
    int m_bagLeft = 0;
};
