/*
 * Runs the stage panel from opening to battle. The constructor subscribes to three notes and asks
 * the server for the community's won stages; getMissionComplete then rebuilds the map from
 * UserDataEx and presses one stage. A press ends in onSelectMission, which records the stage in
 * m_selected and shows its drops, its effect and, for a won stage, the sweep button. Starting
 * takes two steps: a request goes to the server, and onBeginFight enters the battle when the start
 * note arrives. The scroll view, map container, arrow and hint are held weakly, so each is tested
 * before use.
 */
#include "Community/Stage/PnlSelectMissionLayer.h"

#include "BattleScene/BattleLayer.h"
#include "Community/Stage/MissionButton.h"
#include "Community/Stage/PnlRaidsLayer.h"
#include "Community/Stage/StageMap.h"
#include "Config/BattleMissionConf.h"
#include "Config/CommunitymapConf.h"
#include "Config/GameData.h"
#include "Config/TaskConfig.h"
#include "Controlls/KvBaseTouchSprite.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvTips.h"
#include "Controlls/PnlNode.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/ControlTips.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kBossStage = 4;
constexpr uint32_t kStageEffect = 14;
constexpr uint32_t kBossStageEffect = 15;
// Layers inside the map container: path lines (1) lie under the stage buttons (2), the selection
// effect (3) covers both, and the arrow from the header (4) stands on top.
constexpr int32_t kCaptionZ = 2;
constexpr int32_t kLineZ = 1;
constexpr int32_t kEffectZ = 3;
constexpr float kCaptionSize = 16;
// The destructor treats these two as the ends of a range: finish types 1, 2 and 3 make the hero
// walk to the task, any other type does not.
constexpr int kFinishKill = 1;
constexpr int kFinishItem = 3;

} // namespace

PnlSelectMissionLayer::PnlSelectMissionLayer()
    : m_group(KvGroup::create()), m_town(GameManager::sharedInstance()->townHub()) {
    m_group->setCallback({this, &PnlSelectMissionLayer::onSelectMission});
    // The observers are registered before the request below goes out, so the reply's note always
    // finds a listener.
    observe(note::GETMISSIONCOMPLETE_NOTE, &PnlSelectMissionLayer::getMissionComplete);
    observe(note::BATTLESTART_NOTE, &PnlSelectMissionLayer::onBeginFight);
    observe(note::RAIDTASK_COMPLETELNOTE, &PnlSelectMissionLayer::onDeleteArrow);
    OnlineManager::sharedManager()->userGetMissionToOnline(UserData::sharedInstance()->communityId);
}

PnlSelectMissionLayer::~PnlSelectMissionLayer() {
    NotificationCenter::sharedInstance()->removeAllObservers(this);
    // Follow a task whose goal the stages reached, but only in the town the panel belonged to: a panel that goes
    // with its town, as the battle replaces it, walks no one.
    GameManager* flow = GameManager::sharedInstance();
    TownHub* town = m_town.get();
    if (!town || flow->townHub() != town) {
        return;
    }
    // The lookup uses find, so a current task without a record ends here and no empty record is
    // added. With a goal of 5, progress 4 stops here and progress 5 goes on.
    UserDataEx* taskSide = UserDataEx::shareInstance();
    const auto found = taskSide->tasks.find(taskSide->getCurTask());
    if (found == taskSide->tasks.end() || found->second.progress != found->second.goal) {
        return;
    }
    const TaskConfig_t* row = GameData::getTaskConf(static_cast<unsigned>(found->first));
    if (row && row->finishType >= kFinishKill && row->finishType <= kFinishItem) {
        flow->taskFindRoad(found->first);
    }
}

TouchLayer* PnlSelectMissionLayer::loadLayer() {
    // Must come first: the scroll view here, and later the container, buttons and drop icons, take
    // their priorities as offsets from this value.
    setPrority(priority::kScreen);
    m_backdrop->setPosition(Global::_ui_middle);
    m_raids->setVisible(false);
    Node* placeholder = m_scrollBg->getChildByTag(kScrollPlaceholderTag);
    if (placeholder) {
        KvScrollView* view = KvScrollView::create(getPrority() - 3, placeholder->getContentSize(), nullptr);
        view->setPosition(placeholder->getPosition());
        view->setBounceable(false);
        view->setDirection(ScrollView::Direction::Horizontal);
        m_scrollBg->addChild(view, -1);
        placeholder->removeFromParentAndCleanup(true);
        m_scroll = view;
    }
    return this;
}

void PnlSelectMissionLayer::setMission(const std::vector<user_mission_t>& won) {
    m_won = won;
    createMissions();
}

// Builds a fresh container of pages, paths and stage buttons from m_won and hands it to the scroll
// view in one go. The town's name is set even when there is no scroll view to fill.
void PnlSelectMissionLayer::createMissions() {
    KvScrollView* view = m_scroll.get();
    UserData* user = UserData::sharedInstance();
    const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(user->communityId));
    m_name->setString(town ? town->name : std::string());
    if (!view) {
        return;
    }
    KvContainLayer* container = KvContainLayer::create(getPrority() - 4);
    // With 12 stages won this gives 3 pages: two to hold the twelve and one beyond.
    const int pages = StageMap::pageCount(static_cast<int>(m_won.size()));
    for (int i = 0; i < pages; ++i) {
        Node* page =
            PnlDefine::createPnlNode("PnlNode", PnlNodeLoader::loader(), "SelectMissionResources/map.ccbi", this);
        if (!page) {
            continue;
        }
        if (Node* sparkles = page->getChildByTag(1)) {
            PnlNode::setParticleSystemType(sparkles, ParticleSystem::PositionType::Grouped);
        }
        page->setAnchorPoint({0, 0});
        // The width is read from the loaded page itself and kept for the total below; page i
        // starts at i times that width.
        m_pageWidth = page->getContentSize().width;
        page->setPosition(static_cast<float>(i) * m_pageWidth, 0);
        container->addChild(page);
    }
    const Size viewSize = view->getViewSize();
    // Half of the last page stays out of the scroll range: 3 pages of 900 give 2.5 * 900 = 2250.
    const float width = std::max((static_cast<float>(pages) - 0.5f) * m_pageWidth, m_pageWidth);
    container->setContentSize({width, viewSize.height});

    // A new group drops the buttons of the previous map, which would otherwise still be found by
    // buttonOf and counted as the last button. The callback belongs to the group, so it has to be
    // set again.
    m_group = KvGroup::create();
    m_group->setCallback({this, &PnlSelectMissionLayer::onSelectMission});
    // The list runs one past the won count, so the stage to be fought next is normally its last
    // entry. A town without a row gives an empty list and a map without buttons.
    for (const MissionConf_t* stage : StageMap::shownStages(town ? town->missions : std::vector<int>{},
                                                            static_cast<int>(m_won.size()), user->getLV())) {
        // A shown stage may have no win record yet; it then gets a button with 0 stars.
        const auto won = std::ranges::find(m_won, static_cast<uint32_t>(stage->id), &user_mission_t::stage_id);
        const int stars = won == m_won.end() ? 0 : static_cast<int>(won->stars);
        const char* image = stage->winType == kBossStage ? "SelectMissionResources/btn_mission_boss.png"
                                                         : "SelectMissionResources/btn_mission.png";
        MissionButton* button = MissionButton::create(image, image, stars, getPrority() - 2);
        if (!button) {
            continue;
        }
        Sprite* shade = Sprite::create("public/public_label_shade.png");
        shade->setPosition(button->getContentSize().width * 0.5f, -(shade->getContentSize().height * 0.5f - 5));
        button->addChild(shade);
        button->setAnchorPoint({0, 0});
        button->setPosition(stage->missionPos[0], stage->missionPos[1]);
        button->setLbl(stage->name.c_str(), "Arial-BoldMT", kCaptionSize, 0);
        button->setLblPosition(0.5f, -0.1f);
        button->coverCaption();
        // The tag carries the stage id. buttonOf searches by it and onSelectMission reads it back,
        // so it must not be used for anything else.
        button->setTag(stage->id);
        m_group->addBtn(button);
        // A line of 0 means no path is drawn for this stage; any other value picks the picture of
        // that number.
        if (stage->line != 0) {
            Sprite* path = Sprite::create(engine::format("SelectMissionResources/%d.png", stage->line));
            path->setAnchorPoint({0, 0});
            path->setPosition(stage->linePos[0], stage->linePos[1]);
            container->addChild(path, kLineZ);
        }
        container->addChild(button, kCaptionZ);
    }
    // The container is complete, with its size set, before the view receives it, and the view's
    // content size is then taken from it.
    view->setContainer(container);
    view->setContentSize(container->getContentSize());
    m_container = container;
}

Node* PnlSelectMissionLayer::buttonOf(int stageId) const {
    for (const Retained<KvSelectButton>& button : m_group->getButtons()) {
        if (button->getTag() == stageId) {
            return button.get();
        }
    }
    return nullptr;
}

// Scrolls so that the button's left edge, its anchor being at 0, stands in the middle of the view:
// with a view 800 wide and a button at x 1000 the offset is 400 - 1000 = -600. The jump is not
// animated.
void PnlSelectMissionLayer::centreOn(Node& button) {
    if (KvScrollView* view = m_scroll.get()) {
        view->setContentOffset({view->getViewSize().width * 0.5f - button.getPositionX(), 0}, false);
    }
}

// Does in code what a tap does: the button takes its selected state and the group is told of the
// touch, which leads to onSelectMission.
void PnlSelectMissionLayer::press(Node& button) {
    if (auto* select = dynamic_cast<KvSelectButton*>(&button)) {
        select->selet();
    }
    m_group->btnTouch(&button);
}

void PnlSelectMissionLayer::getMissionComplete() {
    setMission(UserDataEx::shareInstance()->wonStages);
    // -1 means no caller asked for a stage. The last button, the furthest stage shown, is then
    // centred and pressed.
    if (m_preselected == -1) {
        const auto& buttons = m_group->getButtons();
        if (!buttons.empty()) {
            Node& last = *buttons.back();
            centreOn(last);
            press(last);
        }
        return;
    }
    UserDataEx* taskSide = UserDataEx::shareInstance();
    // The current task's goal decides how the preselected stage is presented: up to 1, including 0
    // for no task record, points an arrow at the stage; a higher goal proposes that many sweeps.
    const int goal = StageMap::currentGoal(taskSide->tasks, taskSide->getCurTask());
    Node* button = buttonOf(m_preselected);
    if (goal <= 1) {
        // The preselected stage may not be on the map, for example when the hero's level is below
        // its entry level.
        if (!button) {
            return;
        }
        press(*button);
        Sprite* arrow = Sprite::create("SelectMissionResources/map_arrow.png");
        arrow->setAnchorPoint({0.5f, 0});
        const Size size = button->getContentSize();
        // Places the arrow to the right of the button: for a button at x 300 and 80 wide, x is 300
        // + 40 + 70 = 410.
        arrow->setPosition(button->getPositionX() + size.width * 0.5f + 70,
                           button->getPositionY() + size.height * 0.5f - 25);
        LabelTTF* label = LabelTTF::create("当前关卡", "Arial-BoldMT", kCaptionSize);
        label->setColor(engine::kBlack);
        label->setPosition(arrow->getContentSize().width * 0.5f + 5, arrow->getContentSize().height * 0.5f);
        arrow->addChild(label);
        // The two moves cancel out, 20 to the left and 20 back, so the endless loop does not
        // drift.
        arrow->runAction(
            RepeatForever::create(Sequence::create({MoveBy::create(0.2f, {-20, 0}), MoveBy::create(0.2f, {20, 0})})));
        // As a sibling of the button the arrow scrolls with the map.
        button->getParent()->addChild(arrow, kArrowZOrder);
        m_arrow = arrow;
        centreOn(*button);
        return;
    }
    if (button) {
        press(*button);
    }
    // Kept until the sweep button is pressed; onRaids passes it on, so a goal of 5 opens the sweep
    // panel with a count of 5.
    m_proposedSweeps = goal;
    if (m_raids->getParent()) {
        ControlTips* hint = ControlTips::create();
        hint->setText("点击扫荡");
        hint->pointToRight();
        hint->setPosition(m_raids->getPosition() + Point(-100, 0));
        m_raids->getParent()->addChild(hint);
        m_hint = hint;
    }
}

void PnlSelectMissionLayer::onSelectMission(Node* button) {
    if (button->getTag() == m_selected) {
        // A second tap on the selected stage starts it.
        OnlineManager::sharedManager()->userBattleStart(static_cast<uint32_t>(m_selected));
        return;
    }
    m_selected = button->getTag();
    // Only a stage with a win record can be swept, so the button follows the selection.
    m_raids->setVisible(std::ranges::any_of(
        m_won, [this](const user_mission_t& won) { return won.stage_id == static_cast<uint32_t>(m_selected); }));
    const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(m_selected));
    // All slots are hidden first, so a stage with two drops does not leave the previous stage's
    // third one showing.
    for (int slot = 0; slot < kDropSlots; ++slot) {
        if (Node* place = m_bottom->getChildByTag(slot)) {
            place->setVisible(false);
        }
    }
    int i = 0;
    // Drops fill the slots by position: the first goes to tag 0, the second to tag 1. A drop whose
    // slot is missing is passed over but still uses up its number.
    for (const itemDrop_t& drop : stage ? stage->passChangePrize : std::vector<itemDrop_t>{}) {
        Node* place = m_bottom->getChildByTag(i++);
        if (!place) {
            continue;
        }
        KvBaseTouchSprite* icon =
            KvBaseTouchSprite::create(engine::format("item_%d.png", drop.itemId).c_str(), getPrority() - 5);
        // onItemClick finds out which item to describe from this tag.
        icon->setTag(drop.itemId);
        icon->setAnchorPoint({0, 0});
        icon->setEndCallback({this, &PnlSelectMissionLayer::onItemClick});
        place->removeAllChildrenWithCleanup(true);
        place->addChild(icon);
        place->setVisible(true);
    }
    if (Node* container = m_container.get()) {
        // One effect at a time: the earlier selection's effect is found by its fixed tag and
        // removed before the new one takes that tag.
        if (Node* old = container->getChildByTag(kSelectionEffectTag)) {
            old->stopAllActions();
            old->removeFromParentAndCleanup(true);
        }
        const bool boss = stage && stage->winType == kBossStage;
        if (Sprite* effect = EffectResource::sharedInstance()->spriteWithEffect(boss ? kBossStageEffect : kStageEffect,
                                                                                true, false)) {
            effect->setAnchorPoint(boss ? Point(0.2f, 0.2f) : Point(0.25f, 0.25f));
            effect->setPosition(button->getPosition());
            container->addChild(effect, kEffectZ, kSelectionEffectTag);
        }
    }
}

void PnlSelectMissionLayer::onItemClick(Node* icon) {
    KvTips::showItemTip(0, icon->getTag(), 0, 1, icon);
}

void PnlSelectMissionLayer::onStart([[maybe_unused]] Node* sender) {
    // 0 means that no stage has been selected yet, so nothing is sent.
    if (m_selected != 0) {
        OnlineManager::sharedManager()->userBattleStart(static_cast<uint32_t>(m_selected));
    }
}

void PnlSelectMissionLayer::onRaids([[maybe_unused]] Node* sender) {
    if (m_selected == 0) {
        return;
    }
    // The hint has done its work once the button is pressed. The weak reference is empty if it was
    // never shown or is already gone.
    if (ControlTips* hint = m_hint.get()) {
        hint->removeFromParentAndCleanup(true);
    }
    // The count stays 0 unless getMissionComplete proposed one for a task.
    if (PnlRaidsLayer* sweep = openSweep(m_selected)) {
        sweep->setRaidCount(m_proposedSweeps);
    }
}

PnlRaidsLayer* PnlSelectMissionLayer::openSweep(int stageId) {
    auto* sweep = dynamic_cast<PnlRaidsLayer*>(getChildByTag(kSweepPanelTag));
    if (!sweep) {
        // TownHub is cast across to Object because open takes the town in that form; if the town
        // is gone, it receives null.
        sweep = PnlRaidsLayer::open(dynamic_cast<Object*>(m_town.get()));
        if (!sweep) {
            return nullptr;
        }
        addChild(sweep, 0, kSweepPanelTag);
    }
    // Runs for a reused panel as well as a new one, which is how an open panel changes stage.
    sweep->setMissionID(stageId);
    return sweep;
}

void PnlSelectMissionLayer::onBeginFight() {
    GameManager* flow = GameManager::sharedInstance();
    // Entering comes first because the battle layer is fetched from the manager afterwards. The
    // town is replaced by the battle, and this panel may go with it, so the lines below use no
    // members of the panel.
    flow->enterBattleLayer(static_cast<unsigned short>(m_selected));
    // The start reply's quotas go to the battle world unread; a stage battle keeps the default type.
    if (auto* battle = dynamic_cast<BattleLayer*>(flow->getBattleLayer())) {
        const UserDataEx::BattleTerms& terms = UserDataEx::shareInstance()->battleTerms;
        battle->setConfig(terms.valueA, terms.valueB, &terms.dropQuotas, &terms.secondDrops);
    }
}

void PnlSelectMissionLayer::onDeleteArrow([[maybe_unused]] Object* note) {
    // The note can arrive when no arrow was made or after a rebuilt map took it away; the weak
    // reference is then empty.
    if (Node* arrow = m_arrow.get()) {
        arrow->removeFromParentAndCleanup(true);
    }
}

void PnlSelectMissionLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
