#pragma once

#include "Controlls/GrayLayer.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <cstdint>

class ColorLabelTTF;
class KvButton;

namespace engine {
class Action;
class LabelTTF;
} // namespace engine

/// The money tree: gold shaken into silver a few times a day, as many as the VIP level allows, for a price that rises
/// every third shake. The screen builds itself in code.
class MoneyTreeLayer : public GrayLayer, public TutorialUIDelegate {
public:
    /// The VIP function that gives the day's shakes.
    static constexpr int kShakesFunction = 7;
    static constexpr int kTopVipLevel = 12;

    static MoneyTreeLayer* create() { return engine::create<MoneyTreeLayer>(); }
    /// The gold of the next shake after `used` shakes today: 2, 2, then 4 for the next three, 6 for three more...
    static uint32_t priceAfter(int used);
    /// The silver a shake pays a hero of that level, as the toast shows it.
    static int silverFor(int level) { return level * 2000 + 5000; }

    MoneyTreeLayer();
    ~MoneyTreeLayer() override;
    bool init();

    void onShakeClick(engine::Node* sender);
    void onCloseClick(engine::Node* sender);
    void onUPVip(engine::Node* sender);

    /// The tutorial's shakes: the hint at the shake button, then at the close button.
    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;

private:
    void loadView();
    void refreshUserInfo(engine::Object* payload = nullptr);
    void shakeMoneySuccess(engine::Object* payload);
    void stopAni(engine::Node* sender = nullptr);
    void startDropMoneyAni();
    void stopDropMoneyAni();
    void blinkInfo(engine::LabelTTF* label, engine::Color colour);
    void resetNode(engine::Node* sender = nullptr);
    void resetButtonBg(bool bright);
    void showCount();
    void showPrice();
    engine::Node* createUserInfoNode(int itemId);
    engine::Node* createUserInfoPanel();

    int m_dailyLimit = 0;
    int m_remaining = 0;
    bool m_firstRefresh = true;
    uint32_t m_lastGold = 0;
    uint32_t m_lastSilver = 0;
    bool m_shakeSucceeded = false;
    bool m_shakeLock = false;
    engine::Retained<engine::Action> m_wobble;
    engine::Retained<engine::ParticleSystem> m_coins;
    engine::Weak<engine::ParticleBatchNode> m_coinBatch;
    engine::Weak<engine::Sprite> m_tree;
    engine::Weak<KvButton> m_shake;
    engine::Weak<KvButton> m_close;
    engine::Weak<ColorLabelTTF> m_count;
    engine::Weak<engine::LabelAtlas> m_price;
    engine::Weak<engine::LabelTTF> m_goldLabel;
    engine::Weak<engine::LabelTTF> m_silverLabel;
};
