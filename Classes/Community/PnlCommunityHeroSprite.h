#pragma once

#include "Controlls/EnergyPurchase.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

namespace engine {
class ProgressTimer;
}

/// The status block at the top left of the town: the hero's head, nick, level, money, energy with its bar, VIP
/// level and fight point, the energy purchase, and the switch that hides or shows the other players.
class PnlCommunityHeroSprite : public Panel<PnlCommunityHeroSprite, engine::Sprite> {
public:
    static constexpr int32_t kEnergyBarTag = 101;
    static constexpr int kMaxEnergy = 200;
    /// Energy at or below this makes the purchase button pulse.
    static constexpr int kLowEnergy = 10;
    static constexpr const char* kFile = "PnlCommunityResource/PnlCommunityHeroSprite.ccbi";

    PnlCommunityHeroSprite();
    void onSceneLoaded() override;

    void refresh(engine::Object* note = nullptr);
    void onAdd(engine::Node* sender);
    void onShowDialog(engine::Object* countText);
    void onAddConfirm(engine::Node* sender);
    void onShowPlayer(engine::Node* sender);
    void onBuyVip(engine::Node* sender);
    void onVipIcon(engine::Node* sender);
    void onHeadIcon(engine::Node* sender);
    static constexpr Tap<PnlCommunityHeroSprite> kTaps[] = {{"onAdd", &PnlCommunityHeroSprite::onAdd},
                                                            {"onShowPlayer", &PnlCommunityHeroSprite::onShowPlayer},
                                                            {"onBuyVip", &PnlCommunityHeroSprite::onBuyVip}};

private:
    Part<engine::LabelTTF> LblName{this, "LblName"};
    Part<engine::LabelTTF> LblLv{this, "LblLv"};
    Part<engine::LabelTTF> LblGold{this, "LblGold"};
    Part<engine::LabelTTF> LblYXB{this, "LblYXB"};
    Part<engine::LabelTTF> LblStrength{this, "LblStrength"};
    Part<engine::LabelTTF> LblVIPLv{this, "LblVIPLv"};
    Part<engine::LabelTTF> LblFightVal{this, "LblFightVal"};
    Part<engine::Button> BtnAdd{this, "BtnAdd"};
    Part<engine::Button> BtnBuyVIP{this, "BtnBuyVIP"};
    Part<engine::Button> m_showPlayer{this, "m_showPlayer"};
    engine::ProgressTimer* m_energyBar = nullptr;
    // Only the portrait's own question opens a box, and either box answers it.
    EnergyPurchase m_energy{EnergyPurchase::Rules{.rechargeAnswers = true}};
};

using PnlCommunityHeroSpriteLoader = PanelLoader<PnlCommunityHeroSprite>;
