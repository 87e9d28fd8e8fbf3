/*
 * Keeps the bounty tasks in an array indexed by id, where an id of 0 marks an empty place. Both
 * the lookup and the duplicate test in readRows rest on that mark.
 */
#include "Config/AwardTaskConfig.h"

#include "Config/TableRow.h"

AwardTaskConfig::AwardTaskConfig()
    : ConfigTable("AwardTaskConfig::loadFromFile xmlParseDoc award_tasks.xml failded", kNoRootElement) {}

const AwardTask_t* AwardTaskConfig::getAwardTaskConfig(unsigned id) const {
    // The range test comes first, as it guards the index; a negative id turned unsigned is far
    // above 600 and gives null.
    return id <= kMaxId && m_tasks[id].id != 0 ? &m_tasks[id] : nullptr;
}

bool AwardTaskConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "Task")) {
        int id = 0;
        if (!TableRow(element).required("ID", id).ok()) {
            return false;
        }
        // Skips the row without failing the table, and before its other fields are read. For a
        // repeated id the first row stays.
        if (id < 0 || id > kMaxId || m_tasks[id].id != 0) {
            continue;
        }
        AwardTask_t task;
        task.id = id;
        const bool ok = TableRow(element)
                            .optional("needLevel", task.needLevel, 0)
                            .optional("finishType", task.finishType, 0)
                            .optional("needID", task.needID, 0)
                            .optional("needCount", task.needCount, 0)
                            .optional("swapID", task.swapID, 0)
                            .optionalText("name", task.name, 31)
                            .requiredText("desc", task.desc, 127)
                            .ok();
        if (!ok) {
            return false;
        }
        m_tasks[id] = std::move(task);
    }
    return true;
}
