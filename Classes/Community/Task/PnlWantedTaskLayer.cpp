/*
 * Runs the bounty board: a list of tasks, the selected task's details, and two buttons whose
 * meaning follows the task's state. Entering asks the server for the list, and the reply's
 * notification rebuilds the rows and selects one, which fills rewards, cards and buttons. A button
 * sends a request, after a confirmation when it costs gold, and m_pendingEffect remembers which
 * effect the next rebuild plays. The row's tag is the task id and the card's tag the item id, so
 * the selection in the groups is the input to the requests.
 */
#include "Community/Task/PnlWantedTaskLayer.h"

#include "Community/MenuTags.h"
#include "Community/Task/WantedtemCell.h"
#include "Config/AwardTaskConfig.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/SwapItemConfig.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/RemindMessageBox.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kP = PnlWantedTaskLayer::kPriority;
constexpr int32_t kListTag = 502;
constexpr int32_t kCountTag = 100;
constexpr int32_t kCardsTag = 1112;
constexpr int32_t kCardCountTag = 101;
constexpr int32_t kCardFrameTag = 777;
// A task is offered at 0 and accepted at 1; selectTask treats other values as done. A finished but
// unclaimed task is still accepted, told apart by its progress reaching the goal.
constexpr uint8_t kOffered = 0;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kTopStars = 5;
constexpr uint32_t kAcceptEffect = 20;
constexpr uint32_t kFinishEffect = 21;
// Values of m_pendingEffect, where 0 means none. Claiming has a value of its own but plays nothing
// in refreshTaskList.
constexpr int kEffectAccept = 1;
constexpr int kEffectClaim = 2;
constexpr int kEffectFinishNow = 3;
constexpr float kCountersDrop = 30;
constexpr float kCardGap = 15;
constexpr int kSilverKind = 0;
constexpr int kExpKind = 1;
constexpr const char* kFont = "Arial-BoldMT";
const Color kDone{0, 255, 0};
const Color kShort{255, 0, 0};
const Color kLink{255, 255, 0};

// The pointer leads into the task map, so it must not be kept across a change of the list. An
// unknown id gives null.
const award_task_info_t* infoOf(int taskId) {
    const auto& tasks = UserDataEx::shareInstance()->wantedTasks;
    const auto found = tasks.find(taskId);
    return found == tasks.end() ? nullptr : &found->second;
}

} // namespace

// Names the next level that brings more bounties: level 4 gets the VIP6 text with 12 a day. From
// level 11 up the last text stays.
const char* PnlWantedTaskLayer::vipHint(int vipLevel) {
    if (vipLevel < 3) {
        return "VIP3每日11次悬赏";
    }
    if (vipLevel < 6) {
        return "VIP6每日12次悬赏";
    }
    if (vipLevel < 9) {
        return "VIP9每日13次悬赏";
    }
    if (vipLevel == 9) {
        return "VIP10每日14次悬赏";
    }
    if (vipLevel == 10) {
        return "VIP11每日15次悬赏";
    }
    return "VIP12每日16次悬赏";
}

// The free card has id 0 and multiplies by 1. For the others the factor comes from the item id
// itself: 10055 gives 2, so new cards must keep ids that fit this rule.
int PnlWantedTaskLayer::cardMultiplier(uint32_t cardId) {
    return cardId == 0 ? 1 : static_cast<int>(cardId) - 10053;
}

PnlWantedTaskLayer::PnlWantedTaskLayer() {
    m_taskGroup->setCallback({this, &PnlWantedTaskLayer::selectTask});
    m_cardGroup->setCallback({this, &PnlWantedTaskLayer::selectCard});
    observe(note::SETUSERATTR_NOTE, &PnlWantedTaskLayer::refresh);
    observe(note::GET_WANTED_TASK_LIST, &PnlWantedTaskLayer::refreshTaskList);
    // Accepting has a handler of its own before the rebuild, since the task's state must be
    // changed locally first.
    observe(note::ACCEPT_WANTED_TASK_COMPLETE_NOTE, &PnlWantedTaskLayer::onRefreshTaskInfo);
    observe(note::FINISH_WANTED_TASK_NODE, &PnlWantedTaskLayer::onFinishTask);
}

void PnlWantedTaskLayer::onEnter() {
    GrayLayer::onEnter();
    // The request goes out at each entry, so a board that comes back from under another screen is
    // brought up to date too. The rows are built when GET_WANTED_TASK_LIST arrives.
    if (complete()) {
        OnlineManager::sharedManager()->userGetWantedTaskList();
    }
}

TouchLayer* PnlWantedTaskLayer::loadLayer() {
    m_frame->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2);
    setPrority(kP);
    m_list = PnlUtils::createListView(kP - 3, m_frame->getChildByTag(kListTag));
    m_vipLink = KvLblButton::create("VIP6开启一键满星", kFont, 18, kP - 2);
    if (m_vipLink && m_left->getParent()) {
        m_vipLink->setColor(kLink);
        m_vipLink->setLine(true);
        // The link takes the left button's place; selectTask shows it for an offered task when the
        // player's VIP level is too low for full stars.
        m_vipLink->setPosition(m_left->getPosition());
        m_vipLink->setVisible(false);
        m_vipLink->setEndCallback({this, &PnlWantedTaskLayer::onUpVipClick});
        m_left->getParent()->addChild(m_vipLink);
    }
    // The details stay hidden until a row is selected, as there is no task to show before the
    // reply.
    m_info->setVisible(false);
    refresh();
    return this;
}

void PnlWantedTaskLayer::refresh() {
    const UserData* user = UserData::sharedInstance();
    m_gold->setString(UserData::getShortNum(user->getGold()));
    m_silver->setString(UserData::getShortNum(user->getyxb()));
}

// The same text is set for the three states, so the caption does not change while the button is
// pressed or disabled.
void PnlWantedTaskLayer::setCaption(Button* button, const char* caption) {
    for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled}) {
        button->setTitleForState(caption, state);
    }
}

// Gives the task id from the selected row's tag, or 0 when no row is selected.
int PnlWantedTaskLayer::selectedTask() const {
    const KvSelectButton* row = m_taskGroup->getSelectBtn();
    return row ? row->getTag() : 0;
}

// Takes the state from UserDataEx and builds the whole board anew. The order matters: the old
// buttons leave the group, the new rows enter it, then the kept row is selected, and the timer or
// the notice of no claims left comes last.
void PnlWantedTaskLayer::refreshTaskList() {
    if (m_pendingEffect == kEffectAccept) {
        EffectResource::sharedInstance()->showEffectInQueue(kAcceptEffect, true);
    } else if (m_pendingEffect == kEffectFinishNow) {
        EffectResource::sharedInstance()->showEffectInQueue(kFinishEffect, true);
    }
    // Cleared at once, so that a later rebuild, such as one after re-entering, does not play the
    // effect again.
    m_pendingEffect = 0;
    m_info->setVisible(false);
    KvTopLayer::getInstance()->RemoveWaiting();
    // The loop walks over a copy, because removeBtn changes the group's own list.
    for (const Retained<KvSelectButton>& button : std::vector(m_taskGroup->getButtons())) {
        m_taskGroup->removeBtn(button.get());
    }
    UserDataEx* tasks = UserDataEx::shareInstance();
    std::vector<Node*> rows;
    std::vector<WantedtemCell*> cells;
    for (const auto& [taskId, info] : tasks->wantedTasks) {
        // A task the table lacks (an empty slot of the reply among them) gets no row.
        if (!GameData::getAwardTaskConfig(static_cast<unsigned>(taskId))) {
            engine::log("task config error or server data error! (bounty task %d)", taskId);
            continue;
        }
        WantedtemCell* cell = WantedtemCell::create(kP - 1);
        if (!cell) {
            continue;
        }
        cell->setScale(0.95f);
        cell->loadData(info);
        const Size size = cell->getContentSize();
        cell->setPosition(size.width / 2, size.height / 2);
        cell->setTag(taskId);
        m_taskGroup->addBtn(cell);
        rows.push_back(cell);
        cells.push_back(cell);
    }
    if (m_list) {
        m_list->setDistence(10);
        m_list->settopDistence(5);
        m_list->setleftDistence(8);
        m_list->resetarr(rows, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
    // The kept row may be past the end of a shorter list.
    if (!cells.empty()) {
        // With index 4 kept and three rows left, row 2 is selected. The test for an empty list
        // comes first because the upper bound would be -1 otherwise.
        m_rowIndex = std::clamp(m_rowIndex, 0, static_cast<int>(cells.size()) - 1);
        WantedtemCell* kept = cells[static_cast<size_t>(m_rowIndex)];
        // The group's selection is set before selectTask runs, since showRewards finds its task
        // through selectedTask and would otherwise see no row.
        m_taskGroup->setSelectButton(kept);
        selectTask(kept);
    }
    m_claimsLeft->setString(format("%u", tasks->wantedClaimsLeft));
    // Capped before the cast: 3000000000 seconds would not fit an int.
    m_countDown = static_cast<int>(std::min<uint32_t>(tasks->wantedRefreshSeconds, INT32_MAX));
    // Stops the timer of an earlier rebuild first, so that the countdown does not run twice.
    unschedule({this, &PnlWantedTaskLayer::updateCountDown});
    if (tasks->wantedClaimsLeft > 0) {
        schedule({this, &PnlWantedTaskLayer::updateCountDown}, 1.0f);
        return;
    }
    // The board comes back as the same node when a screen over it closes; the hint is added once.
    if (m_noClaimsShown) {
        return;
    }
    m_noClaimsShown = true;
    m_refreshTime->setVisible(false);
    if (KvLblButton* hint =
            KvLblButton::create(vipHint(UserData::sharedInstance()->getVipLevel()), kFont, 18, kP - 5)) {
        hint->setColor(kLink);
        hint->setLine(true);
        const Size size = m_refreshTime->getContentSize();
        hint->setPosition(m_refreshTime->getPositionX() - size.width / 2,
                          m_refreshTime->getPositionY() - size.height / 2);
        hint->setEndCallback({this, &PnlWantedTaskLayer::onShowVipTip});
        if (Node* parent = m_refreshTime->getParent()) {
            parent->addChild(hint);
        }
    }
    m_refreshTip->setVisible(false);
    m_refreshButton->setVisible(false);
    // The counters move relative to where they stand, so this step must run once; m_noClaimsShown
    // keeps later rebuilds from pushing them further down.
    m_counters->setPositionY(m_counters->getPositionY() - kCountersDrop);
}

// Counts its own calls and ignores the elapsed time, which relies on the interval of one second.
// On reaching zero it unschedules itself before writing a text.
void PnlWantedTaskLayer::updateCountDown([[maybe_unused]] float dt) {
    --m_countDown;
    if (m_countDown <= 0) {
        unschedule({this, &PnlWantedTaskLayer::updateCountDown});
        return;
    }
    // 3725 seconds show as 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
    m_refreshTime->setString(
        format("下次刷新时间:%02d:%02d:%02d", m_countDown / 3600, (m_countDown / 60) % 60, m_countDown % 60));
}

// Fills the details for one row and sets both buttons by the task's state. It is the task group's
// callback and is also called by refreshTaskList for the kept row. An unknown task hides the
// details and returns before the buttons are touched.
void PnlWantedTaskLayer::selectTask(Node* row) {
    // The card chosen for the former task is dropped; buildCards puts the free one in its place.
    m_card = nullptr;
    const auto& buttons = m_taskGroup->getButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Remembers the row's place rather than its id, so that a rebuild selects the same
        // position even when the tasks have changed. A null row leaves the index as it was.
        if (buttons[i].get() == row) {
            m_rowIndex = static_cast<int>(i);
        }
    }
    m_info->setVisible(true);
    const int taskId = row ? row->getTag() : 0;
    const AwardTask_t* config = GameData::getAwardTaskConfig(static_cast<unsigned>(taskId));
    const award_task_info_t* info = infoOf(taskId);
    if (!config || !info) {
        engine::log("task config error or server data error! (bounty task %d)", taskId);
        m_info->setVisible(false);
        return;
    }
    m_name->setString(config->name);
    // The counter is a child of the name label, which outlives the selection, so the old one must
    // go before a new one is added.
    if (Node* old = m_name->getChildByTag(kCountTag)) {
        old->removeFromParentAndCleanup(true);
    }
    LabelTTF* count = LabelTTF::create(format("[%d/%d]", info->progress, info->goal), kFont, 22);
    count->setColor(info->progress == info->goal ? kDone : kShort);
    count->setAnchorPoint({0, 0.5f});
    // Measured after the name is set, so the counter follows the new name's width.
    const Size nameSize = m_name->getContentSize();
    count->setPosition(nameSize.width + 50, nameSize.height / 2);
    m_name->addChild(count, 0, kCountTag);
    // Starts with factor 1, that of the free card which buildCards selects below.
    showRewards(1);

    Node* parent = m_name->getParent();
    if (Node* old = parent ? parent->getChildByTag(kCardsTag) : nullptr) {
        old->removeFromParentAndCleanup(true);
    }
    Node* cards = Node::create();
    cards->setPosition(50, 180);
    // Five cards side by side fit the details beside the list at three quarters of their size.
    cards->setScale(0.75f);
    // The cards are built for every known task but shown just when its reward can be claimed, as
    // that is when a card counts.
    cards->setVisible(false);
    if (parent) {
        parent->addChild(cards, 0, kCardsTag);
    }
    buildCards(cards);

    UserDataEx* tasks = UserDataEx::shareInstance();
    const bool claimsLeft = tasks->wantedClaimsLeft > 0;
    m_leftTips->setString("");
    // Both buttons are first shown and enabled, because the former task may have hidden them. The
    // branches below then take away what this task does not allow.
    m_left->setVisible(true);
    m_left->setEnabled(true);
    m_right->setEnabled(true);
    m_right->setVisible(true);
    if (m_vipLink) {
        m_vipLink->setVisible(false);
    }
    // Without claims both buttons are hidden, and the branches below do not show them again; they
    // may still change captions.
    if (!claimsLeft) {
        m_left->setVisible(false);
        m_left->setEnabled(false);
        m_right->setVisible(false);
        m_right->setEnabled(false);
    }
    if (info->state == kOffered && claimsLeft) {
        // An offered task has three cases: at five stars there is nothing to raise, from
        // kFullStarsVip the left button sells full stars, and below that level the VIP link stands
        // there instead.
        if (info->stars >= kTopStars) {
            m_left->setVisible(false);
            m_left->setEnabled(false);
        } else if (UserData::sharedInstance()->getVipLevel() >= kFullStarsVip) {
            setCaption(m_left, "一键满星");
            m_leftTips->setVisible(true);
            m_leftTips->setString("花费100黄金");
        } else {
            if (m_vipLink) {
                m_vipLink->setVisible(true);
            }
            m_leftTips->setVisible(false);
            m_left->setVisible(false);
        }
        m_right->setEnabled(true);
        setCaption(m_right, "接取任务");
    } else if (info->state == kAccepted && info->progress >= info->goal) {
        // The goal is reached: the right button claims the reward with the card chosen from the
        // row shown here.
        m_left->setVisible(false);
        m_left->setEnabled(false);
        cards->setVisible(true);
        setCaption(m_right, "领取奖励");
    } else if (info->state == kAccepted) {
        // Still under way: the left button finishes the task for gold, the right one walks to its
        // target.
        setCaption(m_left, "一键完成");
        m_leftTips->setVisible(true);
        m_leftTips->setString("花费50黄金");
        setCaption(m_right, "寻路");
    } else {
        // The task is done, or it is offered without claims left. The caption is set for the
        // disabled state alone, since the button is disabled on the next line.
        m_left->setVisible(false);
        m_left->setEnabled(false);
        m_right->setTitleForState("已完成", Button::State::Disabled);
        m_right->setEnabled(false);
    }
}

void PnlWantedTaskLayer::buildCards(Node* holder) {
    // The group still holds the former task's cards, although their nodes have left the panel, so
    // it is emptied before new ones enter.
    for (const Retained<KvSelectButton>& button : std::vector(m_cardGroup->getButtons())) {
        m_cardGroup->removeBtn(button.get());
    }
    const UserDataEx* tasks = UserDataEx::shareInstance();
    for (size_t k = 0; k < kCards; ++k) {
        const bool free = k == 0;
        // Card 0 is the free one with tag 0. The others follow kFirstCard and have their counts
        // one place lower: k = 3 is item kFirstCard + 2 with count index 2.
        const uint32_t itemId = free ? 0 : kFirstCard + static_cast<uint32_t>(k - 1);
        const item* card = free ? nullptr : GameData::getItem(itemId);
        const std::string frame = free
                                      ? std::string("public/public_frame_1.png")
                                      : format("public/public_frame_%d.png", card ? std::clamp(card->quarty, 1, 5) : 1);
        KvSelectButton* button =
            KvSelectButton::create(frame.c_str(), "public/public_bag_frame_sele.png", kP - 1, false);
        if (!button) {
            continue;
        }
        button->setImage(free ? "public/hero_invitation.png" : format("item_%u.png", itemId).c_str(), 1);
        button->setTag(static_cast<int32_t>(itemId));
        const Size size = button->getContentSize();
        button->setPosition((size.width + kCardGap) * static_cast<float>(k), 0);
        LabelTTF* count =
            LabelTTF::create(free ? "∞" : format("%u", tasks->wantedCardCounts[k - 1]), kFont, free ? 22.0f : 18.0f);
        count->setAnchorPoint({1, 0});
        count->setPosition(size.width - 5, 5);
        button->addChild(count, 2, kCardCountTag);
        holder->addChild(button);
        m_cardGroup->addBtn(button);
        if (free) {
            // The free card is selected in the group and in m_card alike, so claiming without
            // choosing a card sends 0.
            m_cardGroup->setSelectButton(button);
            m_card = button;
        }
    }
}

// Shows the reward as base amount times stars times the card's factor: 100 silver with 3 stars and
// factor 2 gives 600. Both labels are reset first, so a missing config, task or kind reads 0.
void PnlWantedTaskLayer::showRewards(int multiplier) {
    m_exp->setString(": 0");
    m_money->setString(": 0");
    const AwardTask_t* config = GameData::getAwardTaskConfig(static_cast<unsigned>(selectedTask()));
    const award_task_info_t* info = infoOf(selectedTask());
    const SwapItem_t* reward = config ? GameData::getSwapItem(config->swapID) : nullptr;
    if (!reward || !info) {
        return;
    }
    for (const ItemUnit_t& gain : reward->itemOut) {
        const std::string text = format(": %d", gain.count * info->stars * multiplier);
        if (gain.itemId == kSilverKind) {
            m_money->setString(text);
        } else if (gain.itemId == kExpKind) {
            m_exp->setString(text);
        }
    }
}

void PnlWantedTaskLayer::selectCard(Node* card) {
    auto* chosen = dynamic_cast<KvSelectButton*>(card);
    if (!chosen) {
        return;
    }
    const auto* count = chosen->getChildByTag<LabelTTF>(kCardCountTag);
    const std::string shown = count ? count->getString() : "";
    // The count is read from the label buildCards made, so the sign for the free card must be the
    // same in both places. An empty or zero count refuses the card.
    if (shown != "∞" && (shown.empty() || shown == "0")) {
        KvTopLayer::getInstance()->ShowTip("该英雄贴数量不够!");
        // The tapped card is turned down, so the group's selection goes back to the card still in
        // m_card. The rewards need no change.
        if (KvSelectButton* previous = m_card.get()) {
            m_cardGroup->setSelectButton(previous);
        }
        return;
    }
    // The frame is taken from all cards before the chosen one gets it, so that one card at most is
    // framed.
    for (const Retained<KvSelectButton>& button : m_cardGroup->getButtons()) {
        if (Node* frame = button->getChildByTag(kCardFrameTag)) {
            frame->removeFromParentAndCleanup(true);
        }
    }
    Sprite* frame = Sprite::create("public/public_bag_frame_sele.png");
    const Size size = chosen->getContentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    chosen->addChild(frame, 3, kCardFrameTag);
    m_card = chosen;
    showRewards(cardMultiplier(static_cast<uint32_t>(chosen->getTag())));
}

// Acts by the same states that set the caption in selectTask: an offered task is raised to full
// stars, an unfinished one is completed. In other states a tap does nothing. Both ways ask first,
// and the request is sent by the confirm handler.
void PnlWantedTaskLayer::onLeftClick([[maybe_unused]] Node* sender) {
    const award_task_info_t* info = infoOf(selectedTask());
    if (!info) {
        return;
    }
    if (info->state == kOffered) {
        if (RemindMessageBox* box =
                RemindMessageBox::create(RemindMessageBox::kBountyFullStars, "确定消耗100黄金一键满星？",
                                         {this, &PnlWantedTaskLayer::onConfirmUpgradeTask}, {})) {
            box->showMessageBox();
        }
    } else if (info->state == kAccepted && info->progress < info->goal) {
        if (RemindMessageBox* box =
                RemindMessageBox::create(RemindMessageBox::kBountyFinishNow, "确定消耗50黄金一键完成任务？",
                                         {this, &PnlWantedTaskLayer::onConfirmSetFinish}, {})) {
            box->showMessageBox();
        }
    }
}

void PnlWantedTaskLayer::onConfirmUpgradeTask([[maybe_unused]] Node* sender) {
    // Gold is checked at the confirmation, not when the box opens. Too little leads to the
    // recharge prompt and no request is sent.
    if (UserData::sharedInstance()->getGold() >= kFullStarsGold) {
        OnlineManager::sharedManager()->userUpgradeWantedTask(static_cast<uint32_t>(selectedTask()));
    } else {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法使用一键满星，是否充值？");
    }
}

void PnlWantedTaskLayer::onConfirmSetFinish([[maybe_unused]] Node* sender) {
    if (UserData::sharedInstance()->getGold() >= kFinishNowGold) {
        // Set before the request, so that the rebuild after the reply finds it and plays the
        // finish effect.
        m_pendingEffect = kEffectFinishNow;
        OnlineManager::sharedManager()->userSetWantedTaskFinish(static_cast<uint32_t>(selectedTask()));
    } else {
        GoldGuideMessageBox::showGetGuideLayer("您的黄金不足，无法使用一键完成，是否充值？");
    }
}

// Accepts, claims or walks, depending on the task's state and progress. Accepting and claiming
// leave the board open and wait for a notification; walking closes it.
void PnlWantedTaskLayer::onRightClick([[maybe_unused]] Node* sender) {
    const int taskId = selectedTask();
    const award_task_info_t* info = infoOf(taskId);
    if (!info) {
        return;
    }
    UserDataEx* tasks = UserDataEx::shareInstance();
    if (info->state == kOffered) {
        // Accepted tasks already lay claim to the remaining rewards. With 3 claims left and 2
        // tasks accepted another is taken; with 3 accepted the player is told to finish those
        // first.
        const auto accepted = static_cast<uint32_t>(std::ranges::count_if(
            tasks->wantedTasks, [](const auto& entry) { return entry.second.state == kAccepted; }));
        if (tasks->wantedClaimsLeft > accepted) {
            m_pendingEffect = kEffectAccept;
            OnlineManager::sharedManager()->userAcceptWantedTask(static_cast<uint32_t>(taskId));
        } else {
            KvTopLayer::getInstance()->ShowTip("您领取的任务已满，马上去完成任务吧！");
        }
    } else if (info->state == kAccepted && info->progress >= info->goal) {
        // Overwrites an effect still waiting from an earlier request, so that claiming does not
        // play it.
        m_pendingEffect = kEffectClaim;
        const KvSelectButton* card = m_card.get();
        OnlineManager::sharedManager()->userFinishWantedTask(static_cast<uint32_t>(taskId),
                                                             card ? static_cast<uint32_t>(card->getTag()) : 0);
    } else if (info->state == kAccepted) {
        // The board sets the way-finding's target itself, then the town walks to it.
        tasks->setWantedTask(taskId);
        tasks->setIsWantedTask(true);
        // Holds the board to the end of the block, in case the way-finding already takes it off
        // the screen before removeFromParent is called.
        Retained<PnlWantedTaskLayer> hold(this);
        GameManager::sharedInstance()->wantedTaskFindRoad(taskId);
        removeFromParent();
    }
}

void PnlWantedTaskLayer::onRefresh([[maybe_unused]] Node* sender) {
    // Tested before the question, so the player is not asked to pay for a refresh on a day without
    // claims.
    if (UserDataEx::shareInstance()->wantedClaimsLeft == 0) {
        KvTopLayer::getInstance()->ShowTip("今日的悬赏任务已经全部完成，请明日再来!");
        return;
    }
    if (RemindMessageBox* box =
            RemindMessageBox::create(RemindMessageBox::kBountyRefreshOrDeleteMail, "确定消耗20000银两刷新悬赏任务吗？",
                                     {this, &PnlWantedTaskLayer::onConfirmRefresh}, {})) {
        box->showMessageBox();
    }
}

void PnlWantedTaskLayer::onConfirmRefresh([[maybe_unused]] Node* sender) {
    // The silver is checked here, after the confirmation; if it falls short, the guide to more
    // silver opens instead of a request.
    if (UserData::sharedInstance()->getyxb() >= kRefreshSilver) {
        OnlineManager::sharedManager()->userRefreshWantedTask();
    } else {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行刷新！");
    }
}

void PnlWantedTaskLayer::onRefreshTaskInfo() {
    auto& tasks = UserDataEx::shareInstance()->wantedTasks;
    // The selection is read before the rebuild, which empties the group. The state must be changed
    // before it too, as the rows and buttons are made from it.
    if (const auto found = tasks.find(selectedTask()); found != tasks.end()) {
        // The accept reply carries nothing; the board marks the task taken itself.
        found->second.state = kAccepted;
    }
    refreshTaskList();
}

// Shows the reward lines when the notification carries an array, then takes the used card off the
// local count. The card is still the one in m_card that the claim was sent with. The labels show
// the new count when the cards are next built.
void PnlWantedTaskLayer::onFinishTask(Object* lines) {
    if (auto* list = dynamic_cast<Array*>(lines)) {
        KvTopLayer::getInstance()->ShowTip(list);
    }
    const KvSelectButton* card = m_card.get();
    const auto cardId = card ? static_cast<uint32_t>(card->getTag()) : 0;
    // The free card's id 0 lies below the range and is not counted. The test also keeps the index
    // inside wantedCardCounts.
    if (cardId >= kFirstCard && cardId < kFirstCard + UserDataEx::kWantedCards) {
        uint32_t& count = UserDataEx::shareInstance()->wantedCardCounts[cardId - kFirstCard];
        // The count is unsigned, so taking 1 from 0 would wrap to a huge number; it stays at 0
        // instead.
        count = count > 0 ? count - 1 : 0;
    }
}

void PnlWantedTaskLayer::onUpVipClick([[maybe_unused]] Node* sender) {
    if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "VIP6开启一键满星功能！",
                                                 {this, &PnlWantedTaskLayer::onConfirmUpVip}, {})) {
        box->setOKBtnText("查看VIP");
        box->setCancelBtnText("取消");
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void PnlWantedTaskLayer::onConfirmUpVip([[maybe_unused]] Node* sender) {
    // Opens on top rather than as a new root, so the board stays recorded below and comes back
    // when the VIP screen closes.
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuVip, kSubLayerOnTop);
}

void PnlWantedTaskLayer::onShowVipTip([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuVip, kSubLayerOnTop);
}

void PnlWantedTaskLayer::onAddMoney([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuMoneyTree, kSubLayerOnTop);
}

void PnlWantedTaskLayer::onClose([[maybe_unused]] Node* sender) {
    // Keeps the panel alive until the method ends, as leaving the parent may drop the last other
    // reference. The notification follows the removal, so its observers run with the board already
    // detached.
    Retained<PnlWantedTaskLayer> hold(this);
    removeFromParent();
    engine::postNotification(note::HAS_DAILY_NOTE);
}
