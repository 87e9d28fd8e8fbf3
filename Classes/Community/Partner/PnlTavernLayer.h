#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

#include <array>
#include <string>

/// The tavern page of the recruit frame: three tiers of partner recruits, each free once its cool-down has run out
/// and for gold, after a confirmation, while it runs; the first tier also counts its free recruits left out of 5.
class PnlTavernLayer : public Panel<PnlTavernLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/TavernLayer.ccbi";
    static constexpr int kTiers = 3;
    static constexpr int kButtonPriority = -49;
    static constexpr int kFreeRecruitsADay = 5;

    PnlTavernLayer();
    ~PnlTavernLayer() override;
    TouchLayer* loadLayer() override;

    void onEnlist10(engine::Node* sender);
    void onEnlist100(engine::Node* sender);
    void onEnlist300(engine::Node* sender);
    static constexpr Tap<PnlTavernLayer> kTaps[] = {{"onEnlist10", &PnlTavernLayer::onEnlist10},
                                                    {"onEnlist100", &PnlTavernLayer::onEnlist100},
                                                    {"onEnlist300", &PnlTavernLayer::onEnlist300}};
    void onConfirmEnlist(engine::Node* sender);

    /// The count-down text of a cooling tier: "%02d:%02d:%02d后可免费招募".
    static std::string coolDownText(int seconds);

private:
    void enlist(int tier);
    void showCostTip(int tier);
    void takePartnerInfoSucc(engine::Object* payload);
    void takePartnerCardSucc(engine::Object* payload);
    /// Shows a tier's cool-down and, for the first tier, its free recruits left (-1 leaves them as they are).
    void setCd(int tier, int seconds, int timesLeft);
    void setLabel(int tier, int seconds);
    void onCountDown10Over(float dt);
    void onCountDown100Over(float dt);
    void onCountDown300Over(float dt);
    void showCd(int tier);
    void scheduleTick(int tier);
    void unscheduleTick(int tier);

    PartList<engine::Button, kTiers> m_buttons{this, {"BtnEnlist10", "BtnEnlist100", "BtnEnlist300"}};
    PartList<engine::LabelTTF, kTiers> m_countDowns{this, {"LblCountDown10", "LblCountDown100", "LblCountDown300"}};
    PartList<engine::LabelTTF, kTiers> m_times{this, {"LblTimes10", "LblTimes100", "LblTimes300"}};
    PartList<engine::Node, kTiers> m_prices{this, {"need_gold10", "need_gold100", "need_gold300"}};

    /// Seconds left of each tier's cool-down, 0 when free.
    std::array<int, kTiers> m_secondsLeft{};
    /// Free recruits of the first tier left.
    int m_freeLeft = 0;
    /// The tier of the recruit on its way; 0 when none.
    int m_pendingTier = 0;
};

using PnlTavernLayerLoader = PanelLoader<PnlTavernLayer>;
