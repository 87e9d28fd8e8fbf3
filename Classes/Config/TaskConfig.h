#pragma once

#include "Config/ConfigTable.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// One line of a story talk.
struct RoleTalk_t {
    int talkRoleID = 0;
    std::string msg;
};

/// A main-line task.
struct TaskConfig_t {
    static constexpr int kSwapSlots = 4;
    static constexpr int kNpcTalks = 3;

    unsigned id = 0;
    int taskType = 1;
    int preTaskID = 0;
    int afterTaskID = 0;
    int accpeptNPC = 0;
    int finishNPC = 0;
    int needLevel = 0;
    int maxLevel = 0;
    int finishType = 0;
    int needID = 0;
    int needCount = 0;
    /// Reward exchanges: slot 0 for every profession, slots 1 to 3 for that profession.
    std::array<int, kSwapSlots> swapID{};
    std::string name;
    std::string tips;
    std::string desc;
    std::array<std::string, kNpcTalks> npcTalk;
    int stageType = 0;
    int npcID = 0;
    int overIndex = 0;
    std::vector<RoleTalk_t> talks;
    int bossID = 0;
};

/// The main-line tasks by id.
class TaskConfig : public ConfigTable {
public:
    TaskConfig();

    const TaskConfig_t* getTaskConfig(unsigned id) const;
    /// Every row, by id.
    const std::map<unsigned, TaskConfig_t>& tasks() const { return m_tasks; }

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_tasks.clear(); }

    std::map<unsigned, TaskConfig_t> m_tasks;
};
