/*
 * Reads the goods for sale from an XML table and answers lookups by tab and by id, and the price
 * in force for a VIP level. The shared table is loaded at the first call of `shipped` and is
 * constant afterwards, so the pointers into it that the lookups return stay valid. Loading empties
 * the rows first and gives up at the first bad one.
 */
#include "StandIn/MallGoods.h"

MallGoods::MallGoods() : ConfigTable("MallGoods cannot parse %s", kNoRootElement) {}

std::vector<const MallGoods::Good*> MallGoods::tab(uint32_t tab) const {
    std::vector<const Good*> goods;
    for (const Good& good : m_goods) {
        if (good.tab == tab) {
            goods.push_back(&good);
        }
    }
    return goods;
}

const MallGoods::Good* MallGoods::find(uint32_t id) const {
    for (const Good& good : m_goods) {
        if (good.id == id) {
            return &good;
        }
    }
    return nullptr;
}

// A price of 0 counts as not set. With a sale price of 100 and a VIP price of 80 from level 3,
// level 2 pays 100 and level 3 pays 80; a current price of 60 overrides both.
uint32_t MallGoods::priceFor(const Good& good, uint32_t vipLevel) {
    if (good.currentPrice != 0) {
        return good.currentPrice;
    }
    if (good.vipPrice != 0 && vipLevel >= good.vipLevel) {
        return good.vipPrice;
    }
    return good.salePrice;
}

const MallGoods& MallGoods::shipped() {
    static const MallGoods table = [] {
        MallGoods goods;
        goods.loadFromFile("config/mall.xml");
        return goods;
    }();
    return table;
}

bool MallGoods::readRows(engine::XmlElement root) {
    m_goods.clear();
    for (const engine::XmlElement element : childrenNamed(root, "GOOD")) {
        Good good;
        TableRow row(element);
        row.required("ID", good.id)
            .optional("tab", good.tab, 1)
            .requiredText("name", good.name, kNameBytes)
            .optionalText("description", good.description, kDescriptionBytes)
            .optional("badge", good.badge, 0)
            .required("sale", good.salePrice)
            .optional("current", good.currentPrice, 0)
            .optional("vipPrice", good.vipPrice, 0)
            .optional("vipLevel", good.vipLevel, 0)
            .optional("limit", good.limit, 0)
            .optional("period", good.period, 0);
        // One bad good fails the whole table, and so does a good without contents.
        if (!row.ok() || !load_from_file_helper2(good.contents, element) || good.contents.empty()) {
            return false;
        }
        m_goods.push_back(std::move(good));
    }
    return true;
}
