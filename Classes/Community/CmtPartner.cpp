/*
 * Moves a partner sprite after a leader by chasing a remembered point instead of the leader
 * himself. Two timers share m_target: updateTarPos refreshes it every 0.44 seconds, and
 * updatePartner turns, sorts and steps the sprite towards it. m_state tells which of the two
 * retained animation loops is running, so playrun and playstand switch loops only on a real
 * change.
 */
#include "Community/CmtPartner.h"

#include "Community/CmtHero.h"
#include "Engine/Actions/Action.h"
#include "ResourcesManager/UnitResource.h"

namespace {
constexpr int32_t kStand = 1;
constexpr int32_t kRun = 2;
constexpr float kDepthBase = 1000;
} // namespace

CmtPartner* CmtPartner::create(int unitId, CmtHero* leader) {
    auto* partner = engine::make<CmtPartner>();
    return partner->init(unitId, leader) ? partner : nullptr;
}

CmtPartner::~CmtPartner() = default;

bool CmtPartner::init(int unitId, CmtHero* leader) {
    Sprite::init();
    float footLine = 0;
    if (!initTownFigure(*this, unitId, footLine)) {
        return false;
    }
    changePartner(unitId);
    m_leader = leader;
    // Without a leader neither timer starts, and the partner stays where he is put, playing his
    // standing loop.
    if (leader) {
        m_target = leader->getPosition();
        schedule({this, &CmtPartner::updatePartner});
        schedule({this, &CmtPartner::updateTarPos}, kLookInterval);
    }
    return true;
}

void CmtPartner::changePartner(int unitId) {
    // The old loops must stop before their holders are overwritten. m_state is left alone, so a
    // partner changed in mid-run goes on running with the new unit's loop.
    stopAllActions();
    m_standAction = townFigureLoop(unitId, kAnimationStand);
    m_runAction = townFigureLoop(unitId, kAnimationRun);
    engine::Action* current = m_state == kRun ? m_runAction.get() : m_standAction.get();
    if (current) {
        runAction(current);
    }
}

void CmtPartner::runing(engine::Point target, [[maybe_unused]] engine::Object* npc) {
    setFlipX(!(target.x > getPositionX()));
}

void CmtPartner::updateTarPos([[maybe_unused]] float dt) {
    // The leader is held weakly. Once he is gone, m_target keeps his last sampled place and the
    // partner finishes his walk there.
    if (CmtHero* leader = m_leader.get()) {
        m_target = leader->getPosition();
    }
}

void CmtPartner::updatePartner([[maybe_unused]] float dt) {
    runing(m_target, nullptr);
    const engine::Point position = getPosition();
    setZOrder(static_cast<int32_t>(kDepthBase - position.y));
    const float distance = position.distanceTo(m_target);
    // This return also keeps the division below away from zero, since the distance is above 100
    // past this point.
    if (distance <= kFollowDistance) {
        playstand();
        return;
    }
    playrun();
    // The step is 8 units along the straight line, whatever dt is. From (0, 0) towards (300, 400)
    // the distance is 500, so the partner moves by (4.8, 6.4).
    setPosition(position.x + (m_target.x - position.x) * kSpeed / distance,
                position.y + (m_target.y - position.y) * kSpeed / distance);
}

void CmtPartner::playrun() {
    if (m_state == kRun) {
        return;
    }
    m_state = kRun;
    if (m_standAction) {
        stopAction(m_standAction);
    }
    if (m_runAction) {
        runAction(m_runAction);
    }
}

void CmtPartner::playstand() {
    if (m_state == kStand) {
        return;
    }
    m_state = kStand;
    if (m_runAction) {
        stopAction(m_runAction);
    }
    if (m_standAction) {
        runAction(m_standAction);
    }
}
