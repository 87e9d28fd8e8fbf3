#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

#include <cstdint>

namespace engine {
class Action;
class LabelTTF;
} // namespace engine

/// A walking figure of the town: the player's own hero or another player, with his nick, VIP badge and shadow. The
/// map steps it each frame; the tower floor only switches its animation.
class CmtHero : public engine::Sprite {
public:
    enum State : int32_t { kStateNone = 0, kStateStand = 1, kStateRun = 2 };
    /// Pixels a figure covers in one update.
    static constexpr float kSpeed = 8.0f;
    /// Figures walk on the ground band below this height.
    static constexpr float kTopOfGround = 300.0f;

    /// A figure standing at `position`; null when the unit's first frame is missing.
    static CmtHero* create(int unitId, const char* nick, engine::Point position, bool own, int vip);
    ~CmtHero() override;
    virtual bool init(int unitId, const char* nick, engine::Point position, bool own, int vip);

    /// Walks to `target`, greeting `npc` on arrival when one is given; true when the target's height was limited to
    /// the ground band.
    bool runing(engine::Point target, engine::Object* npc);
    void playrun();
    /// Stands where the figure is, forgetting its walk and the NPC it was walking to.
    void playstand();
    /// One walking step.
    virtual void updateHero(float dt);
    /// Whether the figure is walking; the engine's on-stage flag is `Node::isRunning`.
    bool isRunning() const { return m_state == kStateRun; }

    engine::Point getTarget() const { return m_target; }
    int32_t getState() const { return m_state; }
    engine::Object* getNpc() const { return m_npc.get(); }
    engine::LabelTTF* getNickLabel() const { return m_nickLabel; }
    engine::Button* getTouchButton() const { return m_touchButton; }

    void onHeroClick(engine::Node* sender, uint32_t event);

private:
    engine::Retained<engine::Action> m_standAction;
    engine::Retained<engine::Action> m_runAction;
    engine::Point m_target;
    int32_t m_state = kStateNone;
    engine::Weak<engine::Object> m_npc;
    engine::Node* m_nameHolder = nullptr;
    engine::LabelTTF* m_nickLabel = nullptr;
    engine::Button* m_touchButton = nullptr;
};

/// Builds the parts that every town figure shares: the unit's first frame, the anchor on the foot line and the
/// shadow; false when the unit or its first frame is missing. The foot line's height goes to `footLine`.
bool initTownFigure(engine::Sprite& figure, int unitId, float& footLine);

/// The unit's looping animation of one kind, or null when the unit has none.
engine::Action* townFigureLoop(int unitId, int32_t kind);
