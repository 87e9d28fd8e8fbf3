#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"

#include <cstdint>
#include <string>
#include <vector>

/// The mall's goods as the server sells them: each good's tab, texts, badge, prices, the VIP level of its VIP price
/// (and of buying at all in the pack tab), the units one role may buy, a daily offer's period and one unit's contents.
/// The prices the player pays come from here, never from the client.
class MallGoods : public ConfigTable {
public:
    static constexpr size_t kNameBytes = 23;
    static constexpr size_t kDescriptionBytes = 39;

    struct Good {
        uint32_t id = 0;
        uint32_t tab = 1;
        std::string name;
        std::string description;
        uint32_t badge = 0;
        uint32_t salePrice = 0;
        uint32_t currentPrice = 0;
        uint32_t vipPrice = 0;
        uint32_t vipLevel = 0;
        /// Units one role may buy in all; 0 for no limit.
        uint32_t limit = 0;
        /// An offer that starts again every this many seconds, counted from the Unix epoch; 0 for one without end.
        uint32_t period = 0;
        std::vector<ItemUnit_t> contents;
    };

    MallGoods();

    /// The goods of a tab, in table order.
    std::vector<const Good*> tab(uint32_t tab) const;
    const Good* find(uint32_t id) const;
    /// The price of one unit in force for a player of that VIP level: the current price, else the VIP price from
    /// its level on, else the sale price.
    static uint32_t priceFor(const Good& good, uint32_t vipLevel);

    /// The shipped table, read once from the assets.
    static const MallGoods& shipped();

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_goods.clear(); }

    std::vector<Good> m_goods;
};
