#pragma once

#include "Config/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

/// One operation the player is led through within a tutorial step.
struct OperateConfig_t {
    int sub_step = 0;
    int count = 0;
    int force = 0;
    int func_id = 0;
    std::string describe;
};

/// A step of the guided tutorial.
struct TutorialConfig_t {
    int step = 0;
    int type = 0;
    int need_level = 0;
    int task_id = 0;
    int ui_id = 0;
    int func_id = 0;
    std::vector<int> need_item_id;
    int action = 0;
    int next_step = 0;
    int depend = 0;
    std::string play_describe;
    std::vector<OperateConfig_t> operations;
};

/// The tutorial steps, in ascending step order.
class TutorialConfig : public ConfigTable {
public:
    TutorialConfig();

    const std::map<int, TutorialConfig_t>& steps() const { return m_steps; }
    const TutorialConfig_t* getTutorialConfByStep(int step) const;
    const TutorialConfig_t* getTutorialConfWithTask(int taskId) const;
    const TutorialConfig_t* getTutorialConfWithLevel(int level) const;

private:
    bool readRows(engine::XmlElement root) override;
    void clearRows() override { m_steps.clear(); }

    std::map<int, TutorialConfig_t> m_steps;
};
