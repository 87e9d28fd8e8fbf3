#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"

#include <map>
#include <vector>

/// The goods of each NPC shop, by shop id.
class ShopConf : public ConfigTable {
public:
    ShopConf();

    const std::vector<ItemUnit_t>* getItemVec(int shopId) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_shops.clear(); }

    std::map<int, std::vector<ItemUnit_t>> m_shops;
};
