/*
 * Declares the panel for the title ladder. The gift button comes in through kTaps, while server
 * replies and the cells' mission note reach private handlers that the constructor registers.
 */
#pragma once

#include "Controlls/KvListView.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

/// The ladder of prestige titles: each row's needs and state, the current title with its daily gift and the next
/// title's gift. The next title is challenged in a stage battle.
class PnlPrestigeTitleLayer : public Panel<PnlPrestigeTitleLayer, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPrestigeResource/PnlPrestigeTitleLayer.ccbi";
    static constexpr int32_t kGiftEffectTag = 4353;

    PnlPrestigeTitleLayer();

    void onGetGift(engine::Node* sender);
    static constexpr Tap<PnlPrestigeTitleLayer> kTaps[] = {{"onGetGift", &PnlPrestigeTitleLayer::onGetGift}};

private:
    TouchLayer* loadLayer() override;
    void getPrestigeTitle(engine::Object* reply);
    void getPrestigePrize(engine::Object* reply);
    void setPrestegeChallengeMission(engine::Object* mission);
    void onBeginFight();
    void resetLayer(int title, bool giftTaken);
    void buildRows(int title);
    void setGiftBtnEffect();
    void createBagItemButton(int title);
    void onGiftInfo(engine::Node* button);

    Part<engine::LabelTTF> m_currentTitle{this, "lblCurTitle"};
    Part<engine::Sprite> m_giftPlace{this, "giftSpriteFrame"};
    Part<engine::LabelTTF> m_giftName{this, "lblGiftName1"};
    Part<engine::Sprite> m_nextGiftPlace{this, "nextGiftSpreteFrame"};
    Part<engine::LabelTTF> m_nextGiftName{this, "lblGiftName2"};
    Part<engine::Button> m_gift{this, "btnGift"};
    Part<engine::Node> m_listPlace{this, "nodeTitleFrame"};
    // Created in loadLayer, or by resetLayer if still null; buildRows does nothing without it.
    engine::Retained<KvListView> m_list;
    // The icons added by the last createBagItemButton, two at most, kept so that the next call can
    // take them off the panel first.
    std::vector<engine::Retained<engine::Node>> m_giftButtons;
    // The mission a cell has announced and whose battle has not yet started; 0 means none.
    int m_mission = 0;
};

using PnlPrestigeTitleLayerLoader = PanelLoader<PnlPrestigeTitleLayer>;
