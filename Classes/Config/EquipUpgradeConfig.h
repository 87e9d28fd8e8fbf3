#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"

#include <map>
#include <vector>

/// What turns one piece of equipment into the next.
struct EquipUpgradeConf_t {
    int equip_id = 0;
    int next_equip = 0;
    int book_id = 0;
    /// Silver.
    int money = 0;
    /// At most five materials.
    std::vector<ItemUnit_t> need;
};

/// The equipment upgrades by equipment id.
class EquipUpgradeConfig : public ConfigTable {
public:
    EquipUpgradeConfig();

    const EquipUpgradeConf_t* getEquipUpgrade(int equipId) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_upgrades.clear(); }

    std::map<int, EquipUpgradeConf_t> m_upgrades;
};
