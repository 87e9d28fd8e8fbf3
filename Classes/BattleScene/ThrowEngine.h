#pragma once

#include "BattleScene/BattleUnitConf.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Node.h"

#include <cstdint>
#include <vector>

struct AttackInfo_t;
class BattleUnitSprite;

/// Launches an attack's projectiles for their owner: one after another 3/35 s apart, or all at once
/// (`kThrowMode`). It keeps the owner's stat block and attack as they were when the volley began.
class ThrowEngine : public engine::Node {
public:
    /// Seconds between two projectiles of a volley.
    static constexpr float kVolleyInterval = 3.0f / 35.0f;

    /// Null without an owner. The engine stands in the battle world, or on the owner without one.
    static ThrowEngine* create(BattleUnitSprite* owner);
    virtual bool init(BattleUnitSprite* owner);
    virtual int getSkillConfID() const { return m_skillCode; }
    virtual void setSkillConfID(int code) { m_skillCode = code; }
    void setThrowVec(const std::vector<uint16_t>& ids) { m_ids = ids; }
    void setThrowMode(int mode) { m_mode = mode; }
    const std::vector<uint16_t>& getThrowVec() const { return m_ids; }
    int getThrowMode() const { return m_mode; }

    /// Starts the volley by the throw mode; 0 and unknown modes throw nothing.
    void throwObject();
    /// The next projectile of a timed volley; the last tick ends it.
    void engineThrowObject(float dt);
    /// The projectile of list index `index`; nothing without a world, an owner or its row.
    void throwObject(size_t index);

private:
    void finish();

    engine::Weak<BattleUnitSprite> m_owner;
    const AttackInfo_t* m_attack = nullptr;
    BattleUnitConf m_stats;
    int m_skillCode = 0;
    std::vector<uint16_t> m_ids;
    int m_mode = 0;
    size_t m_counter = 0;
    /// The direction that the first projectile of a fixed volley chose, 0 before it.
    int m_fixedDirection = 0;
};
