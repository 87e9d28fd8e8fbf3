/*
 * Reads ITEM rows into a map from equipment id to its upgrade, turning the flat list of need
 * numbers into pairs; one bad row fails the load.
 */
#include "Config/EquipUpgradeConfig.h"

#include <array>

namespace {

// Two numbers per material, which gives the limit of five.
constexpr size_t kNeedNumbers = 10;

} // namespace

EquipUpgradeConfig::EquipUpgradeConfig()
    : ConfigTable("EquipUpgradeConfig::loadFromFile xmlParseDoc EquipmentUpgrade.xml failded", kNoRootElement) {}

const EquipUpgradeConf_t* EquipUpgradeConfig::getEquipUpgrade(int equipId) const {
    const auto found = m_upgrades.find(equipId);
    return found == m_upgrades.end() ? nullptr : &found->second;
}

bool EquipUpgradeConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "ITEM")) {
        EquipUpgradeConf_t row;
        std::array<int, kNeedNumbers> need{};
        const bool ok = TableRow(element)
                            .required("equip_id", row.equip_id)
                            .required("next_equip", row.next_equip)
                            .required("book_id", row.book_id)
                            .optional("money", row.money, 0)
                            .ints("need", need, 0)
                            .ok();
        if (!ok) {
            return false;
        }
        // A zero in either place of a pair ends the list: 101, 5, 102, 3, 0, 0 gives two
        // materials, while 101, 5, 0, 3, 104, 1 gives one, since nothing after the gap is read.
        for (size_t i = 0; i + 1 < need.size() && need[i] != 0 && need[i + 1] != 0; i += 2) {
            row.need.push_back({need[i], need[i + 1]});
        }
        m_upgrades.try_emplace(row.equip_id, std::move(row));
    }
    return true;
}
