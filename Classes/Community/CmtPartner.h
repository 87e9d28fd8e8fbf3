#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>

namespace engine {
class Action;
}
class CmtHero;

/// A partner who follows a hero about the town, a little behind him.
class CmtPartner : public engine::Sprite {
public:
    /// A follower stands while he is this close to where his leader was.
    static constexpr float kFollowDistance = 100.0f;
    static constexpr float kSpeed = 8.0f;
    /// How often he looks where his leader is.
    static constexpr float kLookInterval = 0.44f;

    /// A follower of `leader` (may be null); null when the unit's first frame is missing.
    static CmtPartner* create(int unitId, CmtHero* leader);
    ~CmtPartner() override;
    bool init(int unitId, CmtHero* leader);

    /// Takes the other unit's animations.
    void changePartner(int unitId);
    /// Faces the point.
    void runing(engine::Point target, engine::Object* npc);
    void updatePartner(float dt);
    void updateTarPos(float dt);

    int32_t getState() const { return m_state; }
    engine::Point getTarget() const { return m_target; }

private:
    void playrun();
    void playstand();

    engine::Retained<engine::Action> m_standAction;
    engine::Retained<engine::Action> m_runAction;
    engine::Weak<CmtHero> m_leader;
    engine::Point m_target;
    int32_t m_state = 1;
};
