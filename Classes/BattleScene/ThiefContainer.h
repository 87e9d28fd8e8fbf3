#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"

#include <vector>

struct AttackInfo_t;
class BattleUnitSprite;
class ThrowSprite;

/// The thieves on the battle map. Walks go over a copy of the list, as the monsters' do.
class ThiefContainer {
public:
    using Units = std::vector<engine::Retained<BattleUnitSprite>>;

    void init() { m_thieves.clear(); }
    /// Null is ignored.
    void addThief(BattleUnitSprite* thief);
    bool removeThief(BattleUnitSprite* unit);
    bool contains(const BattleUnitSprite* unit) const;
    /// Empties the list only.
    void clearAllThief() { m_thieves.clear(); }
    /// The attacker's swing against every thief, dead ones included; each hit counts in the combo.
    void underAttack(BattleUnitSprite* attacker, const AttackInfo_t* attack, int* combo, long* lastHitMs);
    /// As the monsters' test, for the thieves.
    engine::Rect underThrowAttack(ThrowSprite* projectile, bool all, bool& hit);
    /// Counts one hit at `nowMs`, as the monsters' combo does.
    static void SetComboInfo(int* combo, long* lastHitMs, long nowMs);
    /// Each thief's step and decision against the target.
    void runAIOnce(BattleUnitSprite* target);
    const Units& thieves() const { return m_thieves; }

private:
    Units m_thieves;
};
