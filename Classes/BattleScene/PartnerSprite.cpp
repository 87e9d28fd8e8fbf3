/*
 * Runs a partner who fights beside the hero: setup, decisions, attacks, the partner skill and its
 * projectiles. runAIOnce passes through a queued state, the hold and the blocking actions before
 * it asks AiManager, and runAIAction then carries out the chosen state against the hero or the
 * monster. m_ai keeps the hold and the accepted flag between these steps. m_partnerSkill links the
 * rest: it sets the chance of the skill and selects what throwObject launches.
 */
#include "BattleScene/PartnerSprite.h"

#include "BattleScene/BattleLogic.h"
#include "BattleScene/BattleWorld.h"
#include "BattleScene/ThrowEngine.h"
#include "BattleScene/TrapContainer.h"
#include "Config/GameData.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/LabelTTF.h"
#include "Global.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "ResourcesManager/UnitResource.h"

#include <cmath>

namespace {

constexpr int kFirstHold = 10;
constexpr float kNameSize = 24;
constexpr float kNameRise = 130;
constexpr engine::Color kNameColour{255, 127, 0};
/// The relation that raises the chance of the partner skill.
constexpr int kRelateSkillChance = 9;
// Integer division of a skill code by this gives the id of its config row: code 1203 belongs to
// row 12.
constexpr int kSkillsPerId = 100;
constexpr int kRollRange = 100;
/// How far past a trap a partner stands.
constexpr float kPastTrap = 50;

} // namespace

PartnerSprite* PartnerSprite::create(const BattleUnitConf& stats, int skillCode) {
    auto* partner = engine::make<PartnerSprite>();
    return partner->init(stats, skillCode) ? partner : nullptr;
}

// Goes around init, which takes no resource, and calls setUp itself so that both ways of creation
// end in the same state.
PartnerSprite* PartnerSprite::create(const BattleUnitConf& stats, int skillCode, const UnitResource_t* resource) {
    auto* partner = engine::make<PartnerSprite>();
    if (!partner->initWithResource(stats, resource)) {
        engine::log("PartnerSprite::init error!");
        return nullptr;
    }
    return partner->setUp(skillCode) ? partner : nullptr;
}

bool PartnerSprite::init(const BattleUnitConf& stats, int skillCode) {
    if (!BattleUnitSprite::init(stats)) {
        engine::log("PartnerSprite::init error!");
        return false;
    }
    return setUp(skillCode);
}

bool PartnerSprite::setUp(int skillCode) {
    m_partnerSkill = skillCode;
    m_hp = m_stats.maxHp;
    setRageTime(kNoStagger);
    if (m_shadow) {
        m_shadow->setVisible(false);
    }
    m_ai.holdFrames = kFirstHold;
    m_ai.attackRange = AiMemory::reachOf(m_resource);
    auto* name = engine::LabelTTF::create(m_stats.name, "Arial-BoldMT", kNameSize);
    name->setColor(kNameColour);
    // The label is a child, so this is in the partner's own coordinates: a content size of 100 by
    // 200 puts it at (50, 230).
    name->setPosition({getContentSize().width / 2, getContentSize().height / 2 + kNameRise});
    addChild(name);
    return true;
}

PartnerSprite::~PartnerSprite() {
    // Takes back a pending resetHitCount call, which would otherwise be left pointing at a
    // destroyed unit.
    unschedule({this, &BattleUnitSprite::resetHitCount});
}

void PartnerSprite::update() {
    // In the air the partner keeps moving the way he faces, left when flipped. The speed is
    // renewed on each update, ahead of the base update.
    if (m_action == kRoleActionJumpUp || m_action == kRoleActionFall) {
        m_speed.x = isFlipX() ? -moveSpeed() : moveSpeed();
    }
    BattleUnitSprite::update();
}

// Deliberately empty override: the base's death handling does not run for a partner.
void PartnerSprite::onDie(bool& fallToRight) {
    (void)fallToRight;
}

void PartnerSprite::onBeHit(bool fromRight) {
    // The base reaction to a hit runs only when the burst check has not already knocked the
    // partner down.
    if (!knockedDownByBurst(fromRight)) {
        BattleUnitSprite::onBeHit(fromRight);
    }
}

void PartnerSprite::attackBegin() {
    beginComboAttack(false);
}

// The slot is always kPartnerSkillSlot, whatever `n` says. runAIAction passes `mirrored` as true
// when the monster stands to the left.
bool PartnerSprite::skillAttack(int n, bool mirrored) {
    (void)n;
    if (!BattleLogic::canChangeUnitAction(m_action, kRoleActionSkillBegin) || !isStanding() ||
        !addSkillCombo(kPartnerSkillSlot)) {
        return false;
    }
    changeAction(kRoleActionSkillBegin, !mirrored);
    return true;
}

void PartnerSprite::throwObject() {
    // Only the valid phase of a partner skill launches the skill's own projectiles; any other
    // throw is left to the base.
    if (m_action != kRoleActionSkillValid || m_partnerSkill == 0) {
        BattleUnitSprite::throwObject();
        return;
    }
    const PartnerSkillConf_t* row = GameData::getPartnerSkillConf(static_cast<unsigned>(m_partnerSkill / kSkillsPerId));
    if (!row) {
        return;
    }
    // The throw list, mode and skill id must be set before throwObject is called on the engine.
    if (ThrowEngine* engine = ThrowEngine::create(this)) {
        engine->setThrowVec(row->throwIdVec);
        engine->setThrowMode(row->throwMode);
        engine->setSkillConfID(m_partnerSkill);
        engine->throwObject();
    }
}

float PartnerSprite::skillChance() const {
    const PartnerSkillConf_t* row = GameData::getPartnerSkillConf(static_cast<unsigned>(m_partnerSkill / kSkillsPerId));
    if (m_partnerSkill == 0 || !row) {
        // Below every possible roll: -1 times 100 is -100, so the roll in runAIAction can never
        // choose the skill.
        return -1;
    }
    UserData* user = UserData::sharedInstance();
    const auto* role = user ? dynamic_cast<const PartnerData*>(user->getBattleRoleByID(m_stats.id)) : nullptr;
    // The relation bonus is added to the row's base chance; without a user or a matching
    // PartnerData role it counts as zero.
    return (role ? role->relatePrecent(kRelateSkillChance) : 0) + row->bescper;
}

void PartnerSprite::runAIOnce(BattleUnitSprite* hero, BattleUnitSprite* monster) {
    if (m_hp <= 0 || !isAwake()) {
        return;
    }
    const auto run = [this, hero, monster](int state, int frames) { runAIAction(hero, monster, state, frames); };
    if (m_ai.runQueued(m_action == kRoleActionHurt, run)) {
        return;
    }
    // The partner counts his own hold and asks the policy only at zero, whereas a monster passes
    // its hold to the policy. With nothing queued, a first hold of 10 uses up ten calls, and the
    // eleventh decides. Being hurt freezes the count.
    if (m_ai.holdFrames > 0) {
        if (m_action != kRoleActionHurt) {
            --m_ai.holdFrames;
        }
        return;
    }
    // Depends on the order of the action enum, here from jump-up up to hurt.
    if ((m_action >= kRoleActionJumpUp && m_action <= kRoleActionHurt) || m_action == kRoleActionGetUp) {
        return;
    }
    const AIUnitView self = AiMemory::viewOf(*this);
    AIUnitView heroView;
    AIUnitView monsterView;
    bool defer = false;
    int frames = 0;
    const int state =
        AiManager::getPartnerAIPolicy(self, AiMemory::viewOf(hero, heroView), AiMemory::viewOf(monster, monsterView),
                                      AiMemory::worldView(), m_stats.aiID, m_ai.attackRange, defer, frames);
    if (frames == 0) {
        return;
    }
    m_ai.decide(state, frames, defer, run);
}

void PartnerSprite::runAIAction(BattleUnitSprite* hero, BattleUnitSprite* monster, int state, int frames) {
    m_ai.actionAccepted = false;
    // A partner already running may be turned or kept running even where a fresh change to running
    // would be refused.
    const bool canRun = m_action == kRoleActionRun || BattleLogic::canChangeUnitAction(m_action, kRoleActionRun);
    const float x = getPositionX();
    switch (state) {
    case kAIStand:
        m_ai.stand(*this, frames);
        break;
    case kAIMoveToward:
    case kAIMoveAway:
        if (canRun) {
            if (hero) {
                // With the hero at 300 and the partner at 200, toward means right and away means
                // left. At equal positions toward goes back and away goes forward.
                const bool right = state == kAIMoveToward ? hero->getPositionX() > x : x >= hero->getPositionX();
                right ? goForward() : goBack();
                m_ai.holdFrames = frames;
            }
            // Without a hero the state still counts as accepted, but no hold is set, so the next
            // decision is not delayed.
            m_ai.actionAccepted = true;
        }
        break;
    case kAIAttack: {
        // Without a monster there is nothing to attack.
        if (!monster) {
            break;
        }
        const bool inReach =
            std::abs(getCenterPosition().x - monster->getCenterPosition().x) <= static_cast<float>(m_ai.attackRange);
        // Out of reach the skill is the only choice. Within reach a roll decides: a chance of 0.25
        // accepts rolls up to 25, and a higher roll gives the normal attack. A skill that is
        // refused does not fall back to the normal attack in this call.
        bool trySkill = !inReach;
        if (inReach && m_partnerSkill != 0) {
            const int roll = engine::nextRandom() % kRollRange;
            trySkill = static_cast<float>(roll) <= skillChance() * kRollRange;
        }
        if (trySkill) {
            m_ai.actionAccepted = skillAttack(kPartnerSkillSlot, x > monster->getPositionX());
        } else if (BattleLogic::canChangeUnitAction(m_action, kRoleActionAttackBegin)) {
            attackBegin();
            m_ai.actionAccepted = true;
        }
        break;
    }
    case kAIMoveToMonster:
        if (canRun) {
            if (monster) {
                monster->getPositionX() > x ? goForward() : goBack();
                m_ai.holdFrames = frames;
            }
            m_ai.actionAccepted = true;
        }
        break;
    case kAIRoll:
        // This state plays no movement: it puts the partner at the hero's position at once.
        if (m_action == kRoleActionStandby || BattleLogic::canChangeUnitAction(m_action, kRoleActionStandby)) {
            if (hero) {
                standBeside(hero);
                m_ai.holdFrames = frames;
            }
            m_ai.actionAccepted = true;
        }
        break;
    case kAIMoveToCentre:
        if (canRun) {
            // Compares the position on screen, not on the map, so he heads for the middle of what
            // is visible.
            getScreenPosition().x > Global::_screen_width / 2 ? goBack() : goForward();
            m_ai.holdFrames = frames;
            m_ai.actionAccepted = true;
        }
        break;
    default:
        break;
    }
}

// Moves the partner to the hero's x and keeps his own y. If his body would overlap a trap there,
// he is put beside the trap instead, on the side given by his facing. The hero must not be null.
void PartnerSprite::standBeside(BattleUnitSprite* hero) {
    if (m_action != kRoleActionStandby) {
        changeAction(kRoleActionStandby);
    }
    float x = hero->getPositionX();
    const engine::Rect body = getUnitRect();
    BattleWorld* world = BattleWorld::current();
    TrapContainer* traps = world ? world->getTraps() : nullptr;
    if (BattleUnitSprite* trap = traps ? traps->getOverlappingSpr(x, body) : nullptr) {
        const float trapWidth = trap->getUnitRect().size.width;
        const float half = body.size.width / 2;
        // For a trap at 500 with width 80 and a body 60 wide, a flipped partner lands at 500 - 80
        // - 30 - 50 = 340, an unflipped one at 660.
        x = isFlipX() ? trap->getPositionX() - trapWidth - half - kPastTrap
                      : trap->getPositionX() + trapWidth + half + kPastTrap;
    }
    setPosition({x, getPositionY()});
}
