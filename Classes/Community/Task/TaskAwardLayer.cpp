/*
 * Builds a popup for one task and carries out the single action its state allows. Setup reads the
 * task's state from the shared task map and its texts and rewards from the config tables, then
 * wires the buttons to the handlers below. A tap looks the task up again, so the action follows
 * the state at that moment, not the caption drawn earlier. Accepting is the one path that waits:
 * the request goes out, and the accept notification later updates the shared state, starts the
 * pathfinding and removes the dialog.
 */
#include "Community/Task/TaskAwardLayer.h"

#include "Community/CommunityLayer.h"
#include "Community/Task/TaskDialogFrame.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTips.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/LabelTTF.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

#include <cstdlib>

using namespace engine;

namespace {

const Color kNameYellow{255, 250, 0};
constexpr float kCaptionSize = 20;
constexpr float kCountSize = 18;
constexpr uint8_t kAvailable = 2;
constexpr uint8_t kAccepted = 1;
constexpr int kItemClassDivisor = 10000;
constexpr int kEquipmentClass = 4;
constexpr int kCardClass = 2;
constexpr float kRewardX = 260;
constexpr float kRewardStep = 115;
constexpr float kRewardY = 130;

} // namespace

int TaskAwardLayer::rewardExchange(const std::array<int, 4>& swapIds, int profession) {
    if (swapIds[0] != 0) {
        return swapIds[0];
    }
    // Slot 0 was handled above, so only 1 to 3 may index here. With {0, 11, 12, 13}, profession 2
    // gives 12, while 0 or 4 gives 0, meaning no exchange.
    return profession >= 1 && profession < static_cast<int>(swapIds.size()) ? swapIds[static_cast<size_t>(profession)]
                                                                            : 0;
}

TaskAwardLayer* TaskAwardLayer::createWithTask(int npcId, int taskId) {
    auto* dialog = engine::create<TaskAwardLayer>();
    if (dialog && !dialog->initWithTask(npcId, taskId)) {
        return nullptr;
    }
    return dialog;
}

TaskAwardLayer::~TaskAwardLayer() {
    // Setup registers this object as an observer, so it must be unregistered before it dies, or a
    // later notification would call into a destroyed dialog.
    NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool TaskAwardLayer::initWithTask(int npcId, int taskId) {
    m_npcId = npcId;
    m_taskId = taskId;
    KvButton* closeButton = nullptr;
    // The frame has to set closeButton during construction, because the next statement
    // dereferences it.
    const TaskDialogFrame frame(*this, npcId, closeButton);
    closeButton->setEndCallback({this, &TaskAwardLayer::close});
    Node* backdrop = frame.backdrop();
    NotificationCenter::sharedInstance()->addObserver(note::ACCEPT_TASK_COMPLETE_NOTE,
                                                      {this, &TaskAwardLayer::onAcceptTaskComplete});

    const TaskConfig_t* row = GameData::getTaskConf(static_cast<unsigned>(taskId));
    const auto& tasks = UserDataEx::shareInstance()->tasks;
    const auto found = tasks.find(taskId);
    m_action = KvButton::createWithFileAndPriority("public/public_btn_red.png", "public/public_btn_red_light.png",
                                                   nullptr, TaskDialogFrame::kPopupPriority - 1);
    m_action->setPosition(450, 55);
    m_action->setEndCallback({this, &TaskAwardLayer::onCallFunction});
    backdrop->addChild(m_action);
    const char* caption = "寻路";
    // Index into npcTalk: 0 while the task is offered, 1 while it is under way or absent from the
    // map, 2 once progress reaches the goal.
    size_t line = 1;
    // Tested before progress, so an offered task whose progress already equals its goal still
    // shows the accept caption. onCallFunction tests in the same order.
    if (found != tasks.end() && found->second.accept_state == kAvailable) {
        caption = "接受任务";
        line = 0;
    } else if (found != tasks.end() && found->second.progress == found->second.goal) {
        caption = "领取奖励";
        line = 2;
    }
    m_action->setLbl(caption, "Arial-BoldMT", kCaptionSize, 0);
    if (row) {
        frame.text()->setString(row->npcTalk[line]);
    }

    LabelTTF* title = LabelTTF::create("奖励物品", "Arial-BoldMT", kCaptionSize);
    title->setColor(kNameYellow);
    title->setPosition(280, 230);
    backdrop->addChild(title);

    HeroData* hero = UserData::sharedInstance()->getHero();
    const int exchange = row ? rewardExchange(row->swapID, hero ? static_cast<int>(hero->getRoleId()) : 0) : 0;
    const SwapItem_t* swap = exchange != 0 ? GameData::getSwapItem(exchange) : nullptr;
    float x = kRewardX;
    // Without an exchange the loop runs over an empty vector and the dialog simply shows no
    // rewards.
    for (const ItemUnit_t& gain : swap ? swap->itemOut : std::vector<ItemUnit_t>{}) {
        // The class is the id's leading part: 40012 / 10000 gives 4, equipment. Cards and
        // equipment get a frame by their quality; other classes, and ids missing from the item
        // table, get the plain bag frame.
        const int itemClass = gain.itemId / kItemClassDivisor;
        const item* known = GameData::getItem(static_cast<uint32_t>(gain.itemId));
        const std::string frameName = (itemClass == kCardClass || itemClass == kEquipmentClass) && known
                                          ? engine::format("public/public_frame_%d.png", known->quarty)
                                          : std::string("public/public_bag_frame.png");
        KvButton* button = KvButton::create(frameName.c_str(), TaskDialogFrame::kPopupPriority - 1);
        button->setImage(engine::format("item_%d.png", gain.itemId).c_str(), 1);
        // onShowTips reads the item id back from this tag and the amount from the count label's
        // text, so tag, label format and kCountTag must change together with it.
        button->setTag(gain.itemId);
        button->setEndCallback({this, &TaskAwardLayer::onShowTips});
        LabelTTF* count = LabelTTF::create(engine::format("X%d", gain.count), "Arial-BoldMT", kCountSize);
        count->setAnchorPoint({0.5f, 1});
        count->setPosition(button->getContentSize().width * 0.5f, 0);
        button->addChild(count, 1, kCountTag);
        button->setAnchorPoint({0, 0});
        button->setPosition(x, kRewardY);
        backdrop->addChild(button);
        // Rewards run left to right at x = 260, 375, 490 and so on, with no wrapping.
        x += kRewardStep;
    }
    return true;
}

void TaskAwardLayer::onCallFunction([[maybe_unused]] Node* sender) {
    GameManager* flow = GameManager::sharedInstance();
    UserDataEx* taskSide = UserDataEx::shareInstance();
    if (taskSide->getCurTask() != UserDataEx::kNone) {
        if (CommunityLayer* town = flow->getCommunityLayer()) {
            town->checkShowTaskTips(true);
        }
    }
    const auto found = taskSide->tasks.find(m_taskId);
    if (found != taskSide->tasks.end() && found->second.accept_state == kAvailable) {
        // The reply closes the dialog.
        OnlineManager::sharedManager()->userAcceptTask(static_cast<uint32_t>(m_taskId));
        return;
    }
    if (found != taskSide->tasks.end() && found->second.progress == found->second.goal) {
        OnlineManager::sharedManager()->userFinishTask(static_cast<uint32_t>(m_taskId), 0);
    } else {
        flow->taskFindRoad(m_taskId);
    }
    // Handing in and pathfinding close the dialog at once, without waiting for a reply.
    removeFromParentAndCleanup(true);
}

void TaskAwardLayer::onAcceptTaskComplete([[maybe_unused]] Object* note) {
    UserDataEx* taskSide = UserDataEx::shareInstance();
    if (const auto found = taskSide->tasks.find(m_taskId); found != taskSide->tasks.end()) {
        // The shared state is changed before the list notification is posted, so its observers
        // read the task as accepted.
        found->second.accept_state = kAccepted;
    }
    taskSide->setCurTask(m_taskId);
    GameManager::sharedInstance()->taskFindRoad(m_taskId);
    postNotification(note::UPDATE_TASK_LIST_NOTE);
    removeFromParentAndCleanup(true);
    // The removal may have released this dialog, so only a static constant is used from here on.
    EffectResource::sharedInstance()->showEffectInQueue(kAcceptEffect, true);
}

void TaskAwardLayer::onShowTips(Node* button) {
    auto* count = dynamic_cast<LabelTTF*>(button->getChildByTag(kCountTag));
    const std::string text = count ? count->getString() : std::string();
    // Skips the leading X: "X12" gives 12. A missing label or a text shorter than two characters
    // gives 0.
    const int amount = text.size() > 1 ? std::atoi(text.c_str() + 1) : 0;
    KvTips::showItemTip(0, button->getTag(), 0, amount, button);
}

void TaskAwardLayer::close([[maybe_unused]] Node* sender) {
    removeFromParentAndCleanup(true);
}
