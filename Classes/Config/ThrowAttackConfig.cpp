/*
 * Loads the projectile table from XML and looks rows up by id. readRows builds one row per
 * THROW_ATTACK element, then hands the element to readFlight, which picks the child element to
 * read from the row's throwType. A failed row ends the load with false. Lookups return pointers
 * into m_throws, so clearRows makes them dangle.
 */
#include "Config/ThrowAttackConfig.h"

#include "Config/TableRow.h"

#include <span>

namespace {

// Ties a throwType to its child element and attribute names; the position of a name is its index
// in throwValues.
struct Flight {
    int type;
    const char* element;
    std::array<const char*, 4> values;
};

// Each flight type reads its values from its own element; unnamed values stay 0.
constexpr std::array<Flight, 4> kFlights{{
    {1, "THROW_SPEED", {"throwSpeedX", "throwSpeedY", "throwSpeedAddX", "throwSpeedAddY"}},
    {2, "THROW_BEZIER", {"throwSpeed", "throwHeight"}},
    {3, "THROW_FOLLOW", {"throwFollowX", "throwFollowY"}},
    {4, "THROW_TRACE", {"throwTraceX", "throwTraceY"}},
}};

// Needs row.throwType to be read already. A type outside the table, or a row without the matching
// child element, passes with throwValues at 0.
bool readFlight(engine::XmlElement element, ThrowAttackConfig_t& row) {
    for (const Flight& flight : kFlights) {
        if (flight.type != row.throwType) {
            continue;
        }
        for (const engine::XmlElement child : childrenNamed(element, flight.element)) {
            TableRow values(child);
            // The null names that pad the list end the loop: type 2 fills values 0 and 1 and
            // leaves 2 and 3 alone.
            for (size_t i = 0; i < flight.values.size() && flight.values[i]; ++i) {
                values.required(flight.values[i], row.throwValues[i]);
            }
            if (!values.ok()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

ThrowAttackConfig::ThrowAttackConfig()
    : ConfigTable("ThrowAttackConfig::loadThrowAttackFromXML xmlParseDoc throw_attack_config.xml failded",
                  "ThrowAttackConfig::loadThrowAttackFromXML xmlDocGetRootElement throw_attack_config.xml failded") {}

const ThrowAttackConfig_t* ThrowAttackConfig::getThrowAttackFromID(uint16_t id) const {
    const auto found = m_throws.find(id);
    return found == m_throws.end() ? nullptr : &found->second;
}

bool ThrowAttackConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "THROW_ATTACK")) {
        ThrowAttackConfig_t row;
        const bool ok = TableRow(element)
                            .required("ID", row.id)
                            .required("resID", row.resID)
                            .required("attackType", row.attackType)
                            .required("attackValue", row.attackValue)
                            .required("throwType", row.throwType)
                            .floats("throwStartX", row.throwStart)
                            .optional("fixDirection", row.fixDirection, 0)
                            .optional("judgeCollide", row.judgeCollide, 0)
                            .optional("attackInterval", row.attackInterval, 0.5f)
                            .ok();
        if (!ok || !readFlight(element, row)) {
            return false;
        }
        // try_emplace keeps the first row when an ID is repeated.
        m_throws.try_emplace(row.id, row);
    }
    return true;
}
