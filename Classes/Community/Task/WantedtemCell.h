#pragma once

#include "Controlls/KvSelectButton.h"
#include "Network/Protocol/Records.h"

namespace engine {
class Sprite;
}
class HRichLabelTTF;

/// One row of the bounty board: the task's name in the colour of its stars, the stars, and the mark of its state.
class WantedtemCell : public KvSelectButton {
public:
    /// Null when the row cannot be built.
    static WantedtemCell* create(int priority);

    bool initView();
    /// Fills the row from the task; a task the table lacks shows an empty row.
    void loadData(const award_task_info_t& task);
    void refreshStar(int stars);

private:
    engine::Weak<engine::Sprite> m_state;
    engine::Weak<HRichLabelTTF> m_name;
    engine::Weak<engine::Node> m_stars;
};
