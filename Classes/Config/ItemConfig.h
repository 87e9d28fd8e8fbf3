#pragma once

#include "Config/ConfigTable.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// An item of the catalogue. Its class is its id divided by 10000: 1 items, 2 and 3 materials, 4 equipment,
/// 6 partner cards; the class decides which of the class fields the file fills.
struct item {
    uint32_t item_id = 0;
    std::string item_name;
    std::string description;
    int profession = 0;
    int level = 0;
    int quarty = 1;
    int price_buy = 0;
    int price_sell = 0;
    int piece_gold = 0;
    int max = 1;
    int missionid = 11;

    /// Items and equipment: the kind; for equipment also the slot it is worn in.
    int item_type = 0;
    int effect = 0;
    int last_val = 0;
    int used = 0;
    float equip_fac = 0;
    int base_hp = 0;
    float base_outatt = 0;
    float base_inatt = 0;
    float base_outdef = 0;
    float base_indef = 0;
    float base_crit = 0;
    float base_defcrit = 0;
    /// Partner cards: the partner the card stands for.
    int partnerID = 0;

    int itemClass() const { return static_cast<int>(item_id / 10000); }
};

/// The item catalogue by item id.
class ItemConfig : public ConfigTable {
public:
    ItemConfig();

    const item* getItem(uint32_t id) const;
    /// The ids of the run of existing items that starts at `n` - 31009.
    std::vector<uint32_t> getPartnerPieceVec(uint32_t n) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_items.clear(); }

    std::map<uint32_t, item> m_items;
};
