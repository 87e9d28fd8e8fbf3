#pragma once

#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/Sprite.h"
#include "Player/RoleData.h"

#include <array>
#include <cstdint>

/// The training tab of the hero panel: six trained values against their caps, five tiers (silver, and gold from
/// VIP levels on), and the server's offer of six changes, kept or dropped.
class PnlHeroTrainLayer : public Panel<PnlHeroTrainLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlHeroResource/HeroTrainLayer.ccbi";
    static constexpr int kValues = 6;
    static constexpr int kTiers = 5;
    static constexpr int32_t kFirstBarTag = 201;
    static constexpr int32_t kTierRowTag = 300;
    static constexpr uint32_t kSilverPerLevel = 1000;
    static constexpr std::array<uint32_t, kTiers + 1> kTierGold = {0, 0, 5, 10, 50, 200};

    PnlHeroTrainLayer();

    void setHeroData(RoleData* role);
    /// The offer: reply key to the change as text.
    void onAttributeChange(engine::Object* payload);
    /// The kept offer.
    void trainComplete(engine::Object* payload);
    void showTrain(bool deciding);
    void showCurrentAttr();
    /// Turns the bar into a left-to-right one over the track picture.
    void processSetting(engine::ProgressTimer* bar);

    /// The buttons that the tutorial points at.
    engine::Node* trainButton() const { return m_train; }
    engine::Node* saveButton() const { return m_save; }

    void onSelectType(engine::Node* button);
    void onTrain();
    void onSave();
    void onCancle();
    void onClose();
    static constexpr Tap<PnlHeroTrainLayer> kTaps[] = {{"onTrain", &PnlHeroTrainLayer::onTrain},
                                                       {"onSave", &PnlHeroTrainLayer::onSave},
                                                       {"onCancle", &PnlHeroTrainLayer::onCancle},
                                                       {"onClose", &PnlHeroTrainLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void onLVChange();
    void sendTrain(engine::Node* sender);
    uint32_t silverCost() const;
    static void attribuChange(engine::LabelTTF* label, int value);

    Part<engine::Button> m_train{this, "BtnTrain"};
    Part<engine::Button> m_save{this, "BtnSave"};
    Part<engine::Button> m_cancel{this, "BtnCancle"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Sprite> m_frame{this, "SprBg"};
    /// In the order life, force, outer attack, inner attack, outer defence, inner defence.
    PartList<engine::LabelTTF, kValues> m_ratios{this,
                                                 {"LblLifePercent", "LblForcePercent", "LblOutAttackPercent",
                                                  "LblInAttackPercent", "LblOutDefencePercent", "LblInDefencePercent"}};
    PartList<engine::LabelTTF, kValues> m_results{
        this, {"LblLife", "LblForce", "LblOutAttack", "LblInAttack", "LblOutDefence", "LblInDefence"}};
    Part<engine::LabelTTF> m_cost{this, "lblCostYxb"};

    engine::Retained<KvGroup> m_tiers;
    std::array<engine::Weak<engine::ProgressTimer>, kValues> m_bars;
    std::array<engine::Weak<engine::Node>, kTiers + 1> m_rows;
    engine::Weak<RoleData> m_role;
    uint32_t m_pendingTier = 0;
};

using PnlHeroTrainLayerLoader = PanelLoader<PnlHeroTrainLayer>;
