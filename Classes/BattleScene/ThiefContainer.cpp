/*
 * Keeps the list of thieves and hands each of them the hero's swings, projectiles and AI steps.
 * The walks go over a copy that retains its units, so a thief removed halfway stays valid, and
 * contains then skips it. Combo counting is left to MonsterContainer, so thieves and monsters
 * count by the same rules.
 */
#include "BattleScene/ThiefContainer.h"

#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/ObstacleCollision.h"
#include "BattleScene/ThrowSprite.h"
#include "Config/ThrowAttackConfig.h"

#include <algorithm>

void ThiefContainer::addThief(BattleUnitSprite* thief) {
    if (thief) {
        m_thieves.emplace_back(thief);
    }
}

bool ThiefContainer::removeThief(BattleUnitSprite* unit) {
    const auto found = std::find(m_thieves.begin(), m_thieves.end(), unit);
    if (!unit || found == m_thieves.end()) {
        return false;
    }
    m_thieves.erase(found);
    return true;
}

bool ThiefContainer::contains(const BattleUnitSprite* unit) const {
    return unit && std::find(m_thieves.begin(), m_thieves.end(), unit) != m_thieves.end();
}

void ThiefContainer::underAttack(BattleUnitSprite* attacker, const AttackInfo_t* attack, int* combo, long* lastHitMs) {
    if (!attacker) {
        return;
    }
    const Units walk = m_thieves;
    for (const engine::Retained<BattleUnitSprite>& thief : walk) {
        if (contains(thief) && attacker->attack(thief, attack)) {
            MonsterContainer::SetComboInfo(combo, lastHitMs);
        }
    }
}

void ThiefContainer::SetComboInfo(int* combo, long* lastHitMs, long nowMs) {
    MonsterContainer::SetComboInfo(combo, lastHitMs, nowMs);
}

engine::Rect ThiefContainer::underThrowAttack(ThrowSprite* projectile, bool all, bool& hit) {
    hit = false;
    if (!projectile) {
        return {};
    }
    // Holds the projectile for the whole walk, as it is still asked for its row and last step
    // after a hit has been handled.
    const engine::Retained<ThrowSprite> keep(projectile);
    const Units walk = m_thieves;
    for (const engine::Retained<BattleUnitSprite>& thief : walk) {
        const engine::Rect box = projectile->getAttackRect();
        const engine::Rect unit = thief->getUnitRect();
        // The order matters: underOjbectAttack deals the hit, so it comes last, after overlap,
        // life and membership are settled. Unlike a swing, a projectile passes over dead thieves.
        if (!ObstacleCollision::overlaps(box, unit) || thief->getHp() <= 0 || !contains(thief) ||
            !thief->underOjbectAttack(projectile)) {
            continue;
        }
        const ThrowAttackConfig_t* row = projectile->getThrowConf();
        if (row && row->judgeCollide == 1) {
            thief->setPushOffset(projectile->getLastStep());
        }
        hit = true;
        // A single-target projectile stops at the first thief in list order and returns the
        // overlap. With `all` set the walk goes on and the result is an empty rectangle even after
        // hits, so callers have to read `hit`.
        if (!all) {
            return ObstacleCollision::intersection(box, unit);
        }
    }
    return {};
}

void ThiefContainer::runAIOnce(BattleUnitSprite* target) {
    const Units walk = m_thieves;
    for (const engine::Retained<BattleUnitSprite>& thief : walk) {
        if (contains(thief)) {
            thief->update();
            thief->runAIOnce(target);
        }
    }
}
