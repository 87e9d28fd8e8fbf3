#include "Config/LVConf.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

LVConf::LVConf() : ConfigTable("LVConf::loadFromFile xmlParseDoc level_config.xml failded", kNoRootElement) {}

int LVConf::getLevelFromExp(uint64_t exp) const {
    for (int level = 1; level <= m_topLevel; ++level) {
        if (exp < m_cumulative[level]) {
            return level;
        }
    }
    engine::log("input error exp [%ld]", static_cast<long>(exp));
    return m_topLevel;
}

uint64_t LVConf::getLVExp(int level) const {
    return level >= 1 && level <= m_topLevel ? m_cumulative[level - 1] : 0;
}

uint64_t LVConf::getNextLvExp(uint64_t exp) const {
    const int level = getLevelFromExp(exp);
    return level < m_topLevel ? m_cumulative[level + 1] : m_cumulative[m_topLevel];
}

float LVConf::getPercent(uint64_t exp) const {
    const int level = getLevelFromExp(exp);
    if (level >= m_topLevel || level < 1) {
        return 0;
    }
    const double start = static_cast<double>(m_cumulative[level - 1]);
    const double span = static_cast<double>(m_cumulative[level]) - start;
    return static_cast<float>((static_cast<double>(exp) - start) / span);
}

bool LVConf::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "LEVEL")) {
        int level = 0;
        uint64_t exp = 0;
        if (!TableRow(element).required("LV", level).required("EXP", exp).ok()) {
            return false;
        }
        if (level != m_topLevel + 1) {
            engine::log("LVConf::loadFromFile LV [%d] after [%d]", level, m_topLevel);
            return false;
        }
        // Levels past the last one the table can hold are left out.
        if (level > kMaxLevel) {
            break;
        }
        m_cumulative[level] = m_cumulative[level - 1] + exp;
        m_topLevel = level;
    }
    return true;
}
