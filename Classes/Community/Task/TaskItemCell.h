#pragma once

#include "Controlls/KvSelectButton.h"
#include "Network/Protocol/Records.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ColorLabelTTF;

/// One row of the task panel's list: the task's kind, its name, its progress against its goal and, for an accepted
/// task, whether it is under way or ready to hand in.
class TaskItemCell : public KvSelectButton {
public:
    static constexpr const char* kCell = "PnlTaskResource/task_cell.png";
    static constexpr const char* kSelected = "PnlTaskResource/task_select.png";
    static constexpr const char* kOngoing = "PnlTaskResource/task_tip_ongoing.png";
    static constexpr const char* kSubmit = "PnlTaskResource/task_tip_submit.png";
    static constexpr int32_t kPartsZ = 3;

    static TaskItemCell* create(int priority);
    static TaskItemCell* create() { return engine::create<TaskItemCell>(); }

    /// Shows one task of the list; a task without its row shows no name.
    void loadData(const task_info_t& task);

private:
    /// The progress part ("%d") and the goal part ("/%d") of the count.
    engine::LabelTTF* progressPart() const;
    engine::LabelTTF* goalPart() const;

    engine::Sprite* m_kind = nullptr;
    engine::Sprite* m_tip = nullptr;
    engine::LabelTTF* m_name = nullptr;
    ColorLabelTTF* m_count = nullptr;
};
