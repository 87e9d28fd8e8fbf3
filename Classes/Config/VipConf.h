#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <string>

/// What each VIP level grants: a description and 50 function values. Function 0 is the recharged gold that
/// reaches the level.
class VipConf : public ConfigTable {
public:
    static constexpr int kTopLevel = 12;
    static constexpr int kFunctions = 50;

    VipConf();

    /// 0 outside levels 0 to 12 or functions 0 to 49.
    int getVipFunction(int level, int index) const;
    const std::string& getDescription(int level) const;
    int getVipLvByCostGold(int gold) const;

private:
    struct Level {
        std::string description;
        std::array<int, kFunctions> functions{};
    };

    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_levels = {}; }

    std::array<Level, kTopLevel + 1> m_levels{};
};
