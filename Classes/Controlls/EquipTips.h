#pragma once

#include "Controlls/KvTips.h"
#include "Network/Protocol/Records.h"

class RoleData;
struct item;

/// The tip of a piece of equipment: its attributes, price, requirements and, by where it is shown, the buttons to
/// wear, sell, strengthen, change or take it off.
class EquipTips : public KvTips {
public:
    /// Where the tip is shown, which decides its buttons.
    enum Mode : int32_t { kNoButtons = -1, kInBag = 0, kWornChange = 1, kWornUnload = 2, kSellOnly = 3 };
    static constexpr unsigned kForgeTag = 102;
    static constexpr int kFirstWornSlot = 1;
    static constexpr int kLastWornSlot = 8;

    static EquipTips* create() { return engine::create<EquipTips>(); }
    ~EquipTips() override;

    /// `sold` shows the sell price, else the buy price. The item button, when given, is marked while the tip lives.
    void setEquipInfo(RoleData* role, const package_equipment_t& piece, int mode, engine::Node* itemButton, bool sold);
    void setSellCallback(const SellHandler& sell) { m_sell = sell; }

    void onUse(engine::Node* sender);
    void onUnload(engine::Node* sender);
    void onChangeEquip(engine::Node* sender);
    void onStrong(engine::Node* sender);
    void onSell(engine::Node* sender);

private:
    // The tip's parts, bottom up; a row is KvTips::kRow high, counted from the offset above the buttons.
    /// The description and its line; the rows it takes.
    int addDescription(const item& known, float offset);
    /// The extra and the main attributes from the row on, each list under its heading; the row after them.
    int addAttributes(const package_equipment_t& piece, float offset, int row);
    /// The price, the level and the profession needed, from the row on.
    void addNeeds(const item& known, float offset, int priceRow, bool sold);
    void addIconAndName(const item& known, float offset, int priceRow);
    void addButtons(const item& known, int mode);

    engine::Retained<RoleData> m_role;
    package_equipment_t m_piece;
    SellHandler m_sell;
};
