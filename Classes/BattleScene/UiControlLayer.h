#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class LabelTTF;
}

/// A developer's panel over a stage battle: attack outlines on and off, restart, a forced win or loss, and leaving.
/// Nothing in play opens it.
class UiControlLayer : public engine::Layer {
public:
    static constexpr int32_t kPriority = -128;

    static UiControlLayer* create() { return engine::create<UiControlLayer>(); }
    bool init();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;

    void onShowAttackRect(engine::Node* sender);
    void onResetGame(engine::Node* sender);
    void onVictory(engine::Node* sender);
    void onFailure(engine::Node* sender);
    void onReturn(engine::Node* sender);
    void onClose(engine::Node* sender);

    bool showAttackRect() const { return m_showAttackRect; }

private:
    void createBtns();
    void createClose();
    void showToggle();

    engine::LabelTTF* m_toggle = nullptr;
    bool m_showAttackRect = false;
};
