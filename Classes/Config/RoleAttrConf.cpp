#include "Config/RoleAttrConf.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

#include <array>

namespace {

// The factors come in this order: life, outer attack, inner attack, outer defence, inner defence, toughness.
enum Factor { kLife, kOutAttack, kInAttack, kOutDef, kInDef, kToughness, kFactorCount };

} // namespace

RoleAttrConf::RoleAttrConf()
    : ConfigTable("RoleAttrConf::loadFromFile xmlParseFile role_attr_config.xml failded",
                  "RoleAttrConf::loadFromFile xmlDocGetRootElement role_attr_config.xml failded") {}

const RoleAttrConf_t* RoleAttrConf::getRoleAttrConf(int level, int profession) const {
    const auto found = m_rows.find(getMapKey(level, profession));
    return found == m_rows.end() ? nullptr : &found->second;
}

bool RoleAttrConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement type : childrenNamed(root, "ROLE_TYPE")) {
        int profession = 0;
        std::array<float, kFactorCount> factor{};
        if (!TableRow(type).required("ID", profession).floats("roleFactor", factor).ok()) {
            return false;
        }
        engine::log("Role Attr Factor[%f %f %f %f %f %f]", factor[0], factor[1], factor[2], factor[3], factor[4],
                    factor[5]);
        for (const engine::XmlElement element : childrenNamed(type, "LEVEL")) {
            int level = 0;
            RoleAttrConf_t row;
            const bool ok = TableRow(element)
                                .required("LV", level)
                                .optional("life", row.life, 0)
                                .optional("outAttack", row.outAttack, 0)
                                .optional("outDef", row.outDef, 0)
                                .optional("inAttack", row.inAttack, 0)
                                .optional("inDef", row.inDef, 0)
                                .optional("crit", row.crit, 0)
                                .optional("toughness", row.toughness, 0)
                                .optional("reduceHurt", row.reduceHurt, 0)
                                .optional("addhurt", row.addhurt, 0)
                                .optional("recoverHP", row.recoverHP, 0)
                                .optional("suckHP", row.suckHP, 0)
                                .ok();
            if (!ok) {
                return false;
            }
            row.maxLife = static_cast<float>(row.life) * factor[kLife];
            row.maxOutAttack = static_cast<float>(row.outAttack) * factor[kOutAttack];
            row.maxOutDef = static_cast<float>(row.outDef) * factor[kOutDef];
            row.maxInAttack = static_cast<float>(row.inAttack) * factor[kInAttack];
            row.maxInDef = static_cast<float>(row.inDef) * factor[kInDef];
            row.maxToughness = static_cast<float>(row.toughness) * factor[kToughness];
            m_rows.try_emplace(getMapKey(level, profession), row);
        }
    }
    return true;
}
