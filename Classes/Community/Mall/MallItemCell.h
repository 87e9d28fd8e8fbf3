#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <vector>

class ColorLabelTTF;
class KvButton;

/// One good of the mall: its name, icon and badge, the units still allowed, a daily offer's count-down, the sale
/// price and the current or VIP price, the number owned of a single item, its description and the buy button,
/// which asks for a count and pays the price in force.
class MallItemCell : public engine::Sprite {
public:
    static constexpr int kItemTab = 1;
    static constexpr int kPackTab = 2;
    static constexpr int32_t kSoldOut = -1;
    static constexpr float kPitch = 220;

    static MallItemCell* create(int priority);
    bool init();

    void loadData(const shop_item_info_t& record, int tab);
    void setShopType(int tab) { m_tab = tab; }
    int getShopType() const { return m_tab; }
    /// 0 or -1 ends the sales: the button goes, "已购买！" stands in its place.
    void setBuyLimit(int limit);
    int getBuyLimit() const { return m_limit; }
    void setOwnCount(int count);
    int getOwnCount() const { return m_owned; }
    /// The VIP price comes into force once the player has its level; a good not sold out can be bought again.
    void refresh(engine::Node* sender);
    void onUpdate(float dt);
    void onBuyClick(engine::Node* sender);
    void onConfirmBuy(engine::Node* countButton);
    void onShowTips(engine::Node* icon);

    uint32_t getGoodID() const { return m_goodId; }
    void setGoodID(uint32_t id) { m_goodId = id; }
    int getPriceInForce() const { return m_price; }
    int getPrority() const { return m_priority; }
    void setPrority(int priority) { m_priority = priority; }

    /// "hh:mm:ss".
    static std::string clockOf(uint32_t seconds);

private:
    void loadView();
    void createItemInfo();
    void createItemPrice();
    /// Places one text over the buy button, in place of any before it.
    void setOverlay(const char* text);
    void hideBuyButton();

    uint32_t m_goodId = 0;
    int m_tab = kItemTab;
    int m_priority = 0;
    int m_price = 0;
    int m_vipPrice = 0;
    int m_vipLevel = 0;
    int m_owned = 0;
    int m_limit = 0;
    uint32_t m_seconds = 0;
    std::vector<item_unit_t> m_contents;

    // Children, made in code.
    engine::LabelTTF* m_name = nullptr;
    ColorLabelTTF* m_ownedLabel = nullptr;
    engine::Sprite* m_badge = nullptr;
    KvButton* m_icon = nullptr;
    engine::LabelTTF* m_limitLabel = nullptr;
    engine::Sprite* m_countDown = nullptr;
    ColorLabelTTF* m_countDownLabel = nullptr;
    engine::Node* m_firstRow = nullptr;
    engine::LabelTTF* m_salePrice = nullptr;
    engine::Node* m_secondRow = nullptr;
    engine::LabelTTF* m_secondWord = nullptr;
    engine::LabelTTF* m_secondPrice = nullptr;
    engine::LabelTTF* m_description = nullptr;
    KvButton* m_buy = nullptr;
    engine::Weak<engine::LabelTTF> m_overlay;
};
