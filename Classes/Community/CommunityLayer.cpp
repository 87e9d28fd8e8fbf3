/*
 * Runs the town screen from loading to teardown and ties its map, buttons, panels, tutorial and
 * notices together. create registers the hub and preloads sheets behind a loading picture; a frame
 * later createCommunity adds the remaining observers, builds the screen and handles whatever a
 * battle or a journey left pending. After that, button taps and notes drive it: panels open
 * through showSubLayerByTag, usually after the hero has been halted, and tasks lead him through
 * findRoad and GameManager. Player state lives in UserData and UserDataEx, which outlast any one
 * hub.
 */
#include "Community/CommunityLayer.h"

#include "Community/Bonus/SignInCalendar.h"
#include "Community/Chat/ChatManager.h"
#include "Community/Hero/PnlRoleLayer.h"
#include "Community/PanelOpener.h"
#include "Community/Skill/PnlSkillLayer.h"
#include "Community/SubLayerManager.h"
#include "Config/GameData.h"
#include "Config/SkillConf.h"
#include "Config/TaskConfig.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/FindTarget.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/AudioResource.h"
#include "ResourcesManager/EffectResource.h"
#include "ResourcesManager/UnitResource.h"
#include "Tutorial/ControlTips.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr uint32_t kTaskAwardEffect = 21;
constexpr uint32_t kLevelUpEffect = 27;
constexpr const char* kLevelUpPicture = "effect/float_pic/level_up.png";
constexpr const char* kLevelUpSound = "levelup.mp3";
constexpr int kOpeningStoryStep = 1;
constexpr int kNoTask = -1;
constexpr int kTaskTipsMaxLevel = 20;
// Finish types up to this one can be walked to; type 4 also has its own icon in listenCurTask.
constexpr int kWalkableFinishTypes = 4;
constexpr int kFirstPartnerId = 1001;
constexpr int kNoSkill = 0;
constexpr int kPassiveSkillFrom = 8;
constexpr int kSkillCodeBase = 100;
constexpr int kActiveSkillTab = 1;
constexpr int kPassiveSkillTab = 2;
constexpr int kRoleBagPage = 1;
constexpr int kRoleAfterBattleTab = 3;
constexpr int kAnyRole = -1;
constexpr float kFightPointFrames = 60;
// A small change would otherwise crawl; half a point per tick is the slowest the count moves.
constexpr float kFightPointMinStep = 0.5f;
constexpr float kFightPointLinger = 1.0f;
constexpr int kFightPointLabelTag = 1001;
constexpr const char* kNoTaskToast = "当前等级无任务";
constexpr const char* kBoldFont = "Arial-BoldMT";
constexpr float kTaskLabelSize = 18;
constexpr float kNoTaskLabelSize = 20;
constexpr float kTaskLabelDrop = -20;
constexpr float kTaskProgressDrop = -40;
const Color kTaskGreen{0, 255, 0};

const char* const kLoadingPictures[] = {"PnlLoginResource/loading1.png", "PnlLoginResource/loading2.png",
                                        "PnlLoginResource/loading3.png"};

LabelTTF* taskLabel(const std::string& text, float size) {
    LabelTTF* label = LabelTTF::create(text, kBoldFont, size);
    label->setFontFillColor(kTaskGreen);
    label->enableStroke(Color{0, 0, 0}, 1);
    return label;
}

/// The frame files the town needs before it shows: its NPCs' sheets and the partners' standing sheets.
std::vector<std::string> preloadList(unsigned townId) {
    std::vector<std::string> files;
    if (const CommunitymapConf_t* town = GameData::getCmdMapConf(townId)) {
        for (const int npcId : town->npcs) {
            const CommunityNPC_t* npc = GameData::getNpcConf(npcId);
            // Rows that share a look add the same sheet name again, as the list is not cleared of
            // duplicates.
            if (!npc || npc->ResourceID == 1) {
                continue;
            }
            if (const CmtNPCResource_t* look = GameData::getNpcResourceConf(npc->ResourceID)) {
                files.push_back("npc/" + look->plistFile);
            }
        }
    }
    const int partners = static_cast<int>(GameData::getPartnerMap().size());
    // Partner ids are taken to run without gaps from 1001, so three partners give 1001 to 1003. An
    // id without a resource row is passed over.
    for (int id = kFirstPartnerId; id < kFirstPartnerId + partners; ++id) {
        if (const UnitResource_t* unit = UnitResource::sharedInstance()->getUnitResConf(static_cast<uint32_t>(id))) {
            for (const std::string& file : unit->sources) {
                // Partners only need their standing pictures here, so sheets without "stay" in
                // their name are left out of the preload.
                if (file.find("stay") != std::string::npos) {
                    files.push_back(file);
                }
            }
        }
    }
    return files;
}

} // namespace

CommunityLayer* CommunityLayer::create(bool arriveAtRightEnd) {
    auto* hub = make<CommunityLayer>();
    if (!hub->initWithCommunityID(static_cast<unsigned>(UserData::sharedInstance()->communityId), arriveAtRightEnd)) {
        return nullptr;
    }
    hub->getIsFristRecharge();
    return hub;
}

// These three observers are in place from construction, while the ones that serve the built town
// wait for createCommunity. A handler registered here can therefore run before the button bar and
// the map exist.
CommunityLayer::CommunityLayer() {
    uiId = kUiTown;
    NotificationCenter* notes = NotificationCenter::sharedInstance();
    notes->addObserver(note::GLOBAL_MESSAGE_UPDATE, {this, &CommunityLayer::refreshMessage});
    notes->addObserver(note::MESSAGE_NUMBER_UPDATE, {this, &CommunityLayer::showChatNum});
    notes->addObserver(note::TALK_NUMBER_UPDATE, {this, &CommunityLayer::showTalkNum});
    setMenuInvisible();
    EffectResource::sharedInstance()->updateEffectInQueue(this);
}

// Takes down what this hub shares with the rest of the program. During a change of town the new
// hub may register before the old one is destroyed, so shared state is reset only if no other hub
// has taken over.
CommunityLayer::~CommunityLayer() {
    unschedule({this, &CommunityLayer::updateTimer});
    TutorialManager* driver = TutorialManager::existingInstance();
    if (driver && driver->getParent() == this) {
        // The tutorial driver outlives the hub, so it is detached instead of going down with the
        // other children. The next createCommunity adds it again only if it finds it without a
        // parent.
        driver->removeFromParentAndCleanup(true);
    }
    // A town that replaces this one has registered itself already: its stack and its tutorial are its own.
    const TownHub* current = GameManager::sharedInstance()->townHub();
    if (!current || current == this) {
        SubLayerManager::getInstance()->cleanAllTag();
        if (driver) {
            driver->stop();
            if (driver->getDelegate() == this) {
                driver->setDelegate(nullptr);
            }
        }
    }
    // The observers are bound to this object, so none may stay behind after it is gone.
    NotificationCenter::sharedInstance()->removeAllObservers(this);
}

bool CommunityLayer::initWithCommunityID(unsigned townId, bool arriveAtRightEnd) {
    if (!Layer::init()) {
        log("CommunityLayer::initWithCommunityID error!");
        return false;
    }
    m_townId = townId;
    // Registration comes early, so that from here on the destructor of a previous hub sees another
    // current hub and leaves the panel stack and the tutorial alone.
    GameManager::sharedInstance()->setCommunityLayer(this);
    setMenuNode(Node::create());
    m_arriveAtRightEnd = arriveAtRightEnd;
    // A hub not entered at the right end swallows the first call of onWantedTaskFinish, which may
    // be the one createCommunity makes itself.
    m_skipWantedEffectOnce = !arriveAtRightEnd;

    // The town's pictures load while the loading picture shows; the town builds itself on the next frame.
    const char* picture = kLoadingPictures[static_cast<size_t>(nextRandom()) % std::size(kLoadingPictures)];
    Sprite* loading = Sprite::create(picture);
    loading->setPosition(Global::_ui_middle);
    addChild(loading, kProgressZOrder, kProgressTag);
    for (const std::string& file : preloadList(townId)) {
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(file);
    }
    scheduleOnce({this, &CommunityLayer::onPreloaded}, 0);
    return true;
}

void CommunityLayer::onPreloaded([[maybe_unused]] float dt) {
    removeChildByTag(kProgressTag);
    createCommunity(nullptr);
}

// Builds the town in an order its steps depend on: the tutorial first, since its step and status
// decide the opening story and the pending panel, then the interface and map, and last the checks
// that may walk the hero or open panels over them.
void CommunityLayer::createCommunity([[maybe_unused]] Object* sender) {
    NotificationCenter* notes = NotificationCenter::sharedInstance();
    notes->addObserver(note::LVCHANGE_NOTE, {this, &CommunityLayer::userLevelUp});
    notes->addObserver(note::GET_PLATFORM_ONLINE_BONUS_NOTE, {this, &CommunityLayer::getOnlineBonus});
    notes->addObserver(note::UPDATE_TASK_LIST_NOTE, {this, &CommunityLayer::listenCurTask});
    notes->addObserver(note::CURRENT_TASK_NOTE, {this, &CommunityLayer::listenCurTask});
    notes->addObserver(note::GET_TASK_AWARD_NOTE, {this, &CommunityLayer::onTaskAward});
    notes->addObserver(note::ATTRBITECHANGE_NOTE, {this, &CommunityLayer::onAttributeChange});
    notes->addObserver(note::POST_DATA_SHOWTIPS, {this, &CommunityLayer::onShowTips});
    notes->addObserver(note::CMTHEROSTOPRUN_NOTE, {this, &CommunityLayer::onHeroStopRun});
    notes->addObserver(note::WANTED_TASK_FINISH_NODE, {this, &CommunityLayer::onWantedTaskFinish});
    notes->addObserver(note::HAS_DAILY_NOTE, {this, &CommunityLayer::showCommonTip});

    TutorialManager* driver = TutorialManager::getInstance();
    if (!driver->getParent()) {
        addChild(driver);
    }
    driver->setDelegate(this);
    driver->start();
    // Runs the driver once by hand, so that the step and status read below are not left over from
    // before the start.
    driver->update(0);

    if (driver->getCurStep() == kOpeningStoryStep) {
        addOpeningStory();
    } else if (const CommunitymapConf_t* town = GameData::getCmdMapConf(m_townId); town && !town->music.empty()) {
        AudioResource::shareAudioResource()->playBgSound(format("music/%s", town->music.c_str()).c_str());
    }
    addPortrait();
    createUI();
    addMap();
    // This has to follow addMap. Without a map findRoad would open the world map even for a target
    // in this very town.
    if (FindTarget* target = UserData::sharedInstance()->getFindTarget(); target && target->isSet()) {
        findRoad();
    }
    if (m_arriveAtRightEnd) {
        setTask();
    }
    if (HeroData* hero = UserData::sharedInstance()->getHero()) {
        // Starting from the present value makes the first later change count from what the hero
        // really had, not from the member's initial value.
        m_shownFightPoint = static_cast<float>(hero->getFightPoint());
    }
    listenCurTask(nullptr);
    checkLvAfterBattle();
    if (driver->getTutorialStatus() == kTutorialShow) {
        // While a tutorial is showing, the pending panel is dropped for good, not put off until
        // the tutorial ends.
        m_panelAfterBattle = 0;
    } else {
        showPanelAfterBattle();
    }
    if (UserData::sharedInstance()->getUserDataEx()->hasFinishWantedTask()) {
        onWantedTaskFinish(nullptr);
    }
    checkSignIn();
    if (ChatManager* chat = ChatManager::create()) {
        addChild(chat, kChatManagerZOrder, kChatManagerTag);
    }
}

// Offers the sign-in calendar at most once for as long as signInOffered stays set. The flag is
// kept in UserData, so returning to town with a new hub does not offer it again, and it is set
// even when there was nothing to sign.
void CommunityLayer::checkSignIn() {
    UserData* user = UserData::sharedInstance();
    if (user->signInOffered) {
        return;
    }
    const uint32_t word = user->getUserDataEx()->signInWord;
    const int today = signin::todayOf(word);
    // Day 0 means the server sent no sign-in cycle (or a day no cycle has): there is no day to sign.
    if (today != 0 && !signin::isSigned(word, today)) {
        showSubLayerByTag(kMenuSignIn, kSubLayerNewRoot);
    }
    user->signInOffered = true;
}

Node* CommunityLayer::showSubLayerByTag(unsigned tag, ShowSubLayerType how) {
    return PanelOpener::open(*this, static_cast<int>(tag), how, m_menuTable);
}

void CommunityLayer::removeSubLayer(Node* screen) {
    SubLayerManager::getInstance()->removeSubLayer(screen);
}

Node* CommunityLayer::getTaskTips() {
    return m_taskTips.get();
}

void CommunityLayer::setTaskTips(ControlTips* tips) {
    m_taskTips = tips;
}

void CommunityLayer::setMenuNode(Node* menuNode) {
    // Without this test, passing the node already in use would remove it from the hub and its
    // panels with it.
    if (menuNode == m_menuNode) {
        return;
    }
    if (m_menuNode) {
        m_menuNode->removeFromParentAndCleanup(true);
    }
    m_menuNode = menuNode;
    if (m_menuNode) {
        addChild(m_menuNode, kMenuNodeZOrder);
    }
    // TouchLayer is told of the new node in the same step, null included, so that it does not keep
    // pointing at the one just removed.
    TouchLayer::setTownPanels(m_menuNode, {this, &CommunityLayer::removeSubLayer});
}

void CommunityLayer::setMenuInvisible() {
    // The prestige hub has no button of its own.
    m_hiddenMenuTags.push_back(kMenuPrestige);
}

void CommunityLayer::onLoginOut([[maybe_unused]] Object* note) {}

KvScaleButton* CommunityLayer::menuButton(int tag) const {
    return m_buttonBar ? m_buttonBar->getChildByTag<KvScaleButton>(tag) : nullptr;
}

void CommunityLayer::onButtonClick(Node* sender) {
    if (!sender) {
        return;
    }
    // A panel opened by hand ends any automatic walk. The target is cleared first and the hero
    // halted next, so he does not set off again behind the panel.
    UserData::sharedInstance()->resetFindTarget();
    standHero();
    showSubLayerByTag(static_cast<unsigned>(sender->getTag()), kSubLayerNewRoot);
}

void CommunityLayer::onRoleIconBtn([[maybe_unused]] Node* sender) {
    // The portrait acts as a second role button. If the bar or that button does not exist,
    // menuButton gives null and onButtonClick returns without doing anything.
    onButtonClick(menuButton(kMenuRole));
}

void CommunityLayer::showHeroPackage([[maybe_unused]] int page) {
    UserData::sharedInstance()->resetFindTarget();
    standHero();
    if (auto* role = dynamic_cast<PnlRoleLayer*>(showSubLayerByTag(kMenuRole, kSubLayerNewRoot))) {
        role->setShowParameter(PnlRoleLayer::kAnyRole, PnlRoleLayer::kBagTab, 1);
    }
}

void CommunityLayer::onMovieOver(bool visible) {
    if (m_buttonBar) {
        m_buttonBar->setVisible(visible);
    }
}

// Shows or hides the task pointer, with conditions that overrule the request. No current task, a
// level above 20 or a tutorial on screen hide it whatever show says, and without a registered hub
// it is left as it is. At level 20 it can still appear; at 21 it cannot.
void CommunityLayer::checkShowTaskTips(bool show) {
    if (!m_taskTips) {
        return;
    }
    UserData* user = UserData::sharedInstance();
    if (user->getUserDataEx()->getCurTask() == kNoTask || user->getLV() > kTaskTipsMaxLevel) {
        m_taskTips->setVisible(false);
        return;
    }
    if (!GameManager::sharedInstance()->townHub()) {
        return;
    }
    TutorialManager* driver = TutorialManager::existingInstance();
    if (driver && driver->getTutorialStatus() == kTutorialShow) {
        m_taskTips->setVisible(false);
        return;
    }
    m_taskTips->setVisible(show);
}

// Sends the hero towards the stored target in one of three ways: a toast when no target is set, a
// walk on this map when the target is in this town, or the world map when it lies in another.
void CommunityLayer::findRoad() {
    UserData* user = UserData::sharedInstance();
    FindTarget* target = user->getFindTarget();
    if (!target || !target->isSet()) {
        if (m_taskTips) {
            m_taskTips->setVisible(false);
        }
        KvTopLayer::getInstance()->ShowTip(kNoTaskToast);
        return;
    }
    if (target->community == user->communityId && getMap()) {
        // The panels and the stack that records them are cleared together; otherwise the stack
        // would still list panels that are gone.
        m_menuNode->removeAllChildren();
        SubLayerManager::getInstance()->cleanAllTag();
        walkMapTo(target->npc);
        return;
    }
    openWorldMapTowards(target->community);
}

void CommunityLayer::onFindRoad([[maybe_unused]] Node* sender) {
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    if (extra->getCurTask() != kNoTask) {
        // With the bounty flag off, a later setTask follows the current task instead of a bounty.
        extra->setIsWantedTask(false);
        GameManager::sharedInstance()->taskFindRoad(extra->getCurTask());
    }
}

// Picks up the task walk again after an arrival. A bounty being followed comes first and ends the
// matter, even if none is chosen. Otherwise a missing or outdated current task is replaced by the
// optimal one, and a finished task leads to where it is handed in. A task still in progress starts
// no walk.
void CommunityLayer::setTask() {
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    GameManager* flow = GameManager::sharedInstance();
    if (extra->getIsWantedTask()) {
        if (extra->getWantedTask() != UserDataEx::kNone) {
            flow->wantedTaskFindRoad(extra->getWantedTask());
        }
        return;
    }
    const auto walkable = [](int taskId) {
        const TaskConfig_t* row = taskId == kNoTask ? nullptr : GameData::getTaskConf(static_cast<unsigned>(taskId));
        return row && row->finishType <= kWalkableFinishTypes;
    };
    const auto pickAndWalk = [&] {
        // getOptimalTask may have nothing to offer. walkable answers false for kNoTask before any
        // table lookup, so that result can be stored and no walk follows.
        extra->setCurTask(extra->getOptimalTask());
        if (walkable(extra->getCurTask())) {
            flow->taskFindRoad(extra->getCurTask());
        }
    };
    const int current = extra->getCurTask();
    if (current == kNoTask) {
        pickAndWalk();
        return;
    }
    const auto record = extra->tasks.find(current);
    // The current task id can outlive its record in tasks. Such an id is treated as no task and
    // chosen anew.
    if (record == extra->tasks.end()) {
        pickAndWalk();
    } else if (record->second.progress == record->second.goal && walkable(current)) {
        flow->taskFindRoad(current);
    }
}

// Redraws the task button from scratch, both on task notes and from createCommunity. The button
// shows one of four faces: no task, in progress with a counter, ready to hand in, or ready to
// accept. It returns early until the button exists, so a note that arrives sooner does no harm.
void CommunityLayer::listenCurTask([[maybe_unused]] Object* note) {
    if (!m_taskButton) {
        return;
    }
    m_taskButton->removeAllChildren();
    UserData* user = UserData::sharedInstance();
    if (user->getLV() > kTaskTipsMaxLevel && m_taskTips) {
        m_taskTips->setVisible(false);
    }
    // The effect is hidden up front and shown again only for a task to accept or hand in, so the
    // early returns below need not deal with it.
    if (m_taskEffect) {
        m_taskEffect->setVisible(false);
    }
    const Size size = m_taskButton->getContentSize();
    const Point under{size.width / 2, kTaskLabelDrop};
    UserDataEx* extra = user->getUserDataEx();
    const int current = extra->getCurTask();
    const TaskConfig_t* row = current == kNoTask ? nullptr : GameData::getTaskConf(static_cast<unsigned>(current));
    if (!row) {
        LabelTTF* label = taskLabel("当前等级\n无任务", kNoTaskLabelSize);
        label->setPosition(size.width / 2, size.height / 2);
        m_taskButton->addChild(label);
        return;
    }
    const auto record = extra->tasks.find(current);
    // A task without a record counts as not accepted, which leads to the "can be accepted" face at
    // the end.
    const bool accepted = record != extra->tasks.end() && record->second.accept_state == 1;
    const bool complete = record != extra->tasks.end() && record->second.progress == record->second.goal;
    // The icon is the portrait of the NPC who ends the task. Callers test the sprite made from
    // this name, because the NPC or his look may be missing from the tables.
    const auto finishHead = [&]() -> std::string {
        const CommunityNPC_t* npc = GameData::getNpcConf(row->finishNPC);
        const CmtNPCResource_t* look = npc ? GameData::getNpcResourceConf(npc->ResourceID) : nullptr;
        return look ? "headicon/" + look->headImage : std::string();
    };
    if (accepted && !complete) {
        if (row->finishType < 1 || row->finishType > kWalkableFinishTypes) {
            return;
        }
        std::string icon = "PnlCommunityResource/task_icon_2.png";
        // For finish type 2 needID selects the unit whose portrait is shown; further down the same
        // id names the battle mission when stageType is set.
        if (row->finishType == 2 && row->needID != 0) {
            if (const UnitResource_t* unit =
                    UnitResource::sharedInstance()->getUnitResConf(static_cast<uint32_t>(row->needID))) {
                icon = "headicon/" + unit->headImage;
            }
        } else if (row->finishType == kWalkableFinishTypes) {
            icon = finishHead();
        }
        if (Sprite* picture = Sprite::create(icon)) {
            picture->setPosition(size.width / 2, size.height / 2);
            m_taskButton->addChild(picture);
        }
        std::string title = "当前任务";
        if (row->finishType == 2) {
            const MissionConf_t* mission =
                row->stageType != 0 ? GameData::getBattleMission(static_cast<unsigned>(row->needID)) : nullptr;
            title = mission ? mission->name : row->name;
        }
        LabelTTF* label = taskLabel(title, kTaskLabelSize);
        label->setPosition(under);
        m_taskButton->addChild(label);
        // Reading the record is valid here because accepted can be true only if the lookup found
        // one.
        LabelTTF* progress = taskLabel(format("[%d/%d]", record->second.progress, record->second.goal), kTaskLabelSize);
        progress->setPosition(size.width / 2, kTaskProgressDrop);
        m_taskButton->addChild(progress);
        return;
    }
    if (m_taskEffect) {
        m_taskEffect->setVisible(true);
    }
    if (Sprite* head = Sprite::create(finishHead())) {
        head->setPosition(size.width / 2, size.height / 2);
        m_taskButton->addChild(head);
    }
    LabelTTF* label = taskLabel(accepted ? "当前可交" : "当前可接", kTaskLabelSize);
    label->setPosition(under);
    m_taskButton->addChild(label);
}

// Celebrates a level gain, either on the note or from checkLvAfterBattle, which passes null. The
// new skill is looked for first, then the two effects are queued and the sound is played.
void CommunityLayer::userLevelUp([[maybe_unused]] Object* note) {
    checkShowSkillPanel();
    EffectResource* effects = EffectResource::sharedInstance();
    effects->showEffectInQueue(kLevelUpEffect, true);
    effects->showEffectWithFloatInQueue(kLevelUpPicture, true);
    AudioResource::shareAudioResource()->playEffect(format("music/%s", kLevelUpSound).c_str(), false);
}

void CommunityLayer::checkShowSkillPanel() {
    HeroData* hero = UserData::sharedInstance()->getHero();
    if (!hero) {
        return;
    }
    const int level = hero->getLV();
    for (const unsigned skillId : GameData::getHeroSkillVec(hero->getRoleId())) {
        const SkillConf_t* skill = GameData::getSkillConf(skillId);
        // Only a skill whose unlock level equals the present level counts as new, and the return
        // below stops at the first one in the list.
        if (!skill || skill->unlockLevel != level) {
            continue;
        }
        UserData::sharedInstance()->resetFindTarget();
        standHero();
        m_newSkillId = static_cast<int>(skillId);
        // The last two digits of the id choose the tab: 1307 leaves 7 and goes to the active tab,
        // 1308 leaves 8 and goes to the passive one.
        const int tab =
            static_cast<int>(skillId) % kSkillCodeBase < kPassiveSkillFrom ? kActiveSkillTab : kPassiveSkillTab;
        showNewSkillPopup(m_newSkillId, tab);
        return;
    }
}

// Opens the skill panel on the tab given as an Integer; null or any other object falls back to the
// active tab. A skill remembered by checkShowSkillPanel gets the focus once and is then forgotten,
// so the next opening has none.
void CommunityLayer::openSkillPanel(Object* tab) {
    const auto* value = dynamic_cast<Integer*>(tab);
    UserData::sharedInstance()->resetFindTarget();
    standHero();
    Node* panel = showSubLayerByTag(kMenuSkill, kSubLayerNewRoot);
    const int shownTab = value ? value->getValue() : kActiveSkillTab;
    if (auto* skills = dynamic_cast<PnlSkillLayer*>(panel)) {
        skills->showTab(shownTab, m_newSkillId == kNoSkill ? PnlSkillLayer::kNoFocus : m_newSkillId);
    }
    m_newSkillId = kNoSkill;
}

void CommunityLayer::checkLvAfterBattle() {
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    if (extra->levelsGained > 0) {
        userLevelUp(nullptr);
        // Reset after use, because the count would otherwise make the next hub celebrate again.
        // Several levels gained in one battle give a single celebration.
        extra->levelsGained = 0;
    }
}

void CommunityLayer::showPanelAfterBattle() {
    if (m_panelAfterBattle == 0) {
        return;
    }
    const int tag = m_panelAfterBattle;
    // Cleared before anything opens, so that a call made while the panel is opening finds nothing
    // left to do.
    m_panelAfterBattle = 0;
    if (tag == kMenuRole) {
        GameManager::sharedInstance()->showRoleLayer(kAnyRole, kRoleAfterBattleTab, kRoleBagPage);
    } else {
        UserData::sharedInstance()->resetFindTarget();
        standHero();
        showSubLayerByTag(static_cast<unsigned>(tag), kSubLayerNewRoot);
    }
}

// Starts the fight point popup counting from the number shown to the hero's new value.
// countFightPoint then runs on each tick, and removeFightPoint takes the popup away one second
// after the count arrives.
void CommunityLayer::onAttributeChange([[maybe_unused]] Object* note) {
    HeroData* hero = UserData::sharedInstance()->getHero();
    if (!hero) {
        return;
    }
    const auto target = static_cast<float>(hero->getFightPoint());
    if (target == m_shownFightPoint) {
        return;
    }
    m_fightPointTarget = target;
    // A change from 1000 to 1300 gives a step of 5 and takes 60 ticks. From 1000 to 1012 the step
    // would be 0.2, so it is raised to 0.5 and the count takes 24. A step of zero cannot occur, as
    // equal values have returned above.
    m_fightPointStep = (target - m_shownFightPoint) / kFightPointFrames;
    if (m_fightPointStep > 0 && m_fightPointStep < kFightPointMinStep) {
        m_fightPointStep = kFightPointMinStep;
    } else if (m_fightPointStep < 0 && m_fightPointStep > -kFightPointMinStep) {
        m_fightPointStep = -kFightPointMinStep;
    }
    // A popup still on screen is reused and counts on from its present number. Its waiting removal
    // must be cancelled too, or it would disappear in the middle of the new count.
    if (getChildByTag(kFightPointTag)) {
        unschedule({this, &CommunityLayer::countFightPoint});
        unschedule({this, &CommunityLayer::removeFightPoint});
    } else {
        Sprite* popup = Sprite::create("public/fightpoi_tips.png");
        popup->setPosition(Global::_ui_width * 0.5f, Global::_ui_heigth * 0.25f);
        LabelAtlas* digits = LabelAtlas::create(format("%d", static_cast<int>(m_shownFightPoint)),
                                                "BattleUI/monster_harm_num.png", 24, 28, '0');
        if (digits) {
            digits->setAnchorPoint({0, 0});
            digits->setPosition(115, 15);
            popup->addChild(digits, 0, kFightPointLabelTag);
        }
        addChild(popup, kProgressZOrder, kFightPointTag);
    }
    schedule({this, &CommunityLayer::countFightPoint});
}

void CommunityLayer::countFightPoint([[maybe_unused]] float dt) {
    Node* popup = getChildByTag(kFightPointTag);
    if (!popup) {
        unschedule({this, &CommunityLayer::countFightPoint});
        return;
    }
    m_shownFightPoint += m_fightPointStep;
    const bool reached =
        m_fightPointStep > 0 ? m_shownFightPoint >= m_fightPointTarget : m_shownFightPoint <= m_fightPointTarget;
    if (reached) {
        // Steps may pass the target or miss it by rounding. Setting the exact value makes the last
        // number right and lets onAttributeChange recognise an unchanged value by plain
        // comparison.
        m_shownFightPoint = m_fightPointTarget;
        unschedule({this, &CommunityLayer::countFightPoint});
        scheduleOnce({this, &CommunityLayer::removeFightPoint}, kFightPointLinger);
    }
    if (auto* digits = popup->getChildByTag<LabelAtlas>(kFightPointLabelTag)) {
        // The fraction is cut off for display, so with half-point steps the digits change on every
        // second tick.
        digits->setString(format("%d", static_cast<int>(m_shownFightPoint)));
    }
}

void CommunityLayer::removeFightPoint([[maybe_unused]] float dt) {
    removeChildByTag(kFightPointTag);
}

void CommunityLayer::onTaskAward([[maybe_unused]] Object* note) {
    EffectResource::sharedInstance()->showEffectInQueue(kTaskAwardEffect, true);
}

void CommunityLayer::onShowTips(Object* note) {
    // A note that carries anything but an Array is ignored.
    if (auto* lines = dynamic_cast<Array*>(note)) {
        KvTopLayer::getInstance()->ShowTip(lines);
    }
}

void CommunityLayer::onHeroStopRun([[maybe_unused]] Object* note) {
    UserData::sharedInstance()->resetFindTarget();
    standHero();
}

void CommunityLayer::onWantedTaskFinish([[maybe_unused]] Object* note) {
    // The flag uses up one call and then clears itself, so later finished bounties play the effect
    // as usual.
    if (m_skipWantedEffectOnce) {
        m_skipWantedEffectOnce = false;
        return;
    }
    EffectResource::sharedInstance()->showEffectInQueue(kTaskAwardEffect, true);
}

void CommunityLayer::onFirstRechargeAnswer(bool succeeded, const std::string& body) {
    log("CommunityLayer::getIsFristRecheageComplete");
    if (!succeeded) {
        return;
    }
    // The body is the login server's reply, which stays out of the log.
    log("response succeed!");
    // Only a body of exactly "1" opens the offer. Any other answer, like a failed request, leaves
    // the flag as it was.
    if (body == "1") {
        m_firstRechargeOpen = true;
        // An answer that comes after the bar was built still brings the first-recharge button.
        if (m_buttonBar && !menuButton(kMenuFirstRecharge)) {
            createMenuItem(kMenuFirstRecharge);
            // The whole bar is laid out again, since the added button needs a place among the
            // others.
            placeMenuButtons();
        }
    }
}
