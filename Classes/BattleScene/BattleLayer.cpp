/*
 * Runs a battle from its start data to its result panels. setConfig stores the drop lists, and
 * createbattle builds the world and leads to onStartBattle, either at once or after the count-down
 * overlay. While the fight lasts, notifications refresh the kill tip and the visibility of the
 * controls. Victory, defeat and quitting all go through sendBattleResult, which reports the
 * figures the map has collected, and the handlers of the reply open the panels. A restart is a
 * request whose answer clears the children and builds them again inside the same layer, so many
 * handlers check the map for null.
 */
#include "BattleScene/BattleLayer.h"

#include "BattleScene/BattleMapUnits.h"
#include "BattleScene/BattleUILayer.h"
#include "BattleScene/BossHpBarLayer.h"
#include "BattleScene/HeroSprite.h"
#include "BattleScene/HpBarBase.h"
#include "BattleScene/HpBarLayer.h"
#include "BattleScene/PartnerHpBarLayer.h"
#include "BattleScene/SubLayer/PnlPanelDivinationResult.h"
#include "BattleScene/SubLayer/PnlPanelFailureNew.h"
#include "BattleScene/SubLayer/PnlPanelVictoryNew.h"
#include "BattleScene/SubLayer/TowerBattleResult.h"
#include "BattleScene/UiControlLayer.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/MonsterConf.h"
#include "Config/TaskConfig.h"
#include "Controlls/KvBaseButton.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BattleMessages.h"
#include "Notifications.h"
#include "Platform/Analytics.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"

#include <array>
#include <string>

namespace {

/// The tower's result box over the battle.
constexpr int32_t kTowerResultZ = 9;
constexpr int32_t kTowerResultTag = 9;
constexpr int32_t kTagFlashA = 1;
constexpr int32_t kTagFlashB = 2;
constexpr float kFullPercent = 100;
constexpr float kToolsFontSize = 20;

// The finishType whose needID is a monster id and whose needCount is a number of kills; the kill
// tip exists only for such a task.
constexpr int kKillTask = 1;
constexpr int kKillTipSize = 20;
constexpr float kKillTipGap = 8;

/// The current main task's row, or null.
const TaskConfig_t* currentTask() {
    // Ids of zero or below mean no task. They are sorted out before the cast, which would turn a
    // negative id into a huge unsigned one.
    const int taskId = UserDataEx::shareInstance()->getCurTask();
    return taskId > 0 ? GameData::getTaskConf(static_cast<unsigned>(taskId)) : nullptr;
}

int missionIdOf(const MissionConf_t* mission) {
    return mission ? static_cast<int>(mission->id) : 0;
}

std::string missionText(const MissionConf_t* mission) {
    return engine::format("%d", missionIdOf(mission));
}

} // namespace

BattleLayer* BattleLayer::create(int missionId) {
    auto* layer = engine::make<BattleLayer>();
    return layer->init(missionId) ? layer : nullptr;
}

BattleLayer::BattleLayer() {
    engine::NotificationCenter* notes = engine::NotificationCenter::sharedInstance();
    // battleRestart has two overloads, so the cast names the one that takes the note; without it
    // the compiler could not choose.
    notes->addObserver(note::BATTLESTART_NOTE,
                       {this, static_cast<void (BattleLayer::*)(engine::Object*)>(&BattleLayer::battleRestart)});
    notes->addObserver(note::KILLMONSTER_NOTE, {this, &BattleLayer::onKillCount});
    notes->addObserver(note::BATTLEUIVISABLE_NOTE, {this, &BattleLayer::onUIVisable});
}

BattleLayer::~BattleLayer() {
    // The observers hold a plain pointer to this layer, so they must go before it does, or a later
    // note would call into a destroyed object.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool BattleLayer::init(int missionId) {
    if (!Layer::init()) {
        return false;
    }
    setBattleType(kBattleStage);
    // An unknown mission fails here, before the layer is registered with the GameManager. After a
    // successful init m_mission is therefore set, and the later methods that read its id rely on
    // that.
    m_mission = GameData::getBattleMission(static_cast<unsigned>(missionId));
    if (!m_mission) {
        engine::log("BattleLayer: no mission %d", missionId);
        return false;
    }
    GameManager::sharedInstance()->setBattleLayer(this);
    loadResource();
    return true;
}

// The lists are copied, since the caller's may live no longer than the call, as with the reply in
// battleRestart. The map is handed the addresses of the member copies, not of the arguments. When
// there is no map yet the values only wait here, and createMapBkg passes them on.
void BattleLayer::setConfig(uint32_t valueA, uint32_t valueB, const std::vector<item_unit_t>* dropQuotas,
                            const std::vector<item_unit_t>* secondList) {
    m_valueA = valueA;
    m_valueB = valueB;
    m_dropQuotas = dropQuotas ? *dropQuotas : std::vector<item_unit_t>{};
    m_secondList = secondList ? *secondList : std::vector<item_unit_t>{};
    if (m_map) {
        m_map->setConfig(&m_dropQuotas, &m_secondList);
    }
}

// Builds everything first and starts the clock and the updates last. Elite-boss and tower battles
// put the count-down in between and get onStartBattle as its callback; other types call it
// directly.
void BattleLayer::createbattle() {
    buildControlsWorldAndHero();
    if (m_battleType == kBattleEliteBoss || m_battleType == kBattleTower) {
        addChild(CountdownLayer::create({this, &BattleLayer::onStartBattle}));
    } else {
        onStartBattle();
    }
    // The world stands still while the current task's lines for this stage's start are read.
    if (m_map) {
        m_map->playTaskClip(true);
    }
    const TaskConfig_t* task = currentTask();
    if (task && task->finishType == kKillTask) {
        // The clock holds the top middle and the boss bar hangs below the top row, so the kill count stands in the
        // top row between the clock and the pause button.
        m_killTip = engine::Sprite::create("BattleUI/ui_black_bg.png");
        // The tip is anchored at its top right corner, so this is its right edge: 8 units left of
        // the pause button, or the edge of the screen when there is no button.
        const float right = m_pause ? m_pause->boundingBox().minX() - kKillTipGap : Global::_ui_width;
        m_killTip->setPosition(right, Global::_ui_heigth);
        m_killTip->setAnchorPoint({1, 1});
        addChild(m_killTip, kZControls);
        // Called without a note to show the progress at once, so the tip is not blank until the
        // first kill.
        onKillCount(nullptr);
    }
}

// Runs for every kill note, also in battles without a kill task, where the missing tip ends it
// early. The note itself is not read: the count comes from the map's kill table, so a repeated
// note changes nothing.
void BattleLayer::onKillCount(engine::Object* /*note*/) {
    const TaskConfig_t* task = currentTask();
    if (!m_killTip || !m_map || !task) {
        return;
    }
    // The label is made on the first call and found again by its tag afterwards, so later calls
    // only change its text.
    auto* label = dynamic_cast<engine::LabelTTF*>(m_killTip->getChildByTag(kTagTimeLabel));
    if (!label) {
        label = engine::LabelTTF::create("", "Arial-BoldMT", kKillTipSize);
        label->setAnchorPoint(engine::kAnchorBottomLeft);
        label->setPosition(20, 0);
        m_killTip->addChild(label, 0, kTagTimeLabel);
    }
    const std::map<int, int>& kills = m_map->getKillMap();
    const auto killed = kills.find(task->needID);
    const auto& tasks = UserDataEx::shareInstance()->tasks;
    const auto stored = tasks.find(UserDataEx::shareInstance()->getCurTask());
    const int before = stored == tasks.end() ? 0 : stored->second.progress;
    // Stored progress and this battle's kills are added and held at the goal. With 10 needed, 7
    // stored and 5 killed now, the tip shows 10/10 and not 12/10; the test below can then compare
    // for equality to turn the text green.
    const int done = std::min(task->needCount, before + (killed == kills.end() ? 0 : killed->second));
    const MonsterUnitConf* monster = GameData::getMonsterConf(static_cast<unsigned>(task->needID));
    label->setString(engine::format("%s:%d/%d", monster ? monster->name.c_str() : "", done, task->needCount));
    if (done == task->needCount) {
        label->setColor({150, 255, 0});
    }
}

// The base class goes first, because the medicine button is added to m_controls, which must exist
// by then. The pause button made here is also what createbattle later measures to place the kill
// tip.
void BattleLayer::createUI() {
    BattleLayerBase::createUI();
    const float width = Global::_ui_width;
    const float height = Global::_ui_heigth;
    m_pause = addPauseButton({width - 40, height - 40}, {this, &BattleLayer::onPause});

    m_medicine =
        KvScaleButton::createWithFileAndPriority("BattleUI/skill-null-auto.png", nullptr, nullptr, kButtonPriority);
    m_medicine->setPosition(static_cast<float>(static_cast<int>(width - 430) - 10), 90);
    m_medicine->setEndCallback({this, &BattleLayer::onMedicine});
    m_controls->addChild(m_medicine);
    setMedNum(UserData::sharedInstance()->medicineCount);
}

// Called when the controls are built and after each medicine taken. The image is set again on
// every call, since zero and non-zero counts use different setters for the same picture.
void BattleLayer::setMedNum(int count) {
    if (!m_medicine) {
        return;
    }
    if (count == 0) {
        m_medicine->setGayImage("BattleUI/ui_medicine.png", 1);
    } else {
        m_medicine->setImage("BattleUI/ui_medicine.png", 1);
    }
    m_medicine->setLbl(engine::format("%d", count).c_str(), "Arial-BoldMT", 18, 0);
    m_medicine->setLblPosition(0.75f, 0.3f);
}

void BattleLayer::createMapBkg() {
    BattleLayerBase::createMapBkg();
    if (m_map) {
        // The usual way the lists reach the map: setConfig ran before the map existed, so they are
        // handed over as soon as the base class has made it.
        m_map->setConfig(&m_dropQuotas, &m_secondList);
    }
}

// The boss bar is placed from the right edge by its own width: on a screen 960 wide, a bar 400
// wide starts at 960 - 400 - 100 = 460. The partner bar starts at the left edge.
void BattleLayer::createUnitHpBar() {
    BattleLayerBase::createUnitHpBar();
    constexpr int kBossBarLayers = 5;
    constexpr float kBossBarInset = 100;
    // The boss bar hangs below the top row, where the clock and the kill count stand in the middle; on a narrow
    // screen its left end reaches under them.
    constexpr float kBossBarDrop = 40;
    constexpr float kPartnerBarDrop = 100;
    m_bossBar = BossHpBarLayer::create(kBossBarLayers);
    if (m_bossBar) {
        m_bossBar->setPosition(Global::_ui_width - m_bossBar->getContentSize().width - kBossBarInset,
                               Global::_ui_heigth - kBossBarDrop);
        addChild(m_bossBar, kZControls);
    }
    m_partnerBar = PartnerHpBarLayer::create();
    if (m_partnerBar) {
        m_partnerBar->setPosition(0, Global::_ui_heigth - kPartnerBarDrop);
        addChild(m_partnerBar, kZControls);
    }
}

// Updates, touches and the time limit begin together here and not in createbattle, so the
// count-down takes nothing from the player's time.
void BattleLayer::onStartBattle() {
    scheduleUpdate();
    setTouchEnabled(true);
    platform::Analytics::startLevel(missionText(m_mission));
    levelAnalysisBy360(kAnalysisStart, missionIdOf(m_mission));
    startTimeLimit();
}

void BattleLayer::levelAnalysisBy360(int /*kind*/, int /*missionId*/) {}

// Picks the bar by the unit's kind; objects that are not battle units are ignored. The hero's case
// also runs the low-health warning. Kinds without a case reach refreshBar with a null bar.
void BattleLayer::showUnitHp(engine::Object* unit) {
    auto* sprite = dynamic_cast<BattleUnitSprite*>(unit);
    if (!sprite) {
        return;
    }
    HpBarBase* bar = nullptr;
    switch (sprite->getKind()) {
    case kUnitHero:
        bar = m_heroBar;
        hpWarning();
        break;
    case kUnitBoss:
        bar = m_bossBar;
        break;
    case kUnitPartner:
        bar = m_partnerBar;
        break;
    default:
        break;
    }
    refreshBar(bar, sprite);
}

// Accepts the flag as a number or as text. Zero, "0" and "false" hide the controls, and a note of
// another type, or none, leaves them as they are.
void BattleLayer::onUIVisable(engine::Object* note) {
    if (!m_controls) {
        return;
    }
    if (auto* number = dynamic_cast<engine::Integer*>(note)) {
        m_controls->setVisible(number->getValue() != 0);
    } else if (auto* text = dynamic_cast<engine::String*>(note)) {
        m_controls->setVisible(text->getText() != "0" && text->getText() != "false");
    }
}

void BattleLayer::onPause(engine::Node* /*sender*/) {
    showPauseBox("退出副本", "你确定退出副本?", {this, &BattleLayer::onBack}, {this, &BattleLayer::onContune});
}

void BattleLayer::onBack(engine::Node* /*sender*/) {
    // The director is resumed before the scene changes, so that the town does not open while the
    // game is still paused.
    engine::Director::sharedDirector()->resume();
    sendBattleResult(kResultQuit);
    GameManager::sharedInstance()->replaceScene(kSceneCommunity, true, 0);
}

// Reports the quit but, unlike onBack, leaves the scene alone.
void BattleLayer::exitGame() {
    sendBattleResult(kResultQuit);
}

// All checks come before the count is lowered, so a press at the wrong moment costs no medicine.
// Only an empty stock tells the player why; a press outside the fight, with a dead hero or during
// the ending is ignored silently.
void BattleLayer::onMedicine(engine::Node* /*sender*/) {
    UserData* user = UserData::sharedInstance();
    if (user->medicineCount < 1) {
        KvTopLayer::getInstance()->ShowTip(kNoMedicineTip);
        return;
    }
    if (!m_map || !m_hero || !m_map->isFighting() || m_hero->getHp() < 1 || m_map->isEnding()) {
        return;
    }
    --user->medicineCount;
    // Heals half of the maximum, rounded down, and never above it: at a maximum of 1001 the gain
    // is 500, so 300 becomes 800 and 700 becomes 1001.
    m_hero->setHp(std::min(m_hero->getStats().maxHp, m_hero->getHp() + m_hero->getStats().maxHp / 2));
    setMedNum(user->medicineCount);
    ++m_medicinesUsed;
}

void BattleLayer::battleWin(engine::Object* /*note*/) {
    platform::Analytics::finishLevel(missionText(m_mission));
    levelAnalysisBy360(kAnalysisVictory, missionIdOf(m_mission));
    // Recorded for victories only; battleLose leaves the last won mission untouched.
    UserDataEx::shareInstance()->lastWonMission = static_cast<uint32_t>(m_mission->id);
    if (m_map) {
        // The map is stopped before the report reads its kills, silver and combo, so that the
        // world stands still from then on.
        m_map->setisStop(true);
    }
    sendBattleResult(kResultWon);
    stopHpWarning();
}

void BattleLayer::battleLose(engine::Object* /*note*/) {
    platform::Analytics::failLevel(missionText(m_mission));
    levelAnalysisBy360(kAnalysisDefeat, missionIdOf(m_mission));
    if (m_map) {
        m_map->setisStop(true);
    }
    sendBattleResult(kResultLost);
    stopHpWarning();
}

// Gathers the battle's figures from the map and the hero and sends them in one request. Without a
// map there is nothing to report and the sent flag stays clear.
void BattleLayer::sendBattleResult(uint32_t result) {
    // A time-out after the world decided, or a quit after either, must not report the battle twice.
    if (m_resultSent || !m_map) {
        return;
    }
    m_resultSent = true;
    std::array<int, 4> kinds{};
    m_map->getKillMonsters(kinds);
    const std::array<uint32_t, 4> kills{static_cast<uint32_t>(kinds[0]), static_cast<uint32_t>(kinds[1]),
                                        static_cast<uint32_t>(kinds[2]), static_cast<uint32_t>(kinds[3])};
    // Must come before getExperience is read for the request below, so that the limited value is
    // the one reported.
    m_map->limitExp();
    // Health left, as a whole percentage cut downwards: 500 of 1500 gives 33. Health below zero
    // counts as zero, and a missing hero or a zero maximum also gives 0, which avoids a division
    // by zero.
    uint32_t hpPercent = 0;
    if (m_hero && m_hero->getStats().maxHp > 0) {
        hpPercent = static_cast<uint32_t>(static_cast<float>(std::max(0, m_hero->getHp())) /
                                          static_cast<float>(m_hero->getStats().maxHp) * kFullPercent);
    }
    OnlineManager::sharedManager()->battleOverToOnline(
        static_cast<uint32_t>(m_mission->id), result, kills, static_cast<uint32_t>(m_map->getSilver()),
        static_cast<uint32_t>(m_map->getExperience()), static_cast<uint32_t>(m_map->getGold()), m_medicinesUsed,
        &m_map->getKillMap(), &m_map->getItemMap(), &m_map->getThiefMap(),
        static_cast<uint32_t>(m_map->getHighestCombo()), static_cast<uint32_t>(m_map->getHitsTaken()), hpPercent);
    UserDataEx* tasks = UserDataEx::shareInstance();
    tasks->lastBattleMission = static_cast<uint32_t>(m_mission->id);
    // The kill table is copied because the map that owns it goes away with the scene or at a
    // restart.
    tasks->lastBattleKills = m_map->getKillMap();
}

void BattleLayer::showWinEffect(engine::Object* /*note*/) {
    // The tick of the remaining time is taken off before the flash, so it does not go on while the
    // win effect plays.
    unschedule({this, &BattleLayerBase::updatelastTime});
    startEndFlash(kTagFlashA, kTagFlashB);
}

// Only asks the server for a new start. The rebuilding happens in the overload below, when the
// answer arrives as BATTLESTART_NOTE.
void BattleLayer::battleRestart() {
    OnlineManager::sharedManager()->userBattleStart(static_cast<uint32_t>(m_mission->id));
}

// Handles each battle-start note; one without a battle-start reply is dropped and the running
// battle stays as it is.
void BattleLayer::battleRestart(engine::Object* note) {
    auto* payload = dynamic_cast<NotificeObject*>(note);
    const auto* reply = payload ? payload->message<cli_user_battle_start_out>() : nullptr;
    if (!reply) {
        return;
    }
    // These are plain pointers to children that are about to be removed, so they are cleared first
    // and nothing can reach a dead node through them. A new child pointer of this kind belongs in
    // this list too.
    m_map = nullptr;
    m_hero = nullptr;
    m_controls = nullptr;
    m_timerBackdrop = nullptr;
    m_pause = nullptr;
    m_medicine = nullptr;
    m_heroBar = nullptr;
    m_bossBar = nullptr;
    m_partnerBar = nullptr;
    m_endFlash = nullptr;
    m_killTip = nullptr;
    m_medicinesUsed = 0;
    removeAllChildrenWithCleanup(true);
    unscheduleAllSelectors();
    unscheduleUpdate();
    // The map pointer is null here, so this only stores the new lists; createbattle then makes the
    // map and hands them over.
    setConfig(reply->value_a, reply->value_b, &reply->drop_quotas, &reply->second_drops);
    createbattle();
}

namespace {

/// Reward types of the battle-over reply's lists.
constexpr uint32_t kRewardSilver = 0;
constexpr uint32_t kRewardExp = 1;
// Looked up in the bonus list only. The rewards list knows silver and experience and takes every
// other number as an item id.
constexpr uint32_t kRewardPower = 3;
/// Ids of this range are not items of the bag and are not shown.
constexpr int kHiddenFirst = 100000;
constexpr int kHiddenLast = 109999;

// Both ends of the range are hidden: 99999 and 110000 are shown, 100000 and 109999 are not.
bool shownItem(int id) {
    return id < kHiddenFirst || id > kHiddenLast;
}

} // namespace

// Joins what the battle itself gave with what the reply adds and shows the sums. Each of the three
// lists may be null and then counts as empty. The panel gets the experience and silver totals as
// well as the reply's share of them.
void BattleLayer::onBattleWin(int kind, unsigned grade, std::vector<item_unit_t>* bonus,
                              std::vector<item_unit_t>* rewards, std::vector<item_unit_t>* cards) {
    if (!m_map) {
        return;
    }
    int power = 0;
    if (bonus) {
        for (const item_unit_t& entry : *bonus) {
            if (entry.item_id == kRewardPower) {
                power = static_cast<int>(entry.count);
            }
        }
    }
    int rewardExp = 0;
    int rewardSilver = 0;
    // A copy, so that adding the rewards does not change the map's own drops, which onDivination
    // reads. Two of an item found in battle and three from the reply are shown as five.
    std::map<int, int> items = m_map->getItemMap();
    if (rewards) {
        for (const item_unit_t& entry : *rewards) {
            if (entry.item_id == kRewardSilver) {
                rewardSilver += static_cast<int>(entry.count);
            } else if (entry.item_id == kRewardExp) {
                rewardExp += static_cast<int>(entry.count);
            } else {
                items[static_cast<int>(entry.item_id)] += static_cast<int>(entry.count);
            }
        }
    }
    std::vector<std::string> icons;
    std::vector<std::string> frames;
    std::vector<int> counts;
    // The three vectors run in parallel, one entry per shown item in order of id, so a skipped
    // item must be skipped in all of them. An item without a row gets frame 1.
    for (const auto& [id, count] : items) {
        if (!shownItem(id)) {
            continue;
        }
        const item* row = GameData::getItem(static_cast<uint32_t>(id));
        icons.push_back(engine::format("item_%d.png", id));
        frames.push_back(engine::format("public/public_frame_%d.png", row ? row->quarty : 1));
        counts.push_back(count);
    }
    // Kept for onBattleFirstWin, and stored before the panel is opened so that the cards are there
    // even if it fails to open.
    m_firstClearCards = cards ? *cards : std::vector<item_unit_t>{};
    PnlPanelVictoryNew* panel = PnlPanelVictoryNew::open(this);
    if (!panel) {
        return;
    }
    addResultPanel(panel);
    panel->setResult(kind, static_cast<int>(grade), power, m_map->getExperience() + rewardExp,
                     m_map->getSilver() + rewardSilver, icons, frames, counts, rewardExp, rewardSilver);
}

void BattleLayer::addResultPanel(engine::Node* panel) {
    // The panels are drawn for the design size; on wider or taller screens they stand in the middle.
    const engine::Size size = panel->getContentSize();
    // A panel 960 wide on a screen 1136 wide starts at x = 88.
    panel->setPosition((Global::_ui_width - size.width) / 2, (Global::_ui_heigth - size.height) / 2);
    addChild(panel, kZResult, kTagResult);
}

void BattleLayer::onBattleFirstWin() {
    // Cleared first, so that a prize arriving now cannot land on an earlier panel; it is set again
    // only once the new panel has its data.
    m_cardPanel = nullptr;
    std::vector<std::string> icons;
    std::vector<std::string> names;
    std::vector<int> counts;
    for (const item_unit_t& card : m_firstClearCards) {
        const auto id = static_cast<int>(card.item_id);
        if (!shownItem(id)) {
            continue;
        }
        const item* row = GameData::getItem(card.item_id);
        icons.push_back(engine::format("item_%d.png", id));
        names.push_back(row ? row->item_name : "");
        counts.push_back(static_cast<int>(card.count));
    }
    // With no card to show, or no panel, the close handler is called directly, so the player still
    // gets back to the town.
    PnlPanelCardSelectNew* panel = icons.empty() ? nullptr : PnlPanelCardSelectNew::open(this);
    if (!panel) {
        onPanelCardSelectNewClose();
        return;
    }
    addResultPanel(panel);
    panel->setDelegate(this);
    panel->setData(icons, names, counts);
    m_cardPanel = panel;
}

// Passes the choice on to the server with the mission id; nothing is added to the player's goods
// here.
void BattleLayer::onPanelCardSelectNewSlotClick(unsigned totalGold, unsigned removedMask) {
    OnlineManager::sharedManager()->getCardPrizeToOnline(static_cast<uint32_t>(m_mission->id), totalGold, removedMask);
}

void BattleLayer::onPanelCardSelectNewClose() {
    GameManager::sharedInstance()->replaceScene(kSceneCommunity, true, 0);
}

void BattleLayer::onGetCardPrize(item_unit_t* card) {
    // The panel is held weakly, so this is null once it has been destroyed, and a prize that comes
    // after that is ignored.
    PnlPanelCardSelectNew* panel = m_cardPanel.get();
    if (!card || !panel) {
        return;
    }
    const item* row = GameData::getItem(card->item_id);
    const std::string name = row ? row->item_name : "";
    panel->setCardPrize(engine::format("item_%u.png", card->item_id), name, static_cast<int>(card->count));
    KvTopLayer::getInstance()->ShowTip(
        engine::format("%s X %s", name.c_str(), UserData::getShortNum(card->count).c_str()).c_str());
}

void BattleLayer::onBattleLose(int kind) {
    PnlPanelFailureNew* panel = PnlPanelFailureNew::open(this);
    if (!panel) {
        return;
    }
    panel->setKind(kind);
    addResultPanel(panel);
}

// The prizes are loaded before the box is added. A defeat uses the same box with the status off
// and loads none.
void BattleLayer::onTowerBattleWin(std::vector<item_unit_t>* prizes) {
    if (TowerBattleResult* box = TowerBattleResult::create()) {
        box->setStatus(true);
        box->loadPrize(m_mission ? m_mission->id : 0, prizes);
        addChild(box, kTowerResultZ, kTowerResultTag);
    }
}

void BattleLayer::onTowerBattleLose() {
    if (TowerBattleResult* box = TowerBattleResult::create()) {
        box->setStatus(false);
        addChild(box, kTowerResultZ, kTowerResultTag);
    }
}

void BattleLayer::onDivination() {
    // The panel is null when there is no map, when nothing dropped or when it could not be opened,
    // and all three lead back to the town. Past the check below the map is therefore known to
    // exist.
    PnlPanelDivinationResult* panel =
        m_map && !m_map->getItemMap().empty() ? PnlPanelDivinationResult::open(this) : nullptr;
    if (!panel) {
        GameManager::sharedInstance()->replaceScene(kSceneCommunity, true,
                                                    PnlPanelDivinationResult::kSkillMissionPanel);
        return;
    }
    addResultPanel(panel);
    panel->createMapAward(m_map->getItemMap());
}

void BattleLayer::createUITools() {
    engine::LabelTTF* label = engine::LabelTTF::create("设置", "Arial-BoldMT", kToolsFontSize);
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(label, {this, &BattleLayer::onShowAttackRect});
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(Global::_ui_width - 60, Global::_ui_heigth - 80);
    addChild(menu, kZControls);
}

void BattleLayer::recoverUIState() {
    // The list's type is spelled out because the bars are of different classes; each pointer is
    // converted to the common base.
    for (HpBarBase* bar : std::initializer_list<HpBarBase*>{m_heroBar, m_bossBar, m_partnerBar}) {
        if (bar) {
            bar->detachUnit();
        }
    }
    // Updates are scheduled again only together with a new hero; with a hero present just the bars
    // are freed.
    if (!m_hero) {
        createRoleSprite();
        scheduleUpdate();
    }
}

void BattleLayer::onShowAttackRect(engine::Node* /*sender*/) {
    if (UiControlLayer* panel = UiControlLayer::create()) {
        addChild(panel, kZResult);
    }
}

// The count-down before elite-boss and tower battles.

CountdownLayer* CountdownLayer::create(const Done& done) {
    auto* layer = engine::make<CountdownLayer>();
    return layer->init(done) ? layer : nullptr;
}

// Shows the 3 shrinking from double size for half a second, then hands over to onCountTime, which
// schedules itself until the start picture. The whole overlay lasts 0.5 + 3 x 0.8 = 2.9 seconds.
bool CountdownLayer::init(const Done& done) {
    if (!Layer::init()) {
        return false;
    }
    m_done = done;
    setTouchPriority(kPriority);
    m_count = 3;
    m_sprite = engine::Sprite::create("BattleUI/3.png");
    m_sprite->setPosition(Global::_ui_width / 2, Global::_ui_heigth / 2 + 20);
    addChild(m_sprite);
    m_sprite->setScale(2);
    m_sprite->runAction(engine::Sequence::create({engine::EaseExponentialIn::create(engine::ScaleTo::create(0.5f, 1)),
                                                  engine::CallFunc::create({this, &CountdownLayer::onCountTime})}));
    return true;
}

void CountdownLayer::onCountTime(engine::Node* /*sender*/) {
    // The value before the decrement chooses the picture: 3 shows "2", 2 shows "1", and 1 falls
    // through to the start picture, whose sequence ends in onRemoveSelf instead of another count.
    const int before = m_count--;
    if (before >= 2) {
        m_sprite->setDisplayFrame(
            engine::Sprite::create(engine::format("BattleUI/%d.png", before - 1))->displayFrame());
        m_sprite->setScale(4);
        m_sprite->runAction(engine::Sequence::create(
            {engine::EaseExponentialIn::create(engine::ScaleTo::create(0.4f, 1)), engine::DelayTime::create(0.4f),
             engine::CallFunc::create({this, &CountdownLayer::onCountTime})}));
        return;
    }
    m_sprite->setDisplayFrame(engine::Sprite::create("BattleUI/start.png")->displayFrame());
    m_sprite->setScale(0.2f);
    m_sprite->runAction(engine::Sequence::create({engine::EaseExponentialIn::create(engine::ScaleTo::create(0.4f, 1)),
                                                  engine::DelayTime::create(0.4f),
                                                  engine::CallFunc::create({this, &CountdownLayer::onRemoveSelf})}));
}

void CountdownLayer::onRemoveSelf(engine::Node* /*sender*/) {
    // Removing the layer may destroy it and m_done with it, so the callback is copied first and no
    // member is touched afterwards.
    const Done done = m_done;
    removeFromParentAndCleanup(true);
    if (done) {
        done();
    }
}
