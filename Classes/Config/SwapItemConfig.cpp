/*
 * Loads the exchanges, each with the items it takes and the items it gives, and finds them by id.
 * An entry's own attributes are read first, because its swap type decides how its `ITEM_OUT`
 * children are parsed: as a plain item list or as prizes with roll bounds. Any entry or item that
 * lacks a required attribute fails the whole load.
 */
#include "Config/SwapItemConfig.h"

namespace {

enum SwapType { kSwapFixed = 1, kSwapRandom = 2 };

// Both bounds are required, since a prize without them could not be matched to a roll; a missing
// count becomes 0.
bool readRandomOutputs(engine::XmlElement element, std::vector<RandItemUint_t>& list) {
    list.clear();
    for (const engine::XmlElement each : childrenNamed(element, "ITEM")) {
        RandItemUint_t entry;
        const bool ok = TableRow(each)
                            .required("ID", entry.itemId)
                            .optional("count", entry.count, 0)
                            .required("randStart", entry.randStart)
                            .required("randEnd", entry.randEnd)
                            .ok();
        if (!ok) {
            return false;
        }
        list.push_back(entry);
    }
    return true;
}

} // namespace

SwapItemConfig::SwapItemConfig()
    : ConfigTable("SwapItemConfig::loadFromFile xmlParseDoc swap.xml failded", kNoRootElement) {}

const SwapItem_t* SwapItemConfig::getSwapItem(int id) const {
    const auto found = m_swaps.find(id);
    return found == m_swaps.end() ? nullptr : &found->second;
}

bool SwapItemConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "SWAP_ENTRY")) {
        SwapItem_t swap;
        const bool ok = TableRow(element)
                            .required("ID", swap.id)
                            .optional("swapType", swap.swapType, kSwapFixed)
                            .optional("limitType", swap.limitType, 0)
                            .optional("mulSet", swap.mulSet, 0)
                            .optional("dateStart", swap.dateStart, 0)
                            .optional("dateEnd", swap.dateEnd, 0)
                            .optional("limitCount", swap.limitCount, 0)
                            .ok();
        if (!ok) {
            return false;
        }
        // Both list readers clear their target first, so if `ITEM_IN` or `ITEM_OUT` is repeated,
        // the last one replaces the earlier ones. With any swap type other than 1 or 2, `ITEM_OUT`
        // is skipped without an error.
        for (const engine::XmlElement child : element.children()) {
            bool read = true;
            if (child.name() == "ITEM_IN") {
                read = load_from_file_helper2(swap.itemIn, child);
            } else if (child.name() == "ITEM_OUT" && swap.swapType == kSwapFixed) {
                read = load_from_file_helper2(swap.itemOut, child);
            } else if (child.name() == "ITEM_OUT" && swap.swapType == kSwapRandom) {
                read = readRandomOutputs(child, swap.randItemOut);
            }
            if (!read) {
                return false;
            }
        }
        // The first exchange with a given id wins; later duplicates are ignored.
        m_swaps.try_emplace(swap.id, std::move(swap));
    }
    return true;
}
