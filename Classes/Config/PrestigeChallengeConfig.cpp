#include "Config/PrestigeChallengeConfig.h"

#include "Config/TableRow.h"
#include "Engine/Core/Log.h"

PrestigeChallengeConfig::PrestigeChallengeConfig()
    : ConfigTable("PrestigeChallengeConfig::loadFromFile xmlParseDoc prestige_challenge.xml failded", kNoRootElement) {}

const PrestigeChallenge_t* PrestigeChallengeConfig::getPrestigeChallenge(unsigned n) const {
    return n >= 1 && n <= static_cast<unsigned>(m_count) ? &m_rows[n] : nullptr;
}

const PrestigeChallenge_t* PrestigeChallengeConfig::getPrestigeChallengeByMissionID(int missionId) const {
    for (int n = 1; n <= m_count; ++n) {
        if (m_rows[n].missionID == missionId) {
            return &m_rows[n];
        }
    }
    return nullptr;
}

bool PrestigeChallengeConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "CHALLENGE_CONF")) {
        if (m_count == kMaxCount) {
            break;
        }
        PrestigeChallenge_t row;
        const bool ok = TableRow(element)
                            .required("id", row.id)
                            .requiredText("titleName", row.titleName, 15)
                            .required("needPrestige", row.needPrestige)
                            .required("needLevel", row.needLevel)
                            .required("needYxb", row.needYxb)
                            .required("giftID", row.giftID)
                            .required("missionID", row.missionID)
                            .ok();
        if (!ok) {
            return false;
        }
        if (row.id != m_count + 1) {
            engine::log("PrestigeChallengeConfig::loadFromFile id [%d] after [%d]", row.id, m_count);
            return false;
        }
        m_rows[++m_count] = std::move(row);
    }
    return true;
}
