#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"
#include "Config/UnitBaseConf.h"

#include <map>
#include <vector>

struct MonsterUnitConf : UnitBaseConf {
    int resourceID = 0;
    uint16_t aiID = 1;
    /// The mission where the monster is met.
    int missionID = 1;
    int maxDropGold = 1;
    int minDropGold = 1;
    float dropGoldRatio = 1.0f;
    int exp = 0;
    std::vector<itemDrop_t> drop;
};

/// The monsters by id, with their stat blocks and drops.
class MonsterConf : public ConfigTable {
public:
    MonsterConf();

    const MonsterUnitConf* getMonster(unsigned id) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_monsters.clear(); }
    // The monsters always come from their one file.
    std::string assetName(const std::string&) const override { return "config/monster_config.xml"; }

    std::map<unsigned, MonsterUnitConf> m_monsters;
};
