#pragma once

#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class KvButton;
class KvContainLayer;
class KvListScrollView;
class KvScrollView;
struct RandItemUint_t;

/// What a jar of a level can give: "二级罐子" and so on. Empty past level 10.
std::string jarLevelName(int level);

/// The prize table of the treasure board: a list from the top, one row for each jar level, each with what such a
/// jar can give.
class PnlPotPrize : public Panel<PnlPotPrize, TouchLayer> {
public:
    static constexpr const char* kFile = "Pot/PotPrize.ccbi";
    /// The placeholder whose size is the list's visible area.
    static constexpr int32_t kListTag = 1001;
    static constexpr int kLevels = 10;
    static constexpr float kRowHeight = 170;

    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    static constexpr Tap<PnlPotPrize> kTaps[] = {{"onClose", &PnlPotPrize::onClose}};

private:
    Part<engine::Button> m_close{this, "BtnClose"};
    engine::Weak<KvContainLayer> m_container;
    engine::Weak<KvScrollView> m_scroll;
};

/// One row of the prize table: the jar of its level, its name, and each prize with its count and name.
class PnlPotPrizeItem : public Panel<PnlPotPrizeItem, TouchLayer> {
public:
    static constexpr const char* kFile = "Pot/PotPrizeItem.ccbi";
    static constexpr float kFirstPrizeX = 165;
    static constexpr float kPrizeStep = 128;
    static constexpr float kPrizeY = 90;

    TouchLayer* loadLayer() override { return this; }
    /// Fills the row of level index `index` (0 for level 1) with the prizes; their icons take touches at `priority`.
    void setItem(int index, const std::vector<RandItemUint_t>& prizes, int priority);
    void onItemClick(engine::Node* sprite);

private:
    Part<engine::Sprite> m_circle{this, "Circle"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
};

/// A page-by-page browser of the same tables: the jars in a row of pages, the arrows turning them, and below the
/// prizes of the jar shown.
class PnlPotPrizeLayer : public Panel<PnlPotPrizeLayer, TouchLayer>, public KvScrollDelegate {
public:
    static constexpr const char* kFile = "Pot/PotPrizeLayer.ccbi";
    static constexpr int kLevels = 10;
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
    int m_level = 1;
    engine::Weak<KvListScrollView> m_list;
    engine::Weak<KvContainLayer> m_container;
    std::array<engine::Weak<KvButton>, kMostPrizes> m_prizes;
};

using PnlPotPrizeLoader = PanelLoader<PnlPotPrize>;
using PnlPotPrizeItemLoader = PanelLoader<PnlPotPrizeItem>;
using PnlPotPrizeLayerLoader = PanelLoader<PnlPotPrizeLayer>;
