#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <string>

/// A bounty task.
struct AwardTask_t {
    int id = 0;
    int needLevel = 0;
    int finishType = 0;
    int needID = 0;
    int needCount = 0;
    int swapID = 0;
    std::string name;
    std::string desc;
};

/// The bounty tasks 1 to 600, by id.
class AwardTaskConfig : public ConfigTable {
public:
    static constexpr int kMaxId = 600;

    AwardTaskConfig();

    /// Null above 600 and for a place no row filled.
    const AwardTask_t* getAwardTaskConfig(unsigned id) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_tasks = {}; }

    std::array<AwardTask_t, kMaxId + 1> m_tasks{};
};
