/*
 * Keeps the battle's units in one list per kind and runs hits, mass effects and AI steps over
 * them. Loops that may disturb the lists walk the copy made by all(), whose retained pointers keep
 * the units alive. Removing or clearing units raises m_removals, and stillIn compares that with
 * the value noted at the start of a loop to skip units that have left. Kills are not counted
 * anywhere but derived from the births and the units still listed.
 */
#include "BattleScene/MonsterContainer.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/BattleWorld.h"
#include "BattleScene/MonsterSprite.h"
#include "BattleScene/ObstacleCollision.h"
#include "BattleScene/ThrowSprite.h"
#include "Config/ThrowAttackConfig.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace {

/// The reaction index of a fall that ends a life.
constexpr int kFallIndex = 3;
constexpr double kMsPerSecond = 1000.0;

} // namespace

int MonsterContainer::slotOf(int kind) {
    // The position in kKindOrder is also the index into m_lists and m_born, so the three must
    // agree in size and order. An unknown kind gives -1.
    const auto* found = std::find(kKindOrder.begin(), kKindOrder.end(), kind);
    return found == kKindOrder.end() ? -1 : static_cast<int>(found - kKindOrder.begin());
}

MonsterContainer::Units* MonsterContainer::listOf(int kind) {
    const int slot = slotOf(kind);
    return slot < 0 ? nullptr : &m_lists[static_cast<size_t>(slot)];
}

const MonsterContainer::Units* MonsterContainer::listOf(int kind) const {
    const int slot = slotOf(kind);
    return slot < 0 ? nullptr : &m_lists[static_cast<size_t>(slot)];
}

bool MonsterContainer::init() {
    m_born.fill(0);
    m_bornTotal = 0;
    return true;
}

void MonsterContainer::addMonster(BattleUnitSprite* unit) {
    if (!unit) {
        return;
    }
    const int slot = slotOf(unit->getKind());
    if (slot < 0) {
        engine::log("!!!MonsterContainer::addMonster() error monster type!");
        return;
    }
    // There is no test for duplicates: a unit must be added once, or it is counted and stepped
    // twice.
    ++m_bornTotal;
    ++m_born[static_cast<size_t>(slot)];
    m_lists[static_cast<size_t>(slot)].emplace_back(unit);
}

bool MonsterContainer::removeMonster(BattleUnitSprite* unit) {
    if (!unit) {
        return false;
    }
    Units* list = listOf(unit->getKind());
    if (!list) {
        engine::log("!!!MonsterContainer::removeMonster() error monster type!");
        return false;
    }
    const auto found = std::find(list->begin(), list->end(), unit);
    if (found == list->end()) {
        return false;
    }
    // Erasing may drop the last reference, so a caller that still needs the unit must hold its
    // own. The birth count stays, which turns the removal into a kill in getKillMonsterSum.
    list->erase(found);
    ++m_removals;
    return true;
}

bool MonsterContainer::contains(const BattleUnitSprite* unit) const {
    if (!unit) {
        return false;
    }
    const Units* list = listOf(unit->getKind());
    return list && std::find(list->begin(), list->end(), unit) != list->end();
}

bool MonsterContainer::stillIn(const BattleUnitSprite* unit, uint32_t removals) const {
    // An unchanged count proves that nobody has left since the loop began, which saves the search
    // through the list in the usual case.
    return removals == m_removals || contains(unit);
}

BattleUnitSprite* MonsterContainer::getMonsterByIndex(size_t index) const {
    for (const Units& list : m_lists) {
        // The index runs through the lists as if they were one. With sizes 2 and 3, index 4
        // becomes 2 in the second list, its last unit; an index past the end gives null.
        if (index < list.size()) {
            return list[index];
        }
        index -= list.size();
    }
    return nullptr;
}

MonsterContainer::Units MonsterContainer::all() const {
    Units all;
    for (const Units& list : m_lists) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

int MonsterContainer::getMonsterCountByType(int kind) const {
    const Units* list = listOf(kind);
    if (!list) {
        engine::log("!!!MonsterContainer::getMonsterCountByType() error monster type!");
        return 0;
    }
    return static_cast<int>(list->size());
}

const MonsterContainer::Units* MonsterContainer::getMonsterVecByType(int kind) const {
    const Units* list = listOf(kind);
    if (!list) {
        engine::log("!!!MonsterContainer::getMonsterVecFromType(monsterType) error monster type!");
    }
    return list;
}

int MonsterContainer::getBornMonsterSum(int kind) const {
    const int slot = slotOf(kind);
    return slot < 0 ? 0 : m_born[static_cast<size_t>(slot)];
}

int MonsterContainer::getKillMonsterSum(int kind) const {
    const Units* list = listOf(kind);
    // 5 born and 2 still listed make 3 kills. Units taken out by clearMonster count as well.
    return list ? getBornMonsterSum(kind) - static_cast<int>(list->size()) : 0;
}

int MonsterContainer::getMissionMonster() const {
    return getMonsterCountByType(kUnitTrash) + getMonsterCountByType(kUnitNormal);
}

int MonsterContainer::getContainerSize() const {
    int size = 0;
    for (const Units& list : m_lists) {
        size += static_cast<int>(list.size());
    }
    return size;
}

void MonsterContainer::underAttack(BattleUnitSprite* attacker, const AttackInfo_t* attack, int* combo,
                                   long* lastHitMs) {
    if (!attacker) {
        return;
    }
    const uint32_t removals = m_removals;
    for (const engine::Retained<BattleUnitSprite>& monster : all()) {
        // The dead and the departed are skipped before the attack is tried. Each unit hit adds one
        // to the combo, so a swing that lands on three adds 3.
        if (monster->getHp() > 0 && stillIn(monster, removals) && attacker->attack(monster, attack)) {
            SetComboInfo(combo, lastHitMs);
        }
    }
}

void MonsterContainer::SetComboInfo(int* combo, long* lastHitMs) {
    const BattleWorld* world = BattleWorld::current();
    // Uses the battle's game time in milliseconds, or 0 when there is no world.
    SetComboInfo(combo, lastHitMs, world ? static_cast<long>(world->getGameTime() * kMsPerSecond) : 0);
}

void MonsterContainer::SetComboInfo(int* combo, long* lastHitMs, long nowMs) {
    if (!combo || !lastHitMs) {
        return;
    }
    // A gap of exactly kComboMs still continues the combo. After a longer one the count is cleared
    // before the increment, so the late hit counts as 1.
    if (nowMs - *lastHitMs > kComboMs) {
        *combo = 0;
    }
    *lastHitMs = nowMs;
    ++*combo;
}

// Tells of a hit through the flag, not the rectangle: with everyone set the result is empty even
// after hits. Otherwise the search stops at the first unit hit and returns where the boxes
// overlapped.
engine::Rect MonsterContainer::underThrowAttack(ThrowSprite* projectile, bool everyone, bool& hit) {
    hit = false;
    if (!projectile) {
        return {};
    }
    // The projectile may explode and leave the world on a hit; it stays alive to the end of the test.
    const engine::Retained<ThrowSprite> keep(projectile);
    const uint32_t removals = m_removals;
    for (const engine::Retained<BattleUnitSprite>& monster : all()) {
        // Both boxes are read before the hit is applied, so the returned overlap is the one at
        // contact, even if the hit changes the projectile or the unit. They are read anew for each
        // unit for the same reason.
        const engine::Rect box = projectile->getAttackRect();
        const engine::Rect unit = monster->getUnitRect();
        if (!ObstacleCollision::overlaps(box, unit) || monster->getHp() <= 0 || !stillIn(monster, removals) ||
            !monster->underOjbectAttack(projectile)) {
            continue;
        }
        const ThrowAttackConfig_t* row = projectile->getThrowConf();
        if (row && row->judgeCollide == 1) {
            // Rows with judgeCollide 1 pass the projectile's last step on to the unit as a push.
            monster->setPushOffset(projectile->getLastStep());
        }
        hit = true;
        if (!everyone) {
            return ObstacleCollision::intersection(box, unit);
        }
    }
    return {};
}

void MonsterContainer::setMonsterDeath() {
    for (const engine::Retained<BattleUnitSprite>& monster : all()) {
        // Standby is forced first, so the knock-down starts from the same action whatever the unit
        // was doing. The hit index and HP are set before the change, so they are in place when the
        // fall begins.
        monster->forceAction(kRoleActionStandby);
        monster->setHitIndex(kFallIndex);
        monster->setHp(0);
        monster->changeAction(kRoleActionKnockDown);
    }
}

void MonsterContainer::setMonsterBehitFly() {
    for (const engine::Retained<BattleUnitSprite>& monster : all()) {
        // Unlike setMonsterDeath, this keeps the HP and leaves alone units whose current action
        // does not allow a knock-down.
        if (BattleLogic::canChangeUnitAction(monster->getAction(), kRoleActionKnockDown)) {
            monster->setHitIndex(kFallIndex);
            monster->changeAction(kRoleActionKnockDown);
        }
    }
}

void MonsterContainer::setFollowMonsterRelife(bool unused) {
    (void)unused;
    // kUnitFollower must stay in kKindOrder, because listOf returns null for a kind it does not
    // find there.
    for (const engine::Retained<BattleUnitSprite>& unit : *listOf(kUnitFollower)) {
        if (auto* follower = dynamic_cast<MonsterSprite*>(unit.get())) {
            follower->setreLife(false);
        }
    }
}

void MonsterContainer::clearMonster(int kind) {
    Units* list = listOf(kind);
    if (!list) {
        return;
    }
    // The list is emptied before the units leave the scene, so code run by their removal finds
    // them gone from the container, while this local list keeps them alive until the loop is done.
    const Units gone = std::move(*list);
    list->clear();
    // One step is enough however many units go, since stillIn only asks whether the number
    // changed. An empty list leaves it alone and spares running loops the search.
    m_removals += gone.empty() ? 0 : 1;
    for (const engine::Retained<BattleUnitSprite>& monster : gone) {
        monster->removeAllChildrenWithCleanup(true);
        monster->removeFromParentAndCleanup(true);
    }
}

void MonsterContainer::clearAllMonster() {
    for (const int kind : kKindOrder) {
        clearMonster(kind);
    }
}

void MonsterContainer::setAttacRectShow(bool show) {
    for (const engine::Retained<BattleUnitSprite>& monster : all()) {
        monster->setAttacRectShow(show);
    }
}

void MonsterContainer::attack(BattleUnitSprite* attacker, BattleUnitSprite* target, const AttackInfo_t* attack) {
    if (attacker && target) {
        attacker->attack(target, attack);
    }
}

void MonsterContainer::runAIOnce(BattleUnitSprite* target) {
    // Units removed by another's step earlier in the same pass are skipped. Units added during the
    // pass are not in the copy and wait for the next one.
    const uint32_t removals = m_removals;
    for (const engine::Retained<BattleUnitSprite>& monster : all()) {
        if (stillIn(monster, removals)) {
            // Each unit is stepped before it decides, so its choice rests on the state after this
            // step.
            monster->update();
            monster->runAIOnce(target);
        }
    }
}
