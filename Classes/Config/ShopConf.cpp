/*
 * Reads each `SHOP` element into a list of goods kept in file order and found by shop id. Missing
 * attributes take defaults, so no row can fail the load.
 */
#include "Config/ShopConf.h"

ShopConf::ShopConf() : ConfigTable("ShopConf::loadFromFile xmlParseDoc shop.xml failded", kNoRootElement) {}

const std::vector<ItemUnit_t>* ShopConf::getItemVec(int shopId) const {
    const auto found = m_shops.find(shopId);
    return found == m_shops.end() ? nullptr : &found->second;
}

bool ShopConf::readRows(engine::XmlElement root) {
    m_shops.clear();
    for (const engine::XmlElement element : childrenNamed(root, "SHOP")) {
        int id = 0;
        TableRow(element).optional("ID", id, 0);
        std::vector<ItemUnit_t> goods;
        for (const engine::XmlElement each : childrenNamed(element, "ITEM")) {
            ItemUnit_t& entry = goods.emplace_back();
            TableRow(each).optional("ID", entry.itemId, 0).optional("count", entry.count, 1);
        }
        // When an id repeats, the first shop stays and the later one is dropped.
        m_shops.try_emplace(id, std::move(goods));
    }
    return true;
}
