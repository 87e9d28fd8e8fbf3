/*
 * Turns the `FORCE_CONF` rows into running totals and answers lookups by level or by experience.
 * `readRows` adds each row to the totals of the row before it, starting from the all-zero row 0.
 * The queries then read a total directly or subtract two neighbours to get one level's own share.
 */
#include "Config/RoleForceConfig.h"

#include "Config/TableRow.h"

namespace {

// Every value but the id, which a level adds to the totals.
constexpr std::array kValues = {&RoleForceConf_t::forceExp, &RoleForceConf_t::life,      &RoleForceConf_t::outAttack,
                                &RoleForceConf_t::outDef,   &RoleForceConf_t::inAttack,  &RoleForceConf_t::inDef,
                                &RoleForceConf_t::crit,     &RoleForceConf_t::toughness, &RoleForceConf_t::reduceHurt,
                                &RoleForceConf_t::addHurt,  &RoleForceConf_t::recoverHP};
// Paired with `kValues` by position: `readRows` stores the attribute at index i through the member
// pointer at index i, so both lists must keep the same order and length.
constexpr std::array kNames = {"forceExp", "life",      "outAttack",  "outDef",  "inAttack", "inDef",
                               "crit",     "toughness", "reduceHurt", "addHurt", "recoverHP"};

} // namespace

RoleForceConfig::RoleForceConfig()
    : ConfigTable("RoleForceConf::loadFromFile xmlParseDoc role_force_config.xml failded", kNoRootElement) {}

// Finds the first level whose total exceeds `exp` and returns the one below. With totals 100 and
// 300, 150 gives level 1 and 300 gives level 2.
unsigned RoleForceConfig::getRoleForceLevel(unsigned exp) const {
    for (int level = 1; level <= m_count; ++level) {
        if (static_cast<unsigned>(m_rows[level].forceExp) > exp) {
            return static_cast<unsigned>(level - 1);
        }
    }
    return static_cast<unsigned>(m_count);
}

const RoleForceConf_t* RoleForceConfig::getRoleForceSum(unsigned level) const {
    return level <= static_cast<unsigned>(m_count) ? &m_rows[level] : nullptr;
}

RoleForceConf_t* RoleForceConfig::getRoleForceConf(unsigned level, RoleForceConf_t* out) const {
    if (!out || level == 0 || level > static_cast<unsigned>(m_count)) {
        return nullptr;
    }
    out->id = m_rows[level].id;
    for (const auto value : kValues) {
        // Row 0 is zero, so level 1 yields its own values. Wrapping here undoes any wrapping in
        // the sum.
        out->*value = wrapping(int64_t{m_rows[level].*value} - m_rows[level - 1].*value);
    }
    return out;
}

bool RoleForceConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "FORCE_CONF")) {
        if (m_count == kMaxRows) {
            break;
        }
        RoleForceConf_t row;
        TableRow reader(element);
        reader.required("id", row.id);
        for (size_t i = 0; i < kValues.size(); ++i) {
            reader.optional(kNames[i], row.*kValues[i], 0);
        }
        // Ids must run 1, 2, 3 without gaps, because the id doubles as the array index.
        if (!reader.ok() || row.id != m_count + 1) {
            return false;
        }
        for (const auto value : kValues) {
            row.*value = wrapping(int64_t{row.*value} + m_rows[m_count].*value);
        }
        m_rows[++m_count] = row;
    }
    return true;
}
