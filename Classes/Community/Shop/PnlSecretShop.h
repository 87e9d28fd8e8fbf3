#pragma once

#include "Community/Shop/PnlGoodsItem.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <string>
#include <vector>

/// The secret shop: goods that the server chooses, each bought once for silver, with the time until the server
/// replaces them, and new goods at once for 30 gold.
class PnlSecretShop : public Panel<PnlSecretShop, GrayLayer>, public PnlGoodsItemDelegate {
public:
    static constexpr const char* kFile = "Shop/SecretShop.ccbi";
    static constexpr int kSlots = 6;
    static constexpr uint32_t kReplacePrice = 30;
    static constexpr int kSlotsPerItem = 1000;

    PnlSecretShop();

    /// A goods panel's tag: the item id x 1000 + the 1-based slot.
    static int goodsTag(uint32_t itemId, int slot) { return static_cast<int>(itemId) * kSlotsPerItem + slot; }
    /// "%02d:%02d:%02d" of hours, minutes and seconds.
    static std::string showTime(int seconds);

    void setItems(int seconds, const std::vector<sell_item_t>& goods);
    void onSell(int tag, int price) override;
    void onItemClick(int tag, int price, int count, engine::Point worldPosition, engine::Node* sender) override;
    void onRefresh(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlSecretShop> kTaps[] = {{"onRefresh", &PnlSecretShop::onRefresh},
                                                   {"onClose", &PnlSecretShop::onClose}};

private:
    TouchLayer* loadLayer() override;
    void refresh(float dt);
    void onFlush(engine::Node* sender);
    void getSecretShop(engine::Object* note);
    void buySecretItemSucc(engine::Object* note);
    void refreshSucc(engine::Object* note);
    void updateDeposit();
    void showDeposit();
    void updateDepositAfterBlink(engine::Node* sender);

    Part<engine::LabelTTF> m_gold{this, "Gold"};
    Part<engine::LabelTTF> m_money{this, "Money"};
    Part<engine::LabelTTF> m_time{this, "LblRefreshTime"};
    PartList<engine::Sprite, kSlots> m_holders{
        this, {"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"}, Need::kOptional};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_refresh{this, "BtnRefresh"};

    std::array<engine::Weak<PnlGoodsItem>, kSlots> m_goods;
    int m_secondsLeft = 0;
    int m_buyingTag = 0;
};

using PnlSecretShopLoader = PanelLoader<PnlSecretShop>;
