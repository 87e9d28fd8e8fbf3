/*
 * Declares the frame with the balances and the two tabs. The tab numbers serve as tags for both
 * the buttons and the panels they open, and m_openTab remembers the current one.
 */
#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

/// The prestige hub: the player's silver, gold and prestige, and two tabs, the ladder of titles and the dice.
class PnlMainPrestigeLayer : public Panel<PnlMainPrestigeLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlPrestigeResource/PnlMainPrestigeLayer.ccbi";
    // Must differ from the tab numbers: the tab bar is a child of the same frame as the panels,
    // and selectLayer removes children by those numbers.
    static constexpr int32_t kTabsTag = 501;
    static constexpr int32_t kTitlesTab = 1;
    static constexpr int32_t kDiceTab = 2;

    PnlMainPrestigeLayer();

    void onClose(engine::Node* sender);
    static constexpr Tap<PnlMainPrestigeLayer> kTaps[] = {{"onClose", &PnlMainPrestigeLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void refresh();
    void selectLayer(engine::Node* tab);

    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::LabelTTF> m_prestige{this, "lblShengwang"};
    Part<engine::Node> m_frame{this, "sprBg"};
    Part<engine::Button> m_close{this, "btnClose"};
    engine::Retained<KvGroup> m_tabs = engine::make<KvGroup>();
    // The tag of the open tab; 0 before the first choice, so no tab may use 0.
    int m_openTab = 0;
};

using PnlMainPrestigeLayerLoader = PanelLoader<PnlMainPrestigeLayer>;
