/*
 * Builds a popup for one NPC with rows stacked downwards, first the task markers and then the
 * shops the NPC's config names. A tapped row opens its screen and then removes the dialog, so the
 * dialog serves one choice. Task rows carry their task id as tag, which is how showTask knows what
 * to open. The close button also removes the dialog, but has the town check its task tips first.
 */
#include "Community/Task/NpcDialog.h"

#include "Community/CommunityLayer.h"
#include "Community/MenuTags.h"
#include "Community/Task/TaskAwardLayer.h"
#include "Community/Task/TaskDialogFrame.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Player/TaskState.h"

using namespace engine;

namespace {

const Color kNameYellow{255, 250, 0};
const Color kDoneGreen{0, 255, 0};
const Color kPlainWhite{255, 255, 255};
constexpr float kCaptionSize = 20;
constexpr float kPopInScale = 0.5f;
constexpr float kPopInTime = 0.2f;
constexpr float kIconX = 20;
constexpr float kCaptionAfterIcon = 50;
constexpr float kStateGap = 5;
constexpr int kMainTaskType = 1;

} // namespace

NpcDialog* NpcDialog::createWithTasks(int npcId, const std::vector<Retained<TaskState>>& markers) {
    auto* dialog = engine::create<NpcDialog>();
    if (dialog && !dialog->initWithTasks(npcId, markers)) {
        return nullptr;
    }
    return dialog;
}

bool NpcDialog::initWithTasks(int npcId, const std::vector<Retained<TaskState>>& markers) {
    m_npcId = npcId;
    KvButton* closeButton = nullptr;
    // The frame hands the close button back through the reference, so it must be built before the
    // callback is set. Its backdrop is needed by addRow.
    const TaskDialogFrame frame(*this, npcId, closeButton);
    m_backdrop = frame.backdrop();
    closeButton->setEndCallback({this, &NpcDialog::close});

    float y = kFirstRowY;
    // The markers come sorted as the data model sorts them; the last one stands at the top.
    for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker) {
        // A marker without a config row is skipped before y moves, so it leaves no gap between the
        // rows.
        const TaskConfig_t* task = GameData::getTaskConf(static_cast<unsigned>((*marker)->taskId));
        if (!task) {
            continue;
        }
        // y is lowered before a row is placed: the first row stands at 266 - 60 = 206, the second
        // at 146.
        y -= kRowStep;
        Node* row = addRow(y, nullptr, (*marker)->taskId, &NpcDialog::showTask);
        const float middle = row->getContentSize().height * 0.5f;
        Sprite* icon = Sprite::create(task->taskType == kMainTaskType ? "PnlTaskResource/task_main.png"
                                                                      : "PnlTaskResource/task_branch.png");
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(kIconX, middle);
        row->addChild(icon);
        LabelTTF* caption = LabelTTF::create(task->name, "Arial-BoldMT", kCaptionSize);
        caption->setColor(kNameYellow);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(kIconX + kCaptionAfterIcon, middle);
        row->addChild(caption);
        // A kNpcTaskTarget marker leaves this null and gets no state label, just its icon and
        // name.
        const char* state = nullptr;
        Color colour = kPlainWhite;
        switch ((*marker)->state) {
        case kNpcTaskFinished:
            state = "(已完成)";
            colour = kDoneGreen;
            break;
        case kNpcTaskDoing:
            state = "(已接)";
            break;
        case kNpcTaskCanAccept:
            state = "(可接)";
            colour = kNameYellow;
            break;
        case kNpcTaskTarget:
            break;
        }
        if (state) {
            LabelTTF* label = LabelTTF::create(state, "Arial-BoldMT", kCaptionSize);
            label->setColor(colour);
            label->setAnchorPoint({0, 0.5f});
            // The state follows the measured width of the name, so the caption must have its text
            // and font before this line.
            label->setPosition(caption->getPositionX() + caption->getContentSize().width + kStateGap, middle);
            row->addChild(label);
        }
    }
    // The shop rows continue from the y the last task row left. Without tasks the first of them
    // takes the top place at 206.
    const CommunityNPC_t* npc = GameData::getNpcConf(npcId);
    if (npc && npc->shop != 0) {
        y -= kRowStep;
        addRow(y, "商店", kShopRowTag, &NpcDialog::showShop);
    }
    if (npc && npc->secretShop != 0) {
        y -= kRowStep;
        addRow(y, "神秘商店", kSecretShopRowTag, &NpcDialog::showSecretShop);
    }

    // The dialog starts at half size and grows to full size in 0.2 seconds; the easing overshoots
    // a little before it settles.
    setScale(kPopInScale);
    runAction(EaseBackOut::create(ScaleTo::create(kPopInTime, 1.0f)));
    return true;
}

// Needs m_backdrop set. The tag tells a task row, which carries its task id, from the shop rows
// with their negative tags. A null caption leaves the row empty for the caller to fill.
Node* NpcDialog::addRow(float y, const char* caption, int32_t tag, void (NpcDialog::*handler)(Node*)) {
    KvButton* row = KvButton::create("PnlCommunityResource/task_cell_bg.png", TaskDialogFrame::kPopupPriority - 1);
    row->setAnchorPoint({0, 0});
    row->setPosition(kRowX, y);
    row->setTag(tag);
    row->setEndCallback({this, handler});
    if (caption) {
        LabelTTF* label = LabelTTF::create(caption, "Arial-BoldMT", kCaptionSize);
        label->setColor(kNameYellow);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(row->getContentSize().width * 0.05f, row->getContentSize().height * 0.5f);
        row->addChild(label);
    }
    m_backdrop->addChild(row);
    return row;
}

void NpcDialog::showTask(Node* row) {
    // The row belongs to this dialog, so its tag is read before the removal, which may free both.
    // Nothing may touch the dialog after that.
    TaskDialogFrame::show(TaskAwardLayer::createWithTask(m_npcId, row->getTag()));
    removeFromParentAndCleanup(true);
}

void NpcDialog::showShop([[maybe_unused]] Node* row) {
    // The shop opens as a new root, the kind for which SubLayerManager empties its stack, so it is
    // not recorded on top of an earlier screen.
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuNpcShop, kSubLayerNewRoot);
    removeFromParentAndCleanup(true);
}

void NpcDialog::showSecretShop([[maybe_unused]] Node* row) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuSecretShop, kSubLayerNewRoot);
    removeFromParentAndCleanup(true);
}

void NpcDialog::close([[maybe_unused]] Node* sender) {
    if (CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer()) {
        town->checkShowTaskTips(true);
    }
    removeFromParentAndCleanup(true);
}
