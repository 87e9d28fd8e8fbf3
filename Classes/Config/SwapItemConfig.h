#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"

#include <cstdint>
#include <map>
#include <vector>

/// A prize that a random exchange gives when the roll falls between its bounds.
struct RandItemUint_t {
    int itemId = 0;
    int count = 0;
    float randStart = 0;
    float randEnd = 0;
};

/// An exchange: what it takes, and what it gives (type 1) or may give (type 2).
struct SwapItem_t {
    int id = 0;
    uint8_t swapType = 1;
    int mulSet = 0;
    int dateStart = 0;
    int dateEnd = 0;
    int limitType = 0;
    int limitCount = 0;
    std::vector<ItemUnit_t> itemIn;
    std::vector<ItemUnit_t> itemOut;
    std::vector<RandItemUint_t> randItemOut;
};

/// The exchanges by id: task rewards, gift boxes, shop offers.
class SwapItemConfig : public ConfigTable {
public:
    SwapItemConfig();

    const SwapItem_t* getSwapItem(int id) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_swaps.clear(); }

    std::map<int, SwapItem_t> m_swaps;
};
