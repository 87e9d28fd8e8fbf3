#pragma once

#include "Config/ConfigTable.h"
#include "Config/TableRow.h"

#include <map>

/// The base attributes of one profession at one level, with the most training may add to them.
struct RoleAttrConf_t {
    int life = 0;
    int outAttack = 0;
    int outDef = 0;
    int inAttack = 0;
    int inDef = 0;
    int crit = 0;
    int toughness = 0;
    int reduceHurt = 0;
    int addhurt = 0;
    int recoverHP = 0;
    int suckHP = 0;
    float maxLife = 0;
    float maxOutAttack = 0;
    float maxOutDef = 0;
    float maxInAttack = 0;
    float maxInDef = 0;
    float maxToughness = 0;
};

/// The base attributes by level and profession.
class RoleAttrConf : public ConfigTable {
public:
    RoleAttrConf();

    static int getMapKey(int level, int profession) { return wrapping(level + profession * int64_t{10000}); }
    const RoleAttrConf_t* getRoleAttrConf(int level, int profession) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_rows.clear(); }

    std::map<int, RoleAttrConf_t> m_rows;
};
