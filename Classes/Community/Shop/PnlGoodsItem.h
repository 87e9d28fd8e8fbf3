#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scene/LabelTTF.h"

#include <string>

/// What a goods panel tells the shop that holds it.
class PnlGoodsItemDelegate {
public:
    virtual ~PnlGoodsItemDelegate() = default;
    virtual void onSell(int tag, int price) = 0;
    virtual void onItemClick(int tag, int price, int count, engine::Point worldPosition, engine::Node* sender) = 0;
};

/// One of the secret shop's goods: its icon, name, count and price, and a buy button while it is not sold. Its tag
/// is the item id x 1000 + its slot.
class PnlGoodsItem : public Panel<PnlGoodsItem, engine::Node> {
public:
    static constexpr const char* kFile = "Shop/GoodsItem.ccbi";
    static constexpr int32_t kIconTag = 1000;
    static constexpr int kCountZ = 99;

    void setOwner(PnlGoodsItemDelegate* owner) { m_owner = owner; }
    void setItem(int tag, const std::string& name, const std::string& icon, int count, int price, bool sold);
    void setSold();

    void onBuy(engine::Node* sender);
    void onItem(engine::Node* sender);
    static constexpr Tap<PnlGoodsItem> kTaps[] = {{"onBuy", &PnlGoodsItem::onBuy}, {"onItem", &PnlGoodsItem::onItem}};

private:
    Part<engine::LabelTTF> m_name{this, "LblName"};
    Part<engine::LabelTTF> m_count{this, "LblCount"};
    Part<engine::LabelTTF> m_money{this, "LblMoney"};
    Part<engine::Button> m_buy{this, "BtnBuy"};
    Part<engine::Button> m_item{this, "BtnItem"};
    engine::Weak<PnlGoodsItemDelegate> m_owner;
    int m_price = 0;
    int m_itemCount = 0;
};

using PnlGoodsItemLoader = PanelLoader<PnlGoodsItem>;
