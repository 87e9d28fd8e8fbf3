#pragma once

#include "Config/TableRow.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

/// One good of the second mall: its name, picture and price, and a buy button that pays in gold.
class PnlGoodsCell : public Panel<PnlGoodsCell, TouchLayer> {
public:
    static constexpr const char* kFile = "Shop/GoodsCell.ccbi";

    void init_value(const ItemUnit_t* entry);
    /// The gold the entry costs: the item's gold price for each of its count.
    static int costOf(const ItemUnit_t& entry);

    void onBuy(engine::Node* sender);
    static constexpr Tap<PnlGoodsCell> kTaps[] = {{"onBuy", &PnlGoodsCell::onBuy}};

private:
    Part<engine::LabelTTF> m_name{this, "m_lblName"};
    Part<engine::Sprite> m_picture{this, "m_spriteItem"};
    Part<engine::LabelTTF> m_price{this, "m_lblPrice"};
    Part<engine::Button> m_buy{this, "m_btnBuy"};
    ItemUnit_t m_entry;
};

using PnlGoodsCellLoader = PanelLoader<PnlGoodsCell>;
