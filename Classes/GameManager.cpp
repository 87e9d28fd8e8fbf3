/*
 * Switches the game between scenes and passes requests on to the town or battle on show. Scene
 * changes go through replaceScene, which empties the old scene, frees unused textures, asks the
 * builder registered for that kind of scene for its content and moves the overlays across. The
 * task methods write a FindTarget and let the town walk the hero there, or open a panel. Requests
 * that need the town or battle do nothing, or return null or false, when there is none.
 */
#include "GameManager.h"

#include "Community/Hero/PnlRoleLayer.h"
#include "Community/Stage/PnlRaidsLayer.h"
#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Config/AwardTaskConfig.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/MonsterConf.h"
#include "Config/TaskConfig.h"
#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "Engine/Scene/TextureCache.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/FindTarget.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/ResourcesManager.h"

namespace {

constexpr unsigned kRolePanelTag = 101;
constexpr const char* kDeveloperButton = "public/public_btn_smallred_light.png";
constexpr int kDeveloperButtonPriority = 0;
/// Up to this level the town's task tip hides while the hero walks on his own.
constexpr int kTaskTipLevel = 20;
// NPC ids are the town times 100 plus a number within the town, so 305 / 100 gives town 3, and 300
// is that town's gate.
constexpr int kNpcsPerTown = 100;

// How a task is finished.
constexpr int kFinishKillMonster = 1;
constexpr int kFinishClearMission = 2;
constexpr int kFinishCollectItem = 3;
constexpr int kFinishTalk = 4;
constexpr int kLastWantedKind = 18;

constexpr uint8_t kTaskAvailable = 2;
constexpr uint8_t kWantedAccepted = 1;

/// The menu tag that a bounty task of each kind opens, for the kinds that open a panel.
constexpr std::pair<int, unsigned> kWantedPanels[] = {
    {5, 102},  {6, 104},  {7, 105},  {8, 308},  {9, 103},  {10, 101},
    {12, 252}, {13, 273}, {14, 272}, {15, 310}, {16, 305}, {17, 309},
};
// Kept out of the table because its panel also needs a role and a tab.
constexpr int kWantedRoleTraining = 18;

// Overwrites the whole target, so nothing of an earlier one remains; a target without a battle
// passes FindTarget::kNone as the mission.
void setTarget(int community, int npc, int mission) {
    FindTarget* target = UserData::sharedInstance()->getFindTarget();
    target->community = community;
    target->npc = npc;
    target->mission = mission;
}

/// The target of a task that is finished in a battle: the mission's town and that town's gate NPC.
bool targetMission(int missionId) {
    const MissionConf_t* mission = GameData::getBattleMission(static_cast<unsigned>(missionId));
    if (!mission) {
        return false;
    }
    // A mission in town 4 gives NPC 400. An unknown mission has returned above with the former
    // target untouched.
    setTarget(mission->communityID, mission->communityID * kNpcsPerTown, missionId);
    return true;
}

bool targetMonsterMission(int monsterId) {
    const MonsterUnitConf* monster = GameData::getMonsterConf(static_cast<unsigned>(monsterId));
    // An unknown monster gets mission 0, so that the log line below can print both ids in either
    // failure.
    const int missionId = monster ? monster->missionID : 0;
    if (!monster || !targetMission(missionId)) {
        engine::log("monster mission_id config error!!!!!!!![monsterID=%d missionID=%d]", monsterId, missionId);
        return false;
    }
    return true;
}

bool targetItemMission(int itemId) {
    const item* row = GameData::getItem(static_cast<uint32_t>(itemId));
    return row && targetMission(row->missionid);
}
constexpr const char* kItemSheet = "item/items.plist";
// The three professions' standing heroes, which the town shows at once.
constexpr const char* kTownHeroSheets[] = {"action/hero_1_stay_a.plist", "action/hero_2_stay_a.plist",
                                           "action/hero_3_stay_a.plist"};

} // namespace

engine::Retained<GameManager> GameManager::s_instance;

GameManager* GameManager::sharedInstance() {
    if (!s_instance) {
        // Held before `init`, which may already ask for the instance.
        s_instance = engine::make<GameManager>();
        s_instance->init();
    }
    return s_instance.get();
}

// The next call of sharedInstance makes a new manager that knows only the developer scene, so the
// builders and overlays must be set again.
void GameManager::purgeInstance() {
    s_instance.reset();
}

GameManager::GameManager() = default;

GameManager::~GameManager() {
    // The observer added in init points at this object, so it must not outlive it.
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool GameManager::init() {
    engine::NotificationCenter::sharedInstance()->addObserver(note::GETROUNDSBATTLE_NOTE,
                                                              {this, &GameManager::listenRaids});
    m_builders[kSceneMemory] = [this](bool, int) { return makeDeveloperScene(); };
    engine::seedRandom();
    // A table that fails to load is logged by the registry; the game still starts, and its look-ups find nothing.
    GameData::loadAllConf();
    ResourcesManager::sharedInstance()->initResources();
    return true;
}

void GameManager::setSceneBuilder(SceneType type, SceneBuilder builder) {
    // The kind indexes m_builders, so one out of range is logged and its builder dropped.
    if (type < 0 || static_cast<size_t>(type) >= kSceneKinds) {
        engine::logAssertion("no scene of kind %d", type);
        return;
    }
    m_builders[static_cast<size_t>(type)] = std::move(builder);
}

void GameManager::setOverlays(OverlayProvider tutorial, OverlayProvider top) {
    // Functions are kept rather than nodes, so the overlays are asked for at each use; an empty
    // function or a null answer means there is none.
    m_tutorialOverlay = std::move(tutorial);
    m_topOverlay = std::move(top);
}

CommunityLayer* GameManager::getCommunityLayer() const {
    // m_community counts only while m_townHub is set; once the hub is empty, null is given out
    // whatever m_community holds.
    return m_townHub ? m_community : nullptr;
}

void GameManager::setCommunityLayer(std::nullptr_t) {
    m_community = nullptr;
    m_townHub.reset();
}

BattleLayerBase* GameManager::getBattleLayer() const {
    return m_battleHub ? m_battle : nullptr;
}

void GameManager::setBattleLayer(std::nullptr_t) {
    m_battle = nullptr;
    m_battleHub.reset();
}

void GameManager::detachOverlays() {
    // Without clean-up, so that their timers and actions go on in the next scene.
    for (const OverlayProvider* provider : {&m_topOverlay, &m_tutorialOverlay}) {
        if (engine::Node* overlay = *provider ? (*provider)() : nullptr) {
            // What others have put on an overlay, such as a clip from showMovie, does not go along
            // to the next scene.
            overlay->removeAllChildren();
            overlay->removeFromParentAndCleanup(false);
        }
    }
}

void GameManager::attachOverlays(engine::Scene& scene) {
    if (engine::Node* tutorial = m_tutorialOverlay ? m_tutorialOverlay() : nullptr) {
        scene.addChild(tutorial, kTutorialOverlayZOrder);
    }
    if (engine::Node* top = m_topOverlay ? m_topOverlay() : nullptr) {
        scene.addChild(top, kTopOverlayZOrder);
    }
}

// flag and value go to the builder and are also kept in members. The order matters: the hubs are
// cleared, the overlays are taken off, the old scene is emptied, unused textures are freed, and
// only then is the new content loaded and built.
void GameManager::replaceScene(SceneType type, bool flag, int value) {
    m_switchValue = value;
    setCommunityLayer(nullptr);
    setBattleLayer(nullptr);
    m_sceneType = type;
    m_returnFlag = flag;

    // The overlays leave before the old scene is emptied, which would stop their timers.
    detachOverlays();
    engine::Director* director = engine::Director::sharedDirector();
    if (engine::Scene* running = director->getRunningScene()) {
        // Emptied now rather than at the switch, so that its pictures are no longer in use when
        // the purge below looks.
        running->removeAllChildren();
    }

    // Has to come before the sheets are loaded: their frames are used by no sprite yet and would
    // be thrown out again.
    purgeUnusedTextures();

    engine::Scene* scene = engine::Scene::create();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile(kItemSheet);
    if (type == kSceneCommunity) {
        for (const char* sheet : kTownHeroSheets) {
            frames->addSpriteFramesWithFile(sheet);
        }
    }
    // An unknown kind gets no builder and so a scene with only the overlays; the test also keeps
    // the index inside the array.
    const bool known = type >= 0 && static_cast<size_t>(type) < kSceneKinds;
    const SceneBuilder* builder = known ? &m_builders[static_cast<size_t>(type)] : nullptr;
    // The loading layer shows only when asked for with 1.
    const bool wanted = type != kSceneLoading || value == 1;
    if (builder && *builder && wanted) {
        // Only a builder that returns null is logged; a kind without a builder, or an unwanted
        // loading layer, leaves the scene without a root silently.
        if (engine::Node* root = (*builder)(flag, value)) {
            switch (type) {
            case kSceneCommunity:
                scene->addChild(root, kCommunityZOrder, kCommunityTag);
                break;
            case kSceneLoading:
                scene->addChild(root, kLoadingZOrder, kLoadingTag);
                break;
            default:
                scene->addChild(root);
                break;
            }
        } else {
            engine::log("the scene of kind %d has no content", type);
        }
    }
    attachOverlays(*scene);

    // At the launch no scene is running yet, so the first one is started rather than swapped in.
    if (engine::Scene* running = director->getRunningScene()) {
        running->removeAllChildren();
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
}

void GameManager::enterLoginLayer() {
    replaceScene(kSceneLogin, false, 0);
}

void GameManager::enterCommunity() {
    if (m_removeLoginLayer) {
        m_removeLoginLayer();
    }
    replaceScene(kSceneCommunity, false, 0);
}

void GameManager::exitBattleLayer() {
    // The true flag tells the town's builder that the player comes back from a battle;
    // enterCommunity passes false.
    replaceScene(kSceneCommunity, true, 0);
}

void GameManager::enterBattleLayer(unsigned short missionId) {
    replaceScene(kSceneBattle, false, missionId);
}

void GameManager::enterSelectServerLayer() {
    engine::log("socket 连接成功");
}

void GameManager::restartBattle() {
    if (BattleHub* battle = battleHub()) {
        battle->battleRestart();
    }
}

engine::Node* GameManager::getBattleMapLayer() const {
    BattleHub* battle = battleHub();
    return battle ? battle->getMapLayer() : nullptr;
}

engine::Node* GameManager::getServerStartJudgeNode() const {
    // The caller checks the node's class: the tracker's own header is the event screens'.
    engine::Node* town = dynamic_cast<engine::Node*>(townHub());
    return town ? town->getChildByTag(kServerStartJudgeTag) : nullptr;
}

engine::Node* GameManager::showLayerWithMenuType(unsigned tag, ShowSubLayerType how) {
    TownHub* town = townHub();
    return town ? town->showSubLayerByTag(tag, how) : nullptr;
}

engine::Node* GameManager::showRoleLayer(int roleId, int tab, int bagPage) {
    TownHub* town = townHub();
    if (!town) {
        return nullptr;
    }
    // The old walking target is dropped and the hero halted first, so that he does not walk on
    // while the panel is open.
    UserData::sharedInstance()->resetFindTarget();
    town->standHero();
    engine::Node* screen = town->showSubLayerByTag(kRolePanelTag, kSubLayerNewRoot);
    if (auto* role = dynamic_cast<PnlRoleLayer*>(screen)) {
        role->setShowParameter(roleId, tab, bagPage);
    }
    return screen;
}

void GameManager::showMovie(int clipId, int clipState) {
    TownHub* town = townHub();
    // The clip is made by the town but hangs on the top overlay, so both must be there.
    engine::Node* top = m_topOverlay ? m_topOverlay() : nullptr;
    if (!town || !top) {
        return;
    }
    if (engine::Node* clip = town->makeMovie(clipId, clipState)) {
        top->addChild(clip);
    }
}

engine::Node* GameManager::makeDeveloperScene() {
    engine::Node* root = engine::Node::create();
    // The button in the middle of the 960 by 640 design area frees unused textures; the other one
    // enters the town.
    const std::pair<engine::Point, void (GameManager::*)(engine::Object*)> buttons[] = {
        {{480, 320}, &GameManager::memoryDesc},
        {{480, 160}, &GameManager::replacemomory},
    };
    for (const auto& [position, action] : buttons) {
        if (KvButton* button = KvButton::create(kDeveloperButton, kDeveloperButtonPriority)) {
            button->setPosition(position);
            button->setEndCallback({this, action});
            root->addChild(button);
        }
    }
    return root;
}

void GameManager::purgeUnusedTextures() {
    engine::log("purging the sprite frames and textures no longer in use");
    // Frames go first because a cached frame holds its texture, which would otherwise still count
    // as in use.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
}

void GameManager::memoryDesc(engine::Object* /*sender*/) {
    purgeUnusedTextures();
}

void GameManager::replacemomory(engine::Object* /*sender*/) {
    enterCommunity();
}

// Picks the target by the task's state: the accepting NPC while the task is still to be taken, the
// finishing NPC when progress equals the goal, otherwise the place its finish type asks for. The
// early returns leave out the walk.
void GameManager::taskFindRoad(int taskId) {
    TownHub* town = townHub();
    if (!town) {
        return;
    }
    // Level 20 still hides the tip, and this comes before the task is looked up, so even an
    // unknown task hides it.
    if (UserData::sharedInstance()->getLV() <= kTaskTipLevel) {
        if (engine::Node* tips = town->getTaskTips()) {
            tips->setVisible(false);
        }
    }
    const auto& tasks = UserDataEx::shareInstance()->tasks;
    const auto found = tasks.find(taskId);
    const TaskConfig_t* row = GameData::getTaskConf(static_cast<unsigned>(taskId));
    if (found == tasks.end() || !row) {
        return;
    }
    const task_info_t& task = found->second;
    if (task.accept_state == kTaskAvailable) {
        setTarget(row->accpeptNPC / kNpcsPerTown, row->accpeptNPC, FindTarget::kNone);
    } else if (task.progress == task.goal) {
        setTarget(row->finishNPC / kNpcsPerTown, row->finishNPC, FindTarget::kNone);
    } else {
        // needID means a monster, a mission or an item according to finishType, and is looked up
        // in a different table for each.
        switch (row->finishType) {
        case kFinishKillMonster:
            if (!targetMonsterMission(row->needID)) {
                return;
            }
            break;
        case kFinishClearMission:
            if (!targetMission(row->needID)) {
                return;
            }
            break;
        case kFinishCollectItem:
            // The target is kept for the town's marker; the player walks there himself.
            targetItemMission(row->needID);
            return;
        case kFinishTalk:
            setTarget(row->npcID / kNpcsPerTown, row->npcID, FindTarget::kNone);
            break;
        default:
            return;
        }
    }
    town->findRoad();
}

// False means there was nothing to go for: no town, an unknown or not accepted task, one already
// at its goal, a kind outside 1 to 18, or a monster whose mission is not found.
bool GameManager::wantedTaskFindRoad(int taskId) {
    TownHub* town = townHub();
    if (taskId == FindTarget::kNone || !town) {
        return false;
    }
    const auto& wanted = UserDataEx::shareInstance()->wantedTasks;
    const auto found = wanted.find(taskId);
    const AwardTask_t* row = GameData::getAwardTaskConfig(static_cast<unsigned>(taskId));
    if (found == wanted.end() || found->second.state != kWantedAccepted ||
        found->second.progress >= found->second.goal || !row || row->finishType < kFinishKillMonster ||
        row->finishType > kLastWantedKind) {
        return false;
    }
    switch (row->finishType) {
    case kFinishKillMonster:
        if (!targetMonsterMission(row->needID)) {
            return false;
        }
        town->findRoad();
        return true;
    case kFinishClearMission:
        if (targetMission(row->needID)) {
            town->findRoad();
        }
        return true;
    case kFinishCollectItem:
        targetItemMission(row->needID);
        return true;
    case kWantedRoleTraining:
        if (auto* role = dynamic_cast<PnlRoleLayer*>(town->showSubLayerByTag(kRolePanelTag, kSubLayerOnTop))) {
            role->setShowParameter(PnlRoleLayer::kAnyRole, PnlRoleLayer::kTrainTab, 0);
        }
        return true;
    default:
        // Kind 5 opens tag 102. Kinds that pass the range check but have no row, such as 4 and 11,
        // open nothing and still return true.
        for (const auto& [kind, tag] : kWantedPanels) {
            if (kind == row->finishType) {
                showLayerWithMenuType(tag, kSubLayerOnTop);
            }
        }
        return true;
    }
}

engine::Node* GameManager::showRaidsLayer(int missionId, bool roundArrived) {
    TownHub* town = townHub();
    if (!town) {
        return nullptr;
    }
    engine::Node* menu = town->getMenuNode();
    // A stage selection that is already open is used as it is; only without one is a new one
    // opened.
    engine::Node* stageSelect = menu ? menu->getChildByTag(static_cast<int32_t>(kStageSelectTag)) : nullptr;
    if (!stageSelect) {
        stageSelect = showLayerWithMenuType(kStageSelectTag, kSubLayerNewRoot);
    }
    auto* stages = dynamic_cast<PnlSelectMissionLayer*>(stageSelect);
    PnlRaidsLayer* sweep = stages ? stages->openSweep(missionId) : nullptr;
    // listenRaids passes true, so a reported round goes on to the sweep panel; with false the
    // panel is just opened.
    if (sweep && roundArrived) {
        sweep->getRoundsBattle();
    }
    return sweep;
}

void GameManager::listenRaids() {
    // A stage id of 0 is taken as no sweep, and outside the town the notification is ignored.
    const uint32_t stage = UserDataEx::shareInstance()->sweep.stageId;
    if (townHub() && stage != 0) {
        showRaidsLayer(static_cast<int>(stage), true);
    }
}
