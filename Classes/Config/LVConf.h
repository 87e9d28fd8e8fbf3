#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <cstdint>

/// The player levels: the experience total at which each level ends.
class LVConf : public ConfigTable {
public:
    static constexpr int kMaxLevel = 300;

    LVConf();

    /// The level of an experience total; the top level, with a log line, when the total is past it.
    int getLevelFromExp(uint64_t exp) const;
    int getLVLimit() const { return m_topLevel; }
    uint64_t getExpLimit() const { return m_cumulative[m_topLevel]; }
    /// The total at which the level starts; 0 for a level the table does not have.
    uint64_t getLVExp(int level) const;
    uint64_t getNextLvExp(uint64_t exp) const;
    /// How far into its level the total is, from 0 to 1; 0 at the top level.
    float getPercent(uint64_t exp) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_cumulative = {};
        m_topLevel = 0;
    }

    std::array<uint64_t, kMaxLevel + 1> m_cumulative{};
    int m_topLevel = 0;
};
