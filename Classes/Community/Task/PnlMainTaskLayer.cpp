/*
 * Lists the player's tasks of the current tab and shows the details of the selected one. The data
 * stays in UserDataEx: a tab change sets m_tab and posts the list notification, refreshTaskList
 * rebuilds the cells from the task map, and pressing the first cell leads through the group's
 * callback to selectTask. That stores the id in m_selected, on which giving up and following act.
 * Server replies reach the panel as notifications, not as return values.
 */
#include "Community/Task/PnlMainTaskLayer.h"

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/Task/TaskItemCell.h"
#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTips.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

using namespace engine;

namespace {

// Task ids from 700 up can be given up; lower ids never show the give-up button.
constexpr int kFirstBranchTask = 700;
// Equals kAcceptedTab, because the list compares a task's accept_state directly with the tab
// number.
constexpr uint8_t kAccepted = 1;
constexpr int kListPriorityBelow = 3;
constexpr int kTabPriorityBelow = 4;
constexpr int kCellPriorityBelow = 1;
constexpr float kTabCaptionSize = 21;
constexpr float kSecondTabX = 150;
constexpr float kCellScale = 0.95f;
constexpr float kListTop = 5;
constexpr float kListLeft = 8;
constexpr float kListGap = 10;
constexpr int32_t kFirstStrayTag = 1;
constexpr int32_t kLastStrayTag = 5;
constexpr float kProgressGap = 10;
constexpr float kBracketSize = 18;
constexpr float kProgressSize = 20;
constexpr float kRewardGap = 30;
const Point kRewardOrigin{115, 160};
constexpr int kGainSilver = 0;
constexpr int kGainExperience = 1;
constexpr int kGainPrestige = 6;
constexpr size_t kEveryoneSlot = 0;

/// Opens a town screen by its menu tag, when the town has one under that tag; a screen the game lacks opens nothing
/// and leaves this panel standing.
void openByMenuTag(int tag) {
    if (PanelOpener::find(PanelOpener::table(), tag)) {
        GameManager::sharedInstance()->showLayerWithMenuType(static_cast<unsigned>(tag), kSubLayerOnTop);
    }
}

} // namespace

// The groups must exist before their callbacks are set. The task group made here is replaced at
// each rebuild of the list, so its callback is set again there.
PnlMainTaskLayer::PnlMainTaskLayer() : m_tabGroup(KvGroup::create()), m_tasks(KvGroup::create()) {
    m_tabGroup->setCallback({this, &PnlMainTaskLayer::selectLayer});
    m_tasks->setCallback({this, &PnlMainTaskLayer::selectTask});
    observe(note::SETUSERATTR_NOTE, &PnlMainTaskLayer::refresh);
    observe(note::UPDATE_TASK_LIST_NOTE, &PnlMainTaskLayer::refreshTaskList);
    observe(note::DROP_TASK_COMPLETE_NOTE, &PnlMainTaskLayer::onDropTaskComplete);
}

TouchLayer* PnlMainTaskLayer::loadLayer() {
    // selectTask, showProgress and showRewards attach nodes to the description's parent without a
    // check, so the panel is not set up without one.
    if (!m_desc->getParent()) {
        logBadAsset(kFile, "the description stands alone");
        return this;
    }
    m_frame->setPosition(Global::_ui_middle);
    // Must come before the list, tabs and cells are made, since their priorities are computed from
    // this one.
    setPrority(priority::kScreen);
    m_noTask->setVisible(false);
    m_list = PnlUtils::createListView(getPrority() - kListPriorityBelow, m_frame->getChildByTag(kListTag));

    Node* strip = m_frame->getChildByTag(kTabStripTag);
    for (const auto& [tab, caption, x] :
         {std::tuple{kAcceptedTab, "已接任务", 0.0f}, std::tuple{kAvailableTab, "可接任务", kSecondTabX}}) {
        KvSelectButton* button =
            KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png",
                                   "public/public_btn_menu_disable.png", getPrority() - kTabPriorityBelow, true);
        // A tab that could not be made leaves its member null, which is why the start tab is
        // tested before it is pressed.
        if (!button) {
            continue;
        }
        button->setTag(tab);
        button->setLbl(caption, "Arial-BoldMT", kTabCaptionSize, 0);
        button->setAnchorPoint({0, 0});
        button->setPosition(x, 0);
        if (strip) {
            strip->addChild(button);
        }
        m_tabGroup->addBtn(button);
        (tab == kAcceptedTab ? m_acceptedTab : m_availableTab) = button;
    }
    setDetailVisible(false);

    const auto& tasks = UserDataEx::shareInstance()->tasks;
    // The panel starts on the accepted tab when a task is accepted or when there are none at all.
    // With available tasks alone it starts on the second tab, so that the player does not meet an
    // empty list.
    const bool anyAccepted =
        std::ranges::any_of(tasks, [](const auto& entry) { return entry.second.accept_state == kAccepted; });
    KvSelectButton* first = anyAccepted || tasks.empty() ? m_acceptedTab.get() : m_availableTab.get();
    if (first) {
        // Tab 1 is current already, so that pressing it changes nothing; tab 2 rebuilds the list when pressed.
        press(*m_tabGroup, *first);
    }
    // Needed for the first tab, where selectLayer returns early because m_tab already has that
    // value.
    refreshTaskList();
    refresh();
    return this;
}

// Selecting from code takes the same way as a tap: the button is marked, then the group is told,
// whose callback fills the list or the details.
void PnlMainTaskLayer::press(KvGroup& group, KvSelectButton& button) {
    button.selet();
    group.btnTouch(&button);
}

Node* PnlMainTaskLayer::detail() const {
    return m_frame->getChildByTag(kDetailTag);
}

void PnlMainTaskLayer::setDetailVisible(bool visible) {
    if (Node* area = detail()) {
        area->setVisible(visible);
    }
}

void PnlMainTaskLayer::refresh() {
    UserData* user = UserData::sharedInstance();
    m_gold->setString(UserData::getShortNum(user->getGold()));
    m_silver->setString(UserData::getShortNum(user->getyxb()));
}

void PnlMainTaskLayer::selectLayer(Node* tab) {
    if (!tab || tab->getTag() == m_tab) {
        return;
    }
    // Clears the frame's children tagged 1 to 5. The inner loop repeats because several children
    // can share a tag and one call removes one of them. The strip, list and details have tags from
    // 501 up and stay.
    for (int32_t tag = kFirstStrayTag; tag <= kLastStrayTag; ++tag) {
        while (m_frame->getChildByTag(tag)) {
            m_frame->removeChildByTag(tag);
        }
    }
    // Set before the notification is posted, as refreshTaskList filters by it.
    m_tab = tab->getTag();
    setDetailVisible(false);
    postNotification(note::UPDATE_TASK_LIST_NOTE);
}

void PnlMainTaskLayer::refreshTaskList() {
    // A fresh group drops the old cells and the old selection together, so no cell of the former
    // list can stay selected.
    m_tasks = KvGroup::create();
    m_tasks->setCallback({this, &PnlMainTaskLayer::selectTask});
    std::vector<Node*> cells;
    TaskItemCell* first = nullptr;
    for (const auto& [id, task] : UserDataEx::shareInstance()->tasks) {
        // The tab number is the filter: tab 1 keeps tasks with accept_state 1, tab 2 those with 2.
        if (task.accept_state != m_tab) {
            continue;
        }
        TaskItemCell* cell = TaskItemCell::create(getPrority() - kCellPriorityBelow);
        if (!cell) {
            continue;
        }
        cell->loadData(task);
        const Size size = cell->getContentSize();
        cell->setPosition(size.width / 2, size.height / 2);
        // The tag is the cell's link to its data; selectTask looks the task up by it.
        cell->setTag(id);
        cell->setScale(kCellScale);
        m_tasks->addBtn(cell);
        cells.push_back(cell);
        first = first ? first : cell;
    }
    m_noTask->setVisible(cells.empty());
    if (KvListView* list = m_list.get()) {
        list->settopDistence(kListTop);
        list->setleftDistence(kListLeft);
        list->setDistence(kListGap);
        list->resetarr(cells, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
    // A rebuild selects the first cell in map order, whichever task was selected before.
    if (first) {
        press(*m_tasks, *first);
    }
}

void PnlMainTaskLayer::selectTask(Node* cell) {
    const auto& tasks = UserDataEx::shareInstance()->tasks;
    // The task is looked up anew, since it may have left the map after the cell was built. A null
    // cell or a missing task leaves the details unchanged.
    const auto found = cell ? tasks.find(cell->getTag()) : tasks.end();
    if (found == tasks.end()) {
        return;
    }
    setDetailVisible(true);
    m_selected = found->first;
    const task_info_t& task = found->second;
    const TaskConfig_t* row = GameData::getTaskConf(static_cast<unsigned>(m_selected));
    m_desc->setString(row ? row->desc : std::string());
    // The old progress goes first, also for an available task, which gets no new one.
    m_desc->getParent()->removeChildByTag(kProgressTag);
    // Task 699 never shows the button; task 700 shows it in the accepted tab and hides it in the
    // available one.
    m_giveup->setVisible(m_selected >= kFirstBranchTask && m_tab == kAcceptedTab);
    if (task.accept_state == kAccepted) {
        showProgress(task.progress, task.goal);
    }
    // Reset first because showRewards writes a label only when the reward has a gain of that kind;
    // otherwise the former task's amount would stay.
    for (LabelTTF* label : {m_exp.get(), m_money.get()}) {
        if (label) {
            label->setString(": 0");
        }
    }
    // A task without a config row passes four zeros, which rewardExchanges skips, so no rewards
    // appear.
    showRewards(row ? row->swapID : std::array<int, 4>{});
}

void PnlMainTaskLayer::showProgress(int progress, int goal) {
    Node* progressNode = Node::create();
    // Placed by the width of the description, so the text must be set before this runs.
    progressNode->setPosition(m_desc->getPosition() + Point{m_desc->getContentSize().width + kProgressGap, 0});
    m_desc->getParent()->addChild(progressNode, 0, kProgressTag);
    float x = 0;
    // x moves on by the width of each piece, so the pieces join without gaps. Progress 3 of 5
    // becomes "[", "3/", "5" and "]", with "3/" still white.
    const auto add = [&](const std::string& text, float size, Color colour) {
        LabelTTF* label = LabelTTF::create(text, "Arial-BoldMT", size);
        label->setAnchorPoint({0, 1});
        label->setPosition(x, 0);
        label->setColor(colour);
        progressNode->addChild(label);
        x += label->getContentSize().width;
    };
    add("[", kBracketSize, kWhite);
    add(engine::format("%d/", progress), kProgressSize, progress == goal ? kGreen : kWhite);
    add(engine::format("%d", goal), kProgressSize, kGreen);
    add("]", kProgressSize, kWhite);
}

// With ids 11, 21, 0, 31 and profession 1 the result is 11, 21. Profession 2 gives just 11, as its
// slot is zero, and so does profession 0, whose slot is everyone's and is taken once.
std::vector<int> PnlMainTaskLayer::rewardExchanges(const std::array<int, 4>& swapIds, int profession) {
    std::vector<int> shown;
    for (size_t slot = 0; slot < swapIds.size(); ++slot) {
        // Slot 0 is everyone's reward, each other slot one profession's; the panel shows both.
        if (swapIds[slot] != 0 && (slot == kEveryoneSlot || static_cast<int>(slot) == profession)) {
            shown.push_back(swapIds[slot]);
        }
    }
    return shown;
}

void PnlMainTaskLayer::showRewards(const std::array<int, 4>& swapIds) {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    Node* rewards = Node::create();
    rewards->setPosition(kRewardOrigin);
    // The old reward node carries the same tag, so it leaves before the new one is added.
    m_desc->getParent()->removeChildByTag(kRewardTag);
    m_desc->getParent()->addChild(rewards, 0, kRewardTag);
    size_t shown = 0;
    // Without a hero the profession is 0, which leaves everyone's reward alone.
    for (const int exchange : rewardExchanges(swapIds, hero ? static_cast<int>(hero->getRoleId()) : 0)) {
        const SwapItem_t* swap = GameData::getSwapItem(exchange);
        if (!swap) {
            engine::log("Config File Error.");
            continue;
        }
        for (const ItemUnit_t& gain : swap->itemOut) {
            // Silver and experience have labels of their own and take no place in the button row.
            // Prestige is left out; the other gains become item buttons.
            if (gain.itemId == kGainExperience || gain.itemId == kGainSilver) {
                if (LabelTTF* label = gain.itemId == kGainExperience ? m_exp.get() : m_money.get()) {
                    label->setString(engine::format(": %d", gain.count));
                }
                continue;
            }
            if (gain.itemId == kGainPrestige) {
                continue;
            }
            BagItemButton* button = BagItemButton::create("public/public_bag_frame.png", kItemPriority);
            button->setImage(engine::format("item_%d.png", gain.itemId).c_str(), 1);
            button->setItemNum(gain.count);
            button->setTag(gain.itemId);
            button->setEndCallback({this, &PnlMainTaskLayer::onShowTips});
            button->setAnchorPoint({0.5f, 0.5f});
            // The counter runs on across the exchanges, so all buttons share one row. With buttons
            // 80 wide they stand at 0, 110 and 220.
            button->setPosition(static_cast<float>(shown++) * (button->getContentSize().width + kRewardGap), 0);
            rewards->addChild(button);
        }
    }
}

void PnlMainTaskLayer::onShowTips(Node* button) {
    auto* item = dynamic_cast<BagItemButton*>(button);
    if (item) {
        // The id and the amount come back from the button itself, where showRewards stored them.
        KvTips::showItemTip(0, item->getTag(), 0, item->getItemNum(), item);
    }
}

void PnlMainTaskLayer::onGiveup([[maybe_unused]] Node* sender) {
    const auto& tasks = UserDataEx::shareInstance()->tasks;
    // m_selected starts at 0 and its task may have left the map, so both are tested before
    // sending. The panel changes when DROP_TASK_COMPLETE_NOTE arrives.
    if (m_selected >= kFirstBranchTask && tasks.contains(m_selected)) {
        OnlineManager::sharedManager()->userDropTask(static_cast<uint32_t>(m_selected));
    }
}

void PnlMainTaskLayer::onDropTaskComplete() {
    // The reply's handler has made the task available again.
    UserDataEx* taskSide = UserDataEx::shareInstance();
    if (taskSide->tasks.contains(m_selected)) {
        setDetailVisible(false);
    }
    // The panel itself picks the next current task.
    if (taskSide->tasks.contains(taskSide->getCurTask())) {
        taskSide->setCurTask(taskSide->getOptimalTask());
    }
}

void PnlMainTaskLayer::onFollow([[maybe_unused]] Node* sender) {
    // The current task is set before the way-finding starts. Closing comes last, as it may free
    // the panel.
    UserDataEx::shareInstance()->setCurTask(m_selected);
    GameManager::sharedInstance()->taskFindRoad(m_selected);
    onClose(nullptr);
}

void PnlMainTaskLayer::onAddMoney([[maybe_unused]] Node* sender) {
    openByMenuTag(kMenuMoneyTree);
}

void PnlMainTaskLayer::onAddGold([[maybe_unused]] Node* sender) {
    openByMenuTag(kMenuRecharge);
}

void PnlMainTaskLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
