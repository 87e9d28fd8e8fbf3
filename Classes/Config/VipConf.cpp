/*
 * Loads the VIP levels into a fixed array indexed by level and answers what a level grants and
 * which level an amount of gold reaches. Levels without a row keep an empty description and zeros.
 */
#include "Config/VipConf.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

#include <span>

namespace {

constexpr size_t kFunctionsInFile = 30;
constexpr size_t kDescriptionBytes = 2047;
constexpr int kThreshold = 0;

} // namespace

VipConf::VipConf() : ConfigTable("VipConf::loadFromFile xmlParseDoc vip_config failded", kNoRootElement) {}

int VipConf::getVipFunction(int level, int index) const {
    if (level < 0 || level > kTopLevel || index < 0 || index >= kFunctions) {
        return 0;
    }
    return m_levels[level].functions[index];
}

// A level out of range gets level 0's text, since a reference must point at a real string.
const std::string& VipConf::getDescription(int level) const {
    return m_levels[level >= 0 && level <= kTopLevel ? level : 0].description;
}

// Relies on thresholds rising with the level. With 100 for level 1 and 500 for level 2, 300 gold
// stops at level 2 and returns 1.
int VipConf::getVipLvByCostGold(int gold) const {
    if (gold >= m_levels[kTopLevel].functions[kThreshold]) {
        return kTopLevel;
    }
    for (int level = 1; level <= kTopLevel; ++level) {
        if (m_levels[level].functions[kThreshold] > gold) {
            return level - 1;
        }
    }
    return 0;
}

bool VipConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "VIP")) {
        int level = 0;
        // A row without VIPLV fails the whole load, whereas one with a level out of range is only
        // skipped.
        if (!TableRow(element).required("VIPLV", level).ok()) {
            return false;
        }
        // A row for a level that does not exist is left out.
        if (level < 0 || level > kTopLevel) {
            engine::log("VipConf::loadFromFile VIPLV [%d] out of range", level);
            continue;
        }
        // The file supplies functions 0 to 29; 30 to 49 stay 0.
        Level& row = m_levels[level];
        TableRow(element)
            .optionalText("dec", row.description, kDescriptionBytes)
            .ints("VIPfunction", std::span(row.functions).first(kFunctionsInFile), 0);
    }
    return true;
}
