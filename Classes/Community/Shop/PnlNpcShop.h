#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"

#include <cstdint>

class CommunityLayer;
class PnlBagLayer;

/// The NPC shop: a fixed list of goods from the shop table, each a count of one item for silver, beside the bag, in
/// which bought goods are seen arriving.
class PnlNpcShop : public Panel<PnlNpcShop, GrayLayer> {
public:
    static constexpr const char* kFile = "Shop/NpcShop.ccbi";
    /// The shop that the town's menu tag opens.
    static constexpr int kTownShop = 1;
    static constexpr int32_t kListTag = 101;
    static constexpr int32_t kDecorationTag = 502;

    PnlNpcShop();

    /// The town's row: the shop of the town's NPCs.
    static engine::Node* openInTown(CommunityLayer& hub);
    /// Lists the goods of the shop; an unknown shop lists nothing.
    void setShop(int shopId);
    /// The bag page that shows an item, by its class; -1 leaves the page as it is.
    static int bagPageFor(uint32_t itemId);

    void onSell(engine::Node* buyButton);
    void onItemClick(engine::Node* itemButton);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlNpcShop> kTaps[] = {{"onClose", &PnlNpcShop::onClose}};

private:
    TouchLayer* loadLayer() override;
    engine::Node* makeRow(uint32_t itemId, int count);
    void buyNpcItemSucc();

    Part<engine::Node> m_frame{this, "sprbg"};
    Part<engine::Button> m_close{this, "BtnClose"};
    engine::Weak<PnlBagLayer> m_bag;
};

using PnlNpcShopLoader = PanelLoader<PnlNpcShop>;
