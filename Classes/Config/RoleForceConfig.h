#pragma once

#include "Config/ConfigTable.h"

#include <array>

/// One inner-force level; as stored in the table, every value is the total up to that level.
struct RoleForceConf_t {
    int id = 0;
    int forceExp = 0;
    int life = 0;
    int outAttack = 0;
    int outDef = 0;
    int inAttack = 0;
    int inDef = 0;
    int crit = 0;
    int toughness = 0;
    int reduceHurt = 0;
    int addHurt = 0;
    int recoverHP = 0;
};

/// The inner-force levels 1 to 99, kept as running totals.
class RoleForceConfig : public ConfigTable {
public:
    static constexpr int kMaxRows = 99;

    RoleForceConfig();

    int count() const { return m_count; }
    unsigned getRoleForceLevel(unsigned exp) const;
    /// The totals up to the level, 0 to the count; null beyond.
    const RoleForceConf_t* getRoleForceSum(unsigned level) const;
    /// The level's own increments, for 1 to the count; null otherwise.
    RoleForceConf_t* getRoleForceConf(unsigned level, RoleForceConf_t* out) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_rows = {};
        m_count = 0;
    }

    std::array<RoleForceConf_t, kMaxRows + 1> m_rows{};
    int m_count = 0;
};
