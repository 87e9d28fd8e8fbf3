/*
 * Loads the guided tutorial into a map ordered by step and finds steps by number, task or level.
 * The number is the map's key, while task and level need a scan in ascending step order. Lookups
 * return null when nothing matches, and otherwise point into m_steps until the rows are cleared.
 */
#include "Config/TutorialConfig.h"

#include "Config/TableRow.h"

#include <array>

TutorialConfig::TutorialConfig()
    : ConfigTable("TutorialConfig::loadFromFile xmlParseDoc tutorial.xml failded", kNoRootElement) {}

const TutorialConfig_t* TutorialConfig::getTutorialConfByStep(int step) const {
    const auto found = m_steps.find(step);
    return found == m_steps.end() ? nullptr : &found->second;
}

// Returns the lowest step that names the task. Steps without a task_id hold 0, so a search for 0
// finds the first of those.
const TutorialConfig_t* TutorialConfig::getTutorialConfWithTask(int taskId) const {
    for (const auto& [step, row] : m_steps) {
        if (row.task_id == taskId) {
            return &row;
        }
    }
    return nullptr;
}

const TutorialConfig_t* TutorialConfig::getTutorialConfWithLevel(int level) const {
    for (const auto& [step, row] : m_steps) {
        if (row.need_level == level) {
            return &row;
        }
    }
    return nullptr;
}

bool TutorialConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "tutorial")) {
        TutorialConfig_t row;
        // Holds up to 100 item ids, with -1 as the end mark: 5, 7, -1 gives two ids.
        std::array<int, 100> items{};
        TableRow(element)
            .optional("step", row.step, 0)
            .optional("type", row.type, 0)
            .optional("need_level", row.need_level, 0)
            .optional("task_id", row.task_id, 0)
            .optional("ui_id", row.ui_id, 0)
            .optional("func_id", row.func_id, 0)
            .ints("need_item_id", items, -1)
            .optional("action", row.action, 0)
            .optional("next_step", row.next_step, 0)
            .optional("depend", row.depend, 0)
            .optionalText("play_describe", row.play_describe, 31);
        for (size_t i = 0; i < items.size() && items[i] != -1; ++i) {
            row.need_item_id.push_back(items[i]);
        }
        for (const engine::XmlElement each : childrenNamed(element, "operate")) {
            OperateConfig_t& operation = row.operations.emplace_back();
            TableRow(each)
                .optional("sub_step", operation.sub_step, 0)
                .optional("count", operation.count, 0)
                .optional("force", operation.force, 0)
                .optional("func_id", operation.func_id, 0)
                .optionalText("describe", operation.describe, 31);
        }
        // The first row of a repeated step stays; a row without a step is filed under 0.
        m_steps.try_emplace(row.step, std::move(row));
    }
    return true;
}
