/*
 * Loads the `NERVE` rows in level order and carries along what all levels so far have added to
 * each attribute. A caller therefore gets the full bonus of a level from its single row, without
 * adding up the earlier ones.
 */
#include "Config/RoleNerveConfig.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

RoleNerveConfig::RoleNerveConfig()
    : ConfigTable("RoleNerveConfig::loadFromFile xmlParseDoc nerve_config.xml failded", kNoRootElement) {}

// A level up to 640 that the table did not fill returns a default row with id 0 and zero sums, not
// null.
const RoleNerve_t* RoleNerveConfig::getRoleNerve(unsigned level) const {
    return level <= kMaxLevel ? &m_rows[level] : nullptr;
}

bool RoleNerveConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "NERVE")) {
        if (m_count == kMaxLevel) {
            break;
        }
        RoleNerve_t row;
        const bool ok = TableRow(element)
                            .required("id", row.id)
                            .requiredText("name", row.name, 15)
                            .required("need_air", row.need_air)
                            .required("rate", row.rate)
                            .required("effect_type", row.effect_type)
                            .required("effect_value", row.effect_value)
                            .required("cooldown", row.cooldown)
                            .required("need_level", row.need_level)
                            .ok();
        if (!ok || row.id != m_count + 1) {
            return false;
        }
        // Start from the previous level's sums, then raise one. If levels 1 and 2 both have type 2
        // with values 10 and 5, `sums[1]` is 10, then 15.
        row.sums = m_rows[m_count].sums;
        if (row.effect_type >= 1 && row.effect_type <= RoleNerve_t::kAttributeTypes) {
            int& sum = row.sums[row.effect_type - 1];
            sum = wrapping(int64_t{sum} + row.effect_value);
        } else {
            // A type that names no attribute raises nothing.
            engine::log("NERVE effect_type ERR: id=%d type=%d", row.id, row.effect_type);
        }
        m_rows[++m_count] = std::move(row);
    }
    return true;
}
