/*
 * Runs projectiles, dropped items and the departure of units on the battle map. addThrowSprite
 * puts a projectile into m_projectiles, updateThrowSpritePos moves it, onThrowAttack looks for
 * what it meets, and both can end it through removeThrowSprite. removeBattleUnit turns a unit's
 * drop row into an item through addDropItem, and onGetDropItem hands an item the hero touches to
 * pickUp, which books it in the silver, gold and item totals. Removal can happen in the middle of
 * a pass, so the projectile loops walk a copy of the list.
 */
#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleSubBGNode.h"
#include "BattleScene/BattleUnitFactory.h"
#include "BattleScene/BattleUnitSprite.h"
#include "BattleScene/DropItem.h"
#include "BattleScene/DropRules.h"
#include "BattleScene/MapCoord.h"
#include "BattleScene/MonsterContainer.h"
#include "BattleScene/ThiefContainer.h"
#include "BattleScene/ThrowSprite.h"
#include "BattleScene/TrapContainer.h"
#include "Config/BattleMissionConf.h"
#include "Config/MonsterConf.h"
#include "Config/TableRow.h"
#include "Config/ThrowAttackConfig.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Global.h"
#include "ResourcesManager/EffectResource.h"

#include <algorithm>

namespace {

constexpr int kSilver = 0;
constexpr int kGold = 2;
constexpr int kExperience = 1;
// Items with these ids show their tip when picked up.
constexpr int kFirstTippedItem = 100003;
constexpr int kLastTippedItem = 100008;
// Strip at the left and right screen edges, in screen units, that new drops are kept out of.
constexpr float kDropBand = 80;
constexpr float kDropLowered = 80;
// How far past either screen edge a projectile may fly before it is removed.
constexpr float kOffScreenReach = 350;
// Projectiles that fly and explode on what they meet; the follower kind passes obstacles.
constexpr int kExplosive = 1;
constexpr int kRemovedOnHit = 2;
constexpr int kFlyOff = 4;
// Compared with throwType, whereas the three values above are compared with attackType.
constexpr int kFollowing = 3;
constexpr float kProjectileEndX = 300;
constexpr float kProjectileEndY = 160;
constexpr float kTipRise = 50;
constexpr uint32_t kPickUpEffect = 30;
constexpr float kPickUpScale = 1.2f;

// Experience (1) is not tipped; both ends of the id range are.
bool tipped(int itemId) {
    return itemId == kSilver || itemId == kGold || (itemId >= kFirstTippedItem && itemId <= kLastTippedItem);
}

} // namespace

// Projectiles.

void BattleMapUnits::addThrowSprite(const AttackInfo_t* attack, int skillCode, const BattleUnitConf& stats,
                                    const ThrowAttackConfig_t* row, BattleUnitSprite* thrower, int direction) {
    // The factory's projectile maker can be unset. Without it, or without a config row, nothing is
    // thrown.
    const auto& make = BattleUnitFactory::shared().projectile;
    if (!make || !row) {
        return;
    }
    ThrowSprite* projectile = make(thrower, row, attack, skillCode, stats, m_mission->rolePos[1], direction,
                                   kProjectileEndX, kProjectileEndY);
    if (!projectile) {
        return;
    }
    // The projectile is held twice, as a child of the background and in m_projectiles;
    // removeThrowSprite undoes both.
    m_background->addChild(projectile, kZProjectile);
    m_projectiles.emplace_back(projectile);
}

void BattleMapUnits::removeThrowSprite(ThrowSprite* projectile) {
    // Keeps the projectile alive to the end of the method, since the erase and the removal from
    // its parent may drop the last other references.
    const engine::Retained<ThrowSprite> held = projectile;
    const auto found = std::find(m_projectiles.begin(), m_projectiles.end(), projectile);
    // A projectile that has already left the list is ignored, so a repeated call does nothing.
    if (found == m_projectiles.end()) {
        return;
    }
    m_projectiles.erase(found);
    projectile->removeAllChildrenWithCleanup(true);
    projectile->removeFromParentAndCleanup(true);
}

void BattleMapUnits::onThrowAttack() {
    // Walks a copy because removeThrowSprite erases from m_projectiles, which would invalidate the
    // iterators of a loop over the list itself.
    for (const engine::Retained<ThrowSprite>& projectile : std::vector(m_projectiles)) {
        // The copy may still hold a projectile that was detached earlier in the pass; its missing
        // parent gives it away.
        if (projectile->exploded() || !projectile->getParent()) {
            continue;
        }
        const int kind = projectile->getStats().kind;
        bool hit = false;
        engine::Rect where;
        // The kind in the projectile's stats picks the targets. Hero and partner projectiles go
        // for monsters, and a hero's goes on to the thieves when no monster was hit.
        if (kind == kUnitHero || kind == kUnitPartner) {
            where = m_monsters->underThrowAttack(projectile, false, hit);
            if (!hit && kind == kUnitHero) {
                where = m_thieves->underThrowAttack(projectile, false, hit);
            }
        } else {
            const engine::Rect box = projectile->getAttackRect();
            // The hero's pointer may be null here, which the check in the loop below allows for.
            std::vector<BattleUnitSprite*> targets{m_hero.get()};
            for (const auto& partner : m_partners) {
                targets.push_back(partner);
            }
            // The loop does not stop at the first hit, so one projectile can strike the hero and
            // partners together; the rectangle of the last hit is the one kept. Dead and rolling
            // units are passed over.
            for (BattleUnitSprite* target : targets) {
                if (!target || target->getHp() <= 0 || target->getAction() == kRoleActionRoll) {
                    continue;
                }
                const engine::Rect body = target->getUnitRect();
                // Overlap alone is not a hit: the target is asked next and may refuse by returning
                // false.
                if (ObstacleCollision::overlaps(box, body) && target->underOjbectAttack(projectile)) {
                    hit = true;
                    where = ObstacleCollision::intersection(box, body);
                }
            }
        }
        if (!hit) {
            continue;
        }
        // A projectile without a config row gets type 0, which matches neither branch below, so it
        // is neither exploded nor removed by the hit. The same holds for kFlyOff.
        const int type = projectile->getThrowConf() ? projectile->getThrowConf()->attackType : 0;
        if (type == kExplosive) {
            projectile->explode(where.center());
            bool area = false;
            m_monsters->underThrowAttack(projectile, true, area);
        } else if (type == kRemovedOnHit) {
            removeThrowSprite(projectile);
        }
    }
}

void BattleMapUnits::updateThrowSpritePos() {
    const float width = Global::_screen_width;
    for (const engine::Retained<ThrowSprite>& projectile : std::vector(m_projectiles)) {
        if (projectile->exploded() || !projectile->getParent()) {
            continue;
        }
        // A zero point means there is no position to test, and the move itself may have detached
        // the projectile, so both are checked before going on.
        const engine::Point at = projectile->updatePos();
        if (at == engine::Point{} || !projectile->getParent()) {
            continue;
        }
        const ThrowAttackConfig_t* row = projectile->getThrowConf();
        const int type = row ? row->attackType : 0;
        // The edge test needs screen coordinates, while updatePos answers in layer coordinates.
        // With a screen 960 wide, a projectile is removed beyond x 1310 or below x -350.
        const float screenX = MapCoord::layerToScreen(at).x;
        if ((type == kExplosive || type == kRemovedOnHit || type == kFlyOff) &&
            (screenX > width + kOffScreenReach || screenX < -kOffScreenReach)) {
            removeThrowSprite(projectile);
            continue;
        }
        engine::Rect where;
        // A missing row counts as a kind that obstacles stop. Any type explodes on the obstacle,
        // but the area hit on monsters is made for kExplosive alone.
        if ((!row || row->throwType != kFollowing) && isThrowSpriteCollideObstacle(projectile, where)) {
            projectile->explode(where.center());
            if (type == kExplosive) {
                bool area = false;
                m_monsters->underThrowAttack(projectile, true, area);
            }
        }
    }
}

// The battle's account.

void BattleMapUnits::addSelfExp(int monsterId, int experience) {
    m_experience += experience;
    ++m_killMap[monsterId];
}

// Kinds 1 to 4 land in slots 0 to 3, so the array size relies on kUnitTrash to kUnitBoss staying
// consecutive.
void BattleMapUnits::getKillMonsters(std::array<int, 4>& counts) const {
    for (int kind = kUnitTrash; kind <= kUnitBoss; ++kind) {
        counts[static_cast<size_t>(kind - kUnitTrash)] = m_monsters->getKillMonsterSum(kind);
    }
}

// Caps the battle's experience at its quota: with a quota of 500, an earned 620 becomes 500 and
// 400 stays as it is. Without a quota entry for experience there is no cap.
void BattleMapUnits::limitExp() {
    const auto quota = std::find_if(m_dropQuotas.begin(), m_dropQuotas.end(),
                                    [](const item_unit_t& q) { return q.item_id == kExperience; });
    if (quota != m_dropQuotas.end() && static_cast<int>(quota->count) < m_experience) {
        m_experience = static_cast<int>(quota->count);
    }
}

int BattleMapUnits::getDropItemCount(int itemId, int wanted) {
    return DropRules::getDropItemCount(m_dropQuotas, itemId, wanted);
}

// Nothing is placed when chooseDrop picks no entry or the item cannot be created.
void BattleMapUnits::addDropItem(const std::vector<itemDrop_t>& list, engine::Point position, bool forced) {
    const auto drop = DropRules::chooseDrop(list, forced, m_dropQuotas);
    if (!drop) {
        return;
    }
    DropItem* item = DropItem::create(drop->itemId, drop->count, forced);
    if (!item) {
        return;
    }
    engine::Point screen = MapCoord::layerToScreen(position);
    // std::clamp needs its lower bound not to exceed the upper one, so a screen of 160 or less
    // skips the clamp. On a screen 960 wide, a drop at x 950 moves to 880.
    if (Global::_screen_width > 2 * kDropBand) {
        screen.x = std::clamp(screen.x, kDropBand, Global::_screen_width - kDropBand);
    }
    engine::Point at = MapCoord::screenToLayer(screen);
    // Height comes from the unit's own position, lowered by 80; the trip through screen
    // coordinates serves x alone.
    at.y = position.y - kDropLowered;
    item->setPosition(at);
    m_background->addChild(item, kZDrop);
    m_drops.emplace_back(item);
}

void BattleMapUnits::updateDropItemPos() {
    for (const engine::Retained<DropItem>& drop : std::vector(m_drops)) {
        drop->updatePos();
    }
}

void BattleMapUnits::onGetDropItem() {
    if (!m_hero) {
        return;
    }
    const engine::Rect body = m_hero->getUnitRect();
    // Finds the first touching item and picks up just that one per call; others under the hero
    // wait for the next call.
    const auto found = std::find_if(m_drops.begin(), m_drops.end(), [&body](const engine::Retained<DropItem>& drop) {
        return ObstacleCollision::overlaps(drop->getUnitRect(), body);
    });
    if (found != m_drops.end()) {
        pickUp(*found);
    }
}

void BattleMapUnits::pickUp(DropItem* drop) {
    // Keeps the item alive after its entry in m_drops is erased, as it is still used on the last
    // line.
    const engine::Retained<DropItem> held = drop;
    const int id = drop->getItemId();
    const int count = drop->getCount();
    // Gold shows a tip only when the drop was forced; silver and the tipped id range show it
    // either way.
    if (tipped(id) && (drop->isForced() || id != kGold)) {
        showDropItemTip(drop);
    }
    // Forced drops, such as a thief's load, are counted in m_thiefMap, and silver and gold are
    // added to their totals as well.
    if (drop->isForced()) {
        m_thiefMap[id] += count;
        if (id == kSilver) {
            m_silver += count;
        } else if (id == kGold) {
            m_gold += count;
        }
    } else if (id == kSilver) {
        m_silver += count;
    } else {
        // An unforced drop other than silver is counted here under its id, gold included.
        m_itemMap[id] += count;
    }
    if (engine::Sprite* flash = EffectResource::sharedInstance()->spriteWithEffect(kPickUpEffect, false, true)) {
        flash->setScale(kPickUpScale);
        flash->setAnchorPoint({0.5f, 0.2f});
        flash->setPosition(drop->getPosition());
        m_background->addChild(flash, kZDrop);
    }
    // The item must be in m_drops, as erasing the end iterator is undefined; onGetDropItem passes
    // one it has just found there.
    m_drops.erase(std::find(m_drops.begin(), m_drops.end(), drop));
    drop->removeFromParentAndCleanup(true);
}

void BattleMapUnits::showDropItemTip(DropItem* drop) {
    engine::LabelTTF* tip = engine::LabelTTF::create(engine::format("X%d", drop->getCount()), "Arial-BoldMT", 20);
    tip->setAnchorPoint(engine::kAnchorLeft);
    tip->setPosition(drop->getPosition() + engine::Point(0, 18));
    engine::Sprite* picture =
        engine::Sprite::createWithSpriteFrameName(engine::format("item_%d.png", drop->getItemId()));
    picture->setScale(0.6f);
    picture->setPosition(-22, 17);
    tip->addChild(picture);
    // The tip rises for half a second and then removes itself, so no member has to track it.
    tip->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {0, kTipRise}), engine::RemoveSelf::create()));
    m_background->addChild(tip, kZDrop);
}

// Units leaving.

void BattleMapUnits::removeBattleUnit(BattleUnitSprite* unit) {
    // The hero is never removed by this method.
    if (!unit || unit == m_hero.get()) {
        return;
    }
    // Holds the unit through the container removals, since its children and parent link are
    // cleared after them.
    const engine::Retained<BattleUnitSprite> held = unit;
    // The hero, the monsters and the partners first forget the unit as an attacker, so none of
    // them keeps a reference to one that is leaving.
    if (m_hero) {
        m_hero->removeAttacker(unit);
    }
    for (BattleUnitSprite* monster : m_monsters->all()) {
        monster->removeAttacker(unit);
    }
    for (const auto& partner : m_partners) {
        partner->removeAttacker(unit);
    }
    const engine::Point at = unit->getPosition();
    switch (unit->getKind()) {
    case kUnitNormal:
    case kUnitBoss:
        if (const MonsterUnitConf* row = unit->getMonsterConf()) {
            addDropItem(row->drop, at, false);
        }
        m_traps->remove(unit);
        m_monsters->removeMonster(unit);
        break;
    case kUnitFollower:
        // A follower drops nothing. Its row joins the respawn queue if its getreLife flag is set.
        if (const MonsterUnitConf* row = unit->getMonsterConf(); row && unit->getreLife()) {
            m_respawnQueue.push_back(row);
        }
        m_traps->remove(unit);
        m_monsters->removeMonster(unit);
        break;
    case kUnitTrapObject:
        if (const TrapUnit* row = unit->getTrapUnit()) {
            addDropItem(row->drop, at, false);
        }
        m_traps->remove(unit);
        break;
    case kUnitEnemyHero:
        // The opponent's body stays where it lies.
        return;
    // The carried item becomes a one-entry list and is dropped as forced, which makes pickUp book
    // it in m_thiefMap. A thief carrying nothing leaves no item.
    case kUnitThief: {
        int itemId = 0;
        int count = 0;
        if (unit->getCarriedItem(itemId, count)) {
            addDropItem({{itemId, count, 100.0f}}, at, true);
        }
        m_thieves->removeThief(unit);
        break;
    }
    default:
        // Takes the remaining kinds, such as kUnitTrash and kUnitPartner, and asks every container
        // that might hold one of them.
        m_traps->remove(unit);
        m_monsters->removeMonster(unit);
        std::erase_if(m_partners, [unit](const engine::Retained<BattleUnitSprite>& p) { return p.get() == unit; });
        break;
    }
    unit->removeAllChildrenWithCleanup(true);
    unit->removeFromParentAndCleanup(true);
}
