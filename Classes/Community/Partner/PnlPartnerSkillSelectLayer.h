/*
 * Declares a panel that lets the player pick one free skill for one partner. The caller sets the
 * partner's role id and, if it wants to be refreshed after the change, a delegate, which may stay
 * null. onExchange sends the choice and onExchangeComplete applies it when the notification
 * arrives.
 */
#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"
#include "Player/PartnerSkill.h"

class KvListView;
class PartnerSkillDelegate;

/// The skill picker over the deploy page: the free partner skills as cards, one of which is equipped on the shown
/// partner; the skill he wore goes back to the free ones.
class PnlPartnerSkillSelectLayer : public Panel<PnlPartnerSkillSelectLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPartnerResource/PnlPartnerSkillSelectLayer.ccbi";
    static constexpr int32_t kListArea = 501;
    static constexpr int32_t kListShown = 502;
    static constexpr int32_t kNoneShown = 503;

    PnlPartnerSkillSelectLayer();
    TouchLayer* loadLayer() override;
    void onEnter() override;

    void setPartner(int roleId) { m_roleId = roleId; }
    void setDelegate(PartnerSkillDelegate* delegate) { m_delegate = delegate; }
    void createPartnerSkill();
    void onExchange(engine::Node* button);

    void onClose(engine::Node* sender);
    void onTavern(engine::Node* sender);
    static constexpr Tap<PnlPartnerSkillSelectLayer> kTaps[] = {{"onClose", &PnlPartnerSkillSelectLayer::onClose},
                                                                {"onTavern", &PnlPartnerSkillSelectLayer::onTavern}};

private:
    void onExchangeComplete();
    void getSkillList() { createPartnerSkill(); }

    Part<engine::Sprite> m_frame{this, "sprBg"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_tavern{this, "btnTavern"};

    // Empty when loadLayer found no free skill, so it has to be tested before use.
    engine::Weak<KvListView> m_list;
    PartnerSkillDelegate* m_delegate = nullptr;
    int m_roleId = 0;
    // Retained, so that the record stays alive until the notification even if the player's list
    // drops it.
    engine::Retained<PartnerSkill> m_chosen;
    // Set by the request and cleared once its notification is applied.
    bool m_sent = false;
};

using PnlPartnerSkillSelectLayerLoader = PanelLoader<PnlPartnerSkillSelectLayer>;
