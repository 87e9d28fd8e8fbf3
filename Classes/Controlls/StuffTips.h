#pragma once

#include "Controlls/KvTips.h"
#include "Network/Protocol/Records.h"

class RoleData;
struct EquipUpgradeConf_t;
struct SwapItem_t;
struct item;

/// The tip of an item or a material: what using it gives or what it forges, its price, count and requirements,
/// and, in the bag, the buttons to use and sell it.
class StuffTips : public KvTips {
public:
    static StuffTips* create() { return engine::create<StuffTips>(); }
    ~StuffTips() override;

    /// `sold` shows the sell price, else the buy price; a count above 0 is shown. Without a role there are no
    /// buttons.
    void setStuffInfo(engine::Node* itemButton, int itemId, int count, bool sold);
    /// The bag's form: the role's entry, with the buttons to use and sell it.
    void setStuffInfo(RoleData* role, const package_item_t& bagItem, engine::Node* itemButton);
    void setSellCallback(const SellHandler& sell) { m_sell = sell; }

    /// Uses the item; what it gives rises as a toast when the server answers, also after the tip has closed.
    void Fun1(engine::Node* sender);
    /// Sells the item through the owner.
    void Fun2(engine::Node* sender);

private:
    // The tip's parts from the bottom up; each moves `row` past what it added.
    void addDescription(const item& known, int& row);
    void addGains(const SwapItem_t& exchange, int& row);
    void addMaterialNeeds(const EquipUpgradeConf_t* upgrade, int& row);
    void addPriceAndRequirements(const item& known, int count, bool sold, const SwapItem_t* exchange,
                                 const EquipUpgradeConf_t* upgrade, int& row);
    /// The icon and the name above the rows.
    void addHeading(const item& known, bool usable, int row);
    void addButtons(const item& known, bool exchanges);

    engine::Retained<RoleData> m_role;
    int m_bagKey = 0;
    int m_itemId = 0;
    int m_count = 0;
    SellHandler m_sell;
};
