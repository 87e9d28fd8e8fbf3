#pragma once

#include "BattleScene/BattleTypes.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"

#include <array>
#include <cstdint>
#include <vector>

struct AttackInfo_t;
class BattleUnitSprite;
class ThrowSprite;

/// Every living monster of the battle world sorted by kind (trash, normal, follower, boss and the enemy hero), with
/// the count of those born per kind; it hands hits, deaths and knock-backs to all of them in a fixed kind order.
///
/// Walks go over a copy of the lists and skip a monster that left on the way, so removing during a walk neither
/// skips the next monster nor touches the removed one. A walk looks a monster up in the lists only once something
/// has been removed since it began: most walks remove nothing, and looking up every monster of a crowd made each
/// walk grow with the square of the crowd.
class MonsterContainer {
public:
    using Units = std::vector<engine::Retained<BattleUnitSprite>>;

    /// Every walk over all kinds takes them in this order.
    static constexpr std::array<int, 5> kKindOrder{kUnitBoss, kUnitEnemyHero, kUnitTrash, kUnitNormal, kUnitFollower};
    /// Two hits further apart than this start a new combo.
    static constexpr long kComboMs = 2000;

    bool init();

    /// Null is ignored; a kind outside the five leaves everything as it was.
    void addMonster(BattleUnitSprite* unit);
    /// False when the unit is not in its kind's list.
    bool removeMonster(BattleUnitSprite* unit);
    bool contains(const BattleUnitSprite* unit) const;

    /// The i-th living monster counting through the kinds in order; null past the end.
    BattleUnitSprite* getMonsterByIndex(size_t index) const;
    /// Every living monster in kind order, held for the length of a walk that may remove some of them.
    Units all() const;
    int getMonsterCountByType(int kind) const;
    /// Null for a kind outside the five.
    const Units* getMonsterVecByType(int kind) const;
    /// Born minus alive: a monster removed without dying counts as killed too.
    int getBornMonsterSum(int kind) const;
    int getKillMonsterSum(int kind) const;
    /// The living trash and normal monsters.
    int getMissionMonster() const;
    int getContainerSize() const;

    /// The attacker's swing against every living monster; each hit counts in the combo.
    void underAttack(BattleUnitSprite* attacker, const AttackInfo_t* attack, int* combo, long* lastHitMs);
    /// Counts one hit at the battle's time.
    static void SetComboInfo(int* combo, long* lastHitMs);
    /// Counts one hit at `nowMs`: the count starts again after a gap of more than 2000 ms.
    static void SetComboInfo(int* combo, long* lastHitMs, long nowMs);
    /// The projectile against the monsters; with `all` false the first hit ends the test and its common rectangle
    /// is the answer, otherwise every monster is tested and the answer is empty, as it is without a hit.
    engine::Rect underThrowAttack(ThrowSprite* projectile, bool all, bool& hit);

    /// The stage is won: every monster falls dead.
    void setMonsterDeath();
    /// A partner arrives: every monster that can be is knocked down.
    void setMonsterBehitFly();
    /// No follower comes back any more.
    void setFollowMonsterRelife(bool unused);
    void clearMonster(int kind);
    void clearAllMonster();
    void setAttacRectShow(bool show);
    void attack(BattleUnitSprite* attacker, BattleUnitSprite* target, const AttackInfo_t* attack);
    /// The physics and the thinking of every monster against one target.
    void runAIOnce(BattleUnitSprite* target);

private:
    /// Whether a monster of a walk that began when `removals` removals had been made is still in its list.
    bool stillIn(const BattleUnitSprite* unit, uint32_t removals) const;
    Units* listOf(int kind);
    const Units* listOf(int kind) const;
    /// The slot of a kind's born counter, or -1.
    static int slotOf(int kind);

    std::array<Units, 5> m_lists;
    std::array<uint16_t, 5> m_born{};
    uint16_t m_bornTotal = 0;
    /// Removals made so far, for the walks.
    uint32_t m_removals = 0;
};
