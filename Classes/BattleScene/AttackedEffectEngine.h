#pragma once

#include "BattleScene/ScheduleEngine.h"
#include "Engine/Core/Retained.h"

struct AttackInfo_t;
class BattleUnitSprite;

/// Spreads the show of a projectile's hit over several ticks: each tick shows its share of the damage and the
/// attack's hit effect on the target. The HP was taken once, when the hit landed. A target that has left the
/// world by then shows nothing.
class AttackedEffectEngine : public ScheduleEngine {
public:
    /// Ticks between two shares, in seconds; the first share comes as the work starts.
    static constexpr float kTickInterval = 2.0f / 35.0f;

    /// `unused` is kept. The engine stands in the battle world, or on the target without one, and leaves when done.
    static AttackedEffectEngine* create(BattleUnitSprite* target, const AttackInfo_t* attack, int unused, int ticks,
                                        float damage);
    bool init(BattleUnitSprite* target, const AttackInfo_t* attack, int unused, int ticks, float damage);
    /// The show of a projectile's hit: its first share 2/35 s after the hit, then one every 2/35 s.
    static AttackedEffectEngine* startAfterHit(BattleUnitSprite* target, const AttackInfo_t* attack, int ticks,
                                               float damage);

    BattleUnitSprite* getTarget() const { return m_target; }
    float getDamage() const { return m_damage; }

protected:
    void tick(float dt) override;

private:
    engine::Weak<BattleUnitSprite> m_target;
    const AttackInfo_t* m_attack = nullptr;
    float m_damage = 0;
    int m_unused = 0;
};
