/*
 * Declares the paged jar browser, which is also the scroll delegate of its own list. A single
 * level, m_level, ties the strip to the prizes: whatever changes it has to call showPrizeSprite
 * afterwards. The list, its container and the prize buttons are held weakly, as the node tree owns
 * them.
 */
#pragma once

#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <cstddef>

class KvButton;
class KvContainLayer;
class KvListScrollView;

/// A page-by-page browser of the same tables: the jars in a row of pages, the arrows turning them, and below the
/// prizes of the jar shown.
class PnlPotPrizeLayer : public Panel<PnlPotPrizeLayer, TouchLayer>, public KvScrollDelegate {
public:
    static constexpr const char* kFile = "Pot/PotPrizeLayer.ccbi";
    static constexpr int kLevels = 10;
    // The size of m_prizes, and so the most prizes shown for one jar.
    static constexpr size_t kMostPrizes = 10;

    TouchLayer* loadLayer() override;
    void createPrizeListView();
    void showPrizeSprite();
    void resetPrizeSprite(int index, int itemId, int count);
    void showTips(engine::Node* button);
    void onPotLeftBtn(engine::Node* sender);
    void onPotRightBtn(engine::Node* sender);
    void scrollViewIndex(int page) override;
    void scrollToEnd() override {}

    void onCloseBtn(engine::Node* sender);
    static constexpr Tap<PnlPotPrizeLayer> kTaps[] = {{"onCloseBtn", &PnlPotPrizeLayer::onCloseBtn}};

private:
    Part<engine::Sprite> m_board{this, "spriteBg"};
    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::LabelTTF> m_title{this, "lblPrizeList"};
    Part<engine::LayerColor> m_listLayer{this, "layerPotList"};
    // The level shown, counted from 1; its page in the list is one less.
    int m_level = 1;
    engine::Weak<KvListScrollView> m_list;
    engine::Weak<KvContainLayer> m_container;
    // Filled from the front as levels need more buttons; an empty slot means that its button has
    // not been made.
    std::array<engine::Weak<KvButton>, kMostPrizes> m_prizes;
};

using PnlPotPrizeLayerLoader = PanelLoader<PnlPotPrizeLayer>;
