#pragma once

#include "Controlls/KvTips.h"
#include "Network/Protocol/Records.h"

class RoleData;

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
    engine::Retained<RoleData> m_role;
    package_equipment_t m_piece;
    SellHandler m_sell;
};
