#include "Config/MagicStoreConf.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <set>

namespace {

constexpr int kLowTier = 4;
constexpr int kHighTier = 16;
constexpr int kLevelsDrawn = 5;

int topLevelOf(int tier) {
    if (tier < kLowTier) {
        return 6;
    }
    return tier > kHighTier ? 20 : tier + 3;
}

} // namespace

MagicStoreConf::MagicStoreConf()
    : ConfigTable("MagicStoreConf::loadFromFile xmlParseDoc magic_store.xml failded", kNoRootElement) {}

int MagicStoreConf::getRandStoreArray(int tier, std::array<storeItemInfo_t, kOffers>& out, int& count) const {
    const int top = topLevelOf(tier);
    const int first = m_levelStart[top - kLevelsDrawn];
    const int candidates = m_levelStart[top] - first;
    if (candidates <= 0) {
        return -1;
    }
    std::set<int> items;
    for (int i = first; i < first + candidates; ++i) {
        items.insert(m_rows[i].info.itemId);
    }
    count = candidates <= kOffers - 1 ? candidates : kOffers;
    // Every offer needs an item of its own, so there are no more offers than different items.
    count = std::min(count, static_cast<int>(items.size()));
    for (int place = 0; place < count; ++place) {
        int pick = engine::nextRandom() % candidates;
        const auto taken = [&](int candidate) {
            for (int earlier = 0; earlier < place; ++earlier) {
                if (out[earlier].itemId == m_rows[first + candidate].info.itemId) {
                    return true;
                }
            }
            return false;
        };
        while (taken(pick)) {
            pick = (pick + 1) % candidates;
        }
        out[place] = m_rows[first + pick].info;
    }
    return 0;
}

bool MagicStoreConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "ITEM")) {
        if (static_cast<int>(m_rows.size()) == kMaxRows) {
            break;
        }
        Row row;
        const bool ok = TableRow(element)
                            .required("ID", row.info.itemId)
                            .required("level", row.level)
                            .required("count", row.info.count)
                            .required("price", row.info.price)
                            .ok();
        if (!ok) {
            return false;
        }
        // Levels must come in ascending order and within the table.
        if (row.level < 0 || row.level >= kLevels || (!m_rows.empty() && row.level < m_rows.back().level)) {
            engine::log("MagicStoreConf::loadFromFile level [%d] out of order", row.level);
            continue;
        }
        m_rows.push_back(row);
    }
    // A level without rows starts where the next one does, so that it offers nothing.
    int row = 0;
    for (int level = 0; level <= kLevels; ++level) {
        while (row < static_cast<int>(m_rows.size()) && m_rows[row].level < level) {
            ++row;
        }
        m_levelStart[level] = row;
    }
    return true;
}
