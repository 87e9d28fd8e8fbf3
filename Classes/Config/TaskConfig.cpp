/*
 * Loads the tasks and finds them by id. `readRows` reads a task's own attributes first and gives
 * up on the whole table if a required one is missing. It then lets `readSwaps` unpack the `swapID`
 * number list and `readChildren` collect the talks and the stage. Those two steps report no
 * errors: absent values become defaults, and entries outside the task's arrays are dropped.
 */
#include "Config/TaskConfig.h"

#include "Config/TableRow.h"

namespace {

constexpr size_t kSwapNumbers = 8;
constexpr size_t kTalkBytes = 511;

void storeSwap(TaskConfig_t& task, int slot, int swapId) {
    // A slot the task does not have is left out.
    if (slot >= 0 && slot < TaskConfig_t::kSwapSlots) {
        task.swapID[slot] = swapId;
    }
}

// The attribute is a list of slot and exchange id pairs. "0,501" sets slot 0 to 501 and stops
// there, while "1,501,2,502,3,503" goes on to the second and third pairs. Numbers that are absent
// read as 0, so a task without the attribute gets exchange 0 in slot 0.
void readSwaps(engine::XmlElement element, TaskConfig_t& task) {
    std::array<int, kSwapNumbers> pairs{};
    load_from_file_helper(pairs, element, "swapID");
    storeSwap(task, pairs[0], pairs[1]);
    // A first pair for every profession stands alone; otherwise the three professions follow one another.
    if (pairs[0] != 0) {
        storeSwap(task, pairs[2], pairs[3]);
        storeSwap(task, pairs[4], pairs[5]);
    }
}

// Handles both child kinds in document order. A talk without `idx` reads as 0 and is dropped, and
// a repeated `idx` replaces the earlier text.
void readChildren(engine::XmlElement element, TaskConfig_t& task) {
    for (const engine::XmlElement child : element.children()) {
        if (child.name() == "NpcTalk") {
            int index = 0;
            std::string text;
            TableRow(child).optional("idx", index, 0).optionalText("msg", text, kTalkBytes);
            // The file counts the talks from 1.
            if (index >= 1 && index <= TaskConfig_t::kNpcTalks) {
                task.npcTalk[index - 1] = std::move(text);
            }
        } else if (child.name() == "Stage") {
            // These fields belong to the task itself, so a second `Stage` overwrites them, with 0
            // for whatever it omits, while its talk lines are appended to those already read.
            TableRow(child)
                .optional("stageType", task.stageType, 0)
                .optional("npcID", task.npcID, 0)
                .optional("overIndex", task.overIndex, 0);
            for (const engine::XmlElement line : childrenNamed(child, "Talk")) {
                RoleTalk_t& talk = task.talks.emplace_back();
                TableRow(line).optional("talkRoleID", talk.talkRoleID, 0).optionalText("msg", talk.msg, 255);
            }
        }
    }
}

} // namespace

TaskConfig::TaskConfig() : ConfigTable("TaskConfig::loadFromFile xmlParseDoc tasks.xml failded", kNoRootElement) {}

const TaskConfig_t* TaskConfig::getTaskConfig(unsigned id) const {
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : &found->second;
}

bool TaskConfig::readRows(engine::XmlElement root) {
    for (const engine::XmlElement element : childrenNamed(root, "Task")) {
        TaskConfig_t task;
        const bool ok = TableRow(element)
                            .required("ID", task.id)
                            .requiredText("name", task.name, 31)
                            .optionalText("tips", task.tips, 31)
                            .requiredText("desc", task.desc, 127)
                            .optional("taskType", task.taskType, 1)
                            .optional("preTaskID", task.preTaskID, 0)
                            .optional("afterTaskID", task.afterTaskID, 0)
                            .optional("accpeptNPC", task.accpeptNPC, 0)
                            .optional("finishNPC", task.finishNPC, 0)
                            .optional("needLevel", task.needLevel, 0)
                            .optional("maxLevel", task.maxLevel, 0)
                            .optional("finishType", task.finishType, 0)
                            .optional("needID", task.needID, 0)
                            .optional("needCount", task.needCount, 0)
                            .optional("bossID", task.bossID, 0)
                            .ok();
        if (!ok) {
            return false;
        }
        readSwaps(element, task);
        readChildren(element, task);
        // A repeated task id keeps the first task.
        m_tasks.try_emplace(task.id, std::move(task));
    }
    return true;
}
