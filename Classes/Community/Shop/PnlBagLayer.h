#pragma once

#include "Controlls/KvGroup.h"
#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelTTF.h"
#include "Player/RoleData.h"
#include "Player/UserData.h"

#include <array>
#include <cstdint>

class KvContainLayer;
class KvListScrollView;
class KvVertScrollView;

/// The bag, embedded in the screens that show it: equipment, items and materials in pages of four-wide grids, a
/// cell's tip to wear, use or sell it, the used and total places, more places for gold and the way to the NPC shop.
class PnlBagLayer : public Panel<PnlBagLayer, TouchLayer>, public KvScrollDelegate {
public:
    static constexpr const char* kFile = "PnlHeroResource/BagLayer.ccbi";
    enum Page : int { kEquipmentPage = 0, kItemPage = 1, kMaterialPage = 2, kCardPage = 3 };
    static constexpr int kPages = 3;
    static constexpr int kColumns = 4;
    static constexpr int kFewestRows = 4;
    static constexpr float kCell = 90;
    static constexpr float kPageSide = kCell * kColumns;

    PnlBagLayer();
    ~PnlBagLayer() override;

    /// Turns to a page as a tap on its button would; a page without a button is ignored.
    void setBagSelectByType(int page);
    /// The role whose worn pieces an equipment tip compares with.
    void setHeroData(RoleData* role) { m_role = role; }
    /// Inside the NPC shop an equipment tip only sells, and the way to the shop is hidden.
    void setShopMode(bool on);

    /// What one more place costs, in gold, for a bag of so many places.
    static uint32_t placePrice(uint32_t capacity);
    /// The rows of a page's grid for so many records.
    static int rowsFor(size_t records);

    void scrollViewIndex(int page) override;
    void onSelectType(engine::Node* button);
    /// A tip's sell button: [bag key or unique id, item id, count].
    void onSaleItem(engine::Array* sale);
    void onAddBag(engine::Node* sender);
    void onShop(engine::Node* sender);
    void onClose();
    static constexpr Tap<PnlBagLayer> kTaps[] = {{"onAddBag", &PnlBagLayer::onAddBag},
                                                 {"onShop", &PnlBagLayer::onShop}};

private:
    struct PageView {
        engine::Weak<KvVertScrollView> view;
        engine::Weak<KvContainLayer> cells;
        float savedOffset = -1.0f;
        bool restore = false;
    };

    TouchLayer* loadLayer() override;
    void updateEquip();
    void updateItem();
    void updateStuff();
    /// Cards have no page: a change of them rebuilds nothing.
    void updateCard() {}
    void updateAll();
    void setBagCount();
    /// Empties the page, lays out its frames and returns the rows; the caller adds the cells.
    int beginPage(PageView& page, size_t records);
    void endPage(PageView& page, int rows);
    engine::Point cellPlace(size_t index, int rows) const;

    void onEquipInfo(engine::Node* cell);
    void onItemInfo(engine::Node* cell);
    void onStuffInfo(engine::Node* cell);
    /// The tip of an item or a material of the bag, with its sell button.
    void showStuffTip(UserData::ItemMap& items, engine::Node* cell);
    /// A card's tip, for a cell keyed by the card's bag key; no page shows cards, so no cell calls it yet.
    void onCardInfo(engine::Node* cell);
    void onSaleItemComfirm(engine::Node* sender);
    void onAddBagConfirm(engine::Node* sender);

    Part<engine::LabelTTF> m_count{this, "lblBagCount"};
    Part<engine::Node> m_pageArea{this, "nodeBag"};
    Part<engine::Node> m_menu{this, "nodeMenu"};
    Part<engine::Button> m_addBag{this, "BtnAddBag"};
    Part<engine::Button> m_shop{this, "BtnShop"};

    engine::Retained<KvGroup> m_group;
    engine::Weak<KvListScrollView> m_list;
    std::array<PageView, kPages> m_pages;
    engine::Weak<RoleData> m_role;
    bool m_shopMode = false;
    engine::Retained<engine::Array> m_sale;
};

using PnlBagLayerLoader = PanelLoader<PnlBagLayer>;
