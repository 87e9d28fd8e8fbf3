#pragma once

namespace engine {
class Node;
}

/// What the battle controls report of the player's input; the battle layer applies the rules.
class BattleOperateDelegate {
public:
    virtual ~BattleOperateDelegate() = default;

    virtual void directMoveOutside() {}
    virtual void directTouchEnd() {}
    virtual void onAttackTouchBegan() {}
    virtual void onAttackTouchEnded() {}
    virtual void onJumpTouchBegan() {}
    /// The pressed button is passed on.
    virtual void onRollTouchBegan(engine::Node* /*button*/) {}
    virtual void onSkillTouchBegan(engine::Node* /*button*/) {}
};
