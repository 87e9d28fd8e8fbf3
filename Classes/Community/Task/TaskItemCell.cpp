/*
 * Builds a selectable list row once and then refills it from task records. The factory creates the
 * pictures and labels as children of the button, and loading a task changes their texts, colours
 * and textures without adding nodes. The count is one label object with two tagged parts, which
 * loading looks up, rewrites and lines up again.
 */
#include "Community/Task/TaskItemCell.h"

#include "Config/GameData.h"
#include "Controlls/ColorLabelTTF.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"

#include <cmath>

using namespace engine;

namespace {

// Ids from this one up get the branch picture: 699 shows as a main task, 700 as a branch task.
constexpr int kFirstBranchTask = 700;
constexpr uint8_t kAccepted = 1;
constexpr float kNameSize = 22;
constexpr float kCountSize = 20;
constexpr float kIconX = 40;
constexpr float kNameX = 70;
constexpr float kCountFromRight = 80;
constexpr int32_t kProgressPart = 0;
constexpr int32_t kGoalPart = 1;

void showPicture(Sprite* sprite, const char* file) {
    sprite->setTexture(TextureCache::sharedTextureCache()->addImage(file));
}

} // namespace

// Returns null when the button itself cannot be set up. The parts that loadData writes to are
// created here, so a row has to come from this factory before it is filled.
TaskItemCell* TaskItemCell::create(int priority) {
    auto* cell = engine::make<TaskItemCell>();
    if (!cell->initWithFile(kCell, kSelected, nullptr, priority, false)) {
        return nullptr;
    }
    const Size size = cell->getContentSize();
    cell->m_kind = Sprite::create("PnlTaskResource/task_main.png");
    cell->m_kind->setPosition(kIconX, size.height / 2);
    cell->addChild(cell->m_kind, kPartsZ);
    cell->m_tip = Sprite::create(kOngoing);
    cell->m_tip->setAnchorPoint({1, 1});
    cell->m_tip->setPosition(size.width, size.height);
    cell->addChild(cell->m_tip, kPartsZ);
    cell->m_name = LabelTTF::create("", "Arial-BoldMT", kNameSize);
    cell->m_name->setAnchorPoint({0, 0.5f});
    cell->m_name->setPosition(kNameX, size.height / 2);
    cell->addChild(cell->m_name, kPartsZ);
    // The sample text is split at the dollar signs into the parts "2" and "/20", which carry the
    // child tags 0 and 1 that progressPart and goalPart look up.
    cell->m_count = ColorLabelTTF::create("2$/20$", kWhite, {kGreen}, "Arial-BoldMT", kCountSize);
    cell->m_count->setAnchorPoint({0, 0.5f});
    cell->m_count->setPosition(size.width - kCountFromRight, size.height / 2);
    cell->addChild(cell->m_count, kPartsZ);
    return cell;
}

LabelTTF* TaskItemCell::progressPart() const {
    return dynamic_cast<LabelTTF*>(m_count->getChildByTag(kProgressPart));
}

LabelTTF* TaskItemCell::goalPart() const {
    return dynamic_cast<LabelTTF*>(m_count->getChildByTag(kGoalPart));
}

void TaskItemCell::loadData(const task_info_t& task) {
    const TaskConfig_t* row = GameData::getTaskConf(task.task_id);
    m_name->setString(row ? row->name : std::string());
    const bool branch = task.task_id >= static_cast<uint32_t>(kFirstBranchTask);
    showPicture(m_kind, branch ? "PnlTaskResource/task_branch.png" : "PnlTaskResource/task_main.png");

    LabelTTF* progress = progressPart();
    LabelTTF* goal = goalPart();
    progress->setString(engine::format("%d", task.progress));
    goal->setString(engine::format("/%d", task.goal));
    // The goal starts where the progress ends, so the progress text must be set before its width
    // is read. For 3 of 20 the parts are "3" and "/20"; a progress width of 11.6 puts the goal at
    // 11.
    goal->setPositionX(std::floor(progress->getContentSize().width));
    // Colours and mark go back to the plain look first, because a refilled row would otherwise
    // keep those of its previous task. A task not yet accepted stops at this look.
    goal->setColor(kWhite);
    progress->setColor(kWhite);
    m_tip->setVisible(false);
    if (task.accept_state != kAccepted) {
        return;
    }
    goal->setColor(kGreen);
    // Progress beyond the goal is logged and shown without a mark; the goal is already green by
    // then, the progress still white.
    if (task.progress > task.goal) {
        engine::log("Task data error!");
        return;
    }
    // At 20 of 20 the hand-in picture appears and both parts are green; at 19 of 20 the progress
    // stays white under the ongoing picture.
    const bool reached = task.progress == task.goal;
    showPicture(m_tip, reached ? kSubmit : kOngoing);
    progress->setColor(reached ? kGreen : kWhite);
    m_tip->setVisible(true);
}
