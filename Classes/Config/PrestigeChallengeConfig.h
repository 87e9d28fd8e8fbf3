#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <string>

/// A prestige title and the challenge that wins it.
struct PrestigeChallenge_t {
    int id = 0;
    std::string titleName;
    int needPrestige = 0;
    int needLevel = 0;
    int needYxb = 0;
    int giftID = 0;
    int missionID = 0;
};

/// The prestige challenges 1 to 50, in order.
class PrestigeChallengeConfig : public ConfigTable {
public:
    static constexpr int kMaxCount = 50;

    PrestigeChallengeConfig();

    int getPrestigeChallengeCount() const { return m_count; }
    /// The n-th challenge from 1; null for 0 or above the count.
    const PrestigeChallenge_t* getPrestigeChallenge(unsigned n) const;
    const PrestigeChallenge_t* getPrestigeChallengeByMissionID(int missionId) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override {
        m_rows = {};
        m_count = 0;
    }

    std::array<PrestigeChallenge_t, kMaxCount + 1> m_rows{};
    int m_count = 0;
};
