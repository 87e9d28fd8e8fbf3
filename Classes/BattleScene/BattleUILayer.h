#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Layer.h"

#include <array>
#include <cstdint>

namespace engine {
class Sprite;
}

class BattleOperateDelegate;
class KvBattleButton;
class KvRollButton;

/// The battle's control pad: a sideways joystick on the left whose two direction flags the battle layer reads every
/// frame, and the attack, jump, roll and skill buttons on the right, whose presses go to the delegate.
class BattleUILayer : public engine::Layer {
public:
    static constexpr int32_t kButtonPriority = -1;
    static constexpr float kSkillCoolDown = 0.5f;
    /// The knob's height above the ground line of the pad.
    static constexpr float kKnobY = 120;
    /// The ends of the pad that do not steer.
    static constexpr float kPadMargin = 50;
    static constexpr size_t kSkillSlots = 3;

    static BattleUILayer* create() { return engine::create<BattleUILayer>(); }
    bool init();

    void createSkillButton();

    void setDelegate(BattleOperateDelegate* delegate) { m_delegate = delegate; }
    BattleOperateDelegate* getDelegate() const { return m_delegate; }
    bool moveLeft() const { return m_moveLeft; }
    bool moveRight() const { return m_moveRight; }

    KvBattleButton* getAttackButton() const { return m_attack; }
    KvBattleButton* getJumpButton() const { return m_jump; }
    KvRollButton* getRollButton() const { return m_roll; }
    /// Null for a slot without a skill; filled slots come first.
    KvRollButton* getSkillButton(size_t index) const { return index < kSkillSlots ? m_skills[index] : nullptr; }
    engine::Sprite* getJoystickBase() const { return m_base; }
    engine::Sprite* getKnob() const { return m_knob; }

    /// The x offset of the joystick, shared by every pad: 20 once a pad was built on a 1136 x 640 screen.
    static float joystickOffset() { return s_joystickOffset; }

    void onAttackTouchBegan(engine::Node* sender);
    void onAttackTouchEnded(engine::Node* sender);
    void onJumpTouchBegan(engine::Node* sender);
    void onRollTouchBegan(engine::Node* sender);
    void onSkillTouchBegan(engine::Node* sender);

    void ccTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches) override;

private:
    /// The part of the base that steers.
    engine::Rect padRect() const;
    /// Sets the flags by the touch's side of the pad and moves the knob towards it.
    void steer(engine::Point at);
    /// The touch of the finger that holds the pad, or null.
    engine::Touch* padTouch(const std::vector<engine::Touch*>& touches) const;

    engine::Sprite* m_base = nullptr;
    engine::Sprite* m_knob = nullptr;
    KvBattleButton* m_attack = nullptr;
    KvBattleButton* m_jump = nullptr;
    KvRollButton* m_roll = nullptr;
    std::array<KvRollButton*, kSkillSlots> m_skills{};
    BattleOperateDelegate* m_delegate = nullptr;
    bool m_moveLeft = false;
    bool m_moveRight = false;
    /// The finger that pressed the pad, so that a second finger on the buttons or elsewhere leaves it alone.
    int32_t m_padFinger = kNoFinger;

    static constexpr int32_t kNoFinger = -1;
    static float s_joystickOffset;
};
