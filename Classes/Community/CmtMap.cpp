/*
 * Runs a side-scrolling town in which the scenery and figures are children of one map node, so
 * scrolling moves a single node. Setup loads that node, measures the ground, places NPCs and
 * portals, then the hero with his follower, and last starts the timers. Ground touches and NPC
 * taps both end in a walk of the hero, and talking goes through chatNpc, called directly when he
 * stands close or through its notification. Other players are polled from CmtPlayersData by a
 * timer and kept by user id, while notifications remove, hide or refresh figures. Most figures are
 * held weakly, so lookups can return null and callers test for it.
 */
#include "Community/CmtMap.h"

#include "BattleScene/BattleSubBGNode.h"
#include "Community/Arena/ArenaLaunch.h"
#include "Community/CmtHero.h"
#include "Community/CmtHeroInfo.h"
#include "Community/CmtNpc.h"
#include "Community/CmtPartner.h"
#include "Community/CmtPlayersData.h"
#include "Community/CommunityLayer.h"
#include "Community/Stage/PnlSelectMissionLayer.h"
#include "Config/GameData.h"
#include "Config/PartnerConfig.h"
#include "Config/UnitBaseConf.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/SpriteFrameCache.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/FindTarget.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/TaskState.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/AudioResource.h"
#include "ResourcesManager/EffectResource.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kEffectSheet = "effect/effect_1.plist";
constexpr const char* kPortalImage = "public/onePixels.png";
constexpr const char* kPortalFont = "Arial-BoldMT";
constexpr float kPortalFontSize = 20;
constexpr uint32_t kClickEffect = 1;
constexpr uint32_t kStagePortalEffect = 2;
constexpr uint32_t kWorldPortalEffect = 22;
constexpr int32_t kStagePortalEffectZ = 99;
// Portal captions are signposts: they stay readable over the figures, whose order follows their depth.
constexpr int32_t kPortalCaptionZ = 2000;
// In map coordinates; used when the hero neither arrives at the right end nor has a saved
// position.
constexpr engine::Point kHeroStart{200, 200};
constexpr float kRightEndStart = 400;
/// The move action of a position report.
constexpr int kMoveAction = 5;
/// An NPC look that every town shares stays loaded.
constexpr int kSharedNpcLook = 1;
constexpr int kFirstSeat = 1;
// The robot walkers.
constexpr int kFewestRobots = 3;
// The random remainder is 0 to 4, so with kFewestRobots added the count runs from 3 to 7.
constexpr int kRobotSpread = 5;
constexpr float kRobotMargin = 300;
constexpr float kRobotPartnerGap = 100;
constexpr float kRobotInterval = 1.0f;
// Percent per robot and tick; with a tick each second a robot picks a new goal about once in five
// seconds.
constexpr int kRobotWalkChance = 20;
// Partner ids are taken to run on from here without gaps: with 12 rows the draw gives 1001 to
// 1012.
constexpr int kFirstPartnerRow = 1001;
constexpr float kMapPieceOverlap = 2;
/// How much of the ground's scroll each backdrop layer keeps back: the sky stands, the ridges drift.
constexpr std::pair<int32_t, float> kBackdropDrift[] = {
    {CmtMap::kSkyTag, 1.0f}, {CmtMap::kFarRidgeTag, 0.75f}, {CmtMap::kNearRidgeTag, 0.5f}};

// The builder lives in a function-local static, so it is constructed on first use and can be
// installed at any moment of start-up. It is shared by all maps and stays empty until one is
// installed, which chatNpc tests for.
CmtMap::NpcDialogBuilder& npcDialogBuilder() {
    static CmtMap::NpcDialogBuilder builder;
    return builder;
}

uint32_t heroUnitId(const HeroData& hero) {
    // A hero's look is his profession's unless the login named another.
    return hero.resourceId != 0 ? hero.resourceId : hero.getRoleId();
}

} // namespace

void CmtMap::setNpcDialogBuilder(NpcDialogBuilder builder) {
    npcDialogBuilder() = std::move(builder);
}

// The constructor has already registered the observers and loaded the effect sheet when the init
// can still fail; the destructor is what undoes both.
CmtMap* CmtMap::create(unsigned communityId, bool arriveAtRightEnd, int npcToCall) {
    auto* map = engine::make<CmtMap>();
    return map->initWithCommunityID(communityId, arriveAtRightEnd, npcToCall) ? map : nullptr;
}

// Observers are live from here on, before createCommunity has loaded the map node. A note can
// therefore find an empty town, which is why updateCmtPartner and removePlayer test m_mapNode
// first.
CmtMap::CmtMap() {
    engine::NotificationCenter* center = engine::NotificationCenter::sharedInstance();
    center->addObserver(note::oncmtmapheroclick, {this, &CmtMap::onCmtHeroClick});
    center->addObserver(note::CHAT_NPC_MSG, {this, &CmtMap::chatNpc});
    center->addObserver(note::updatecmtpartner, {this, &CmtMap::updateCmtPartner});
    center->addObserver(note::CMTMAP_REMOVEPLAYER_NOTE, {this, &CmtMap::removePlayer});
    center->addObserver(note::UPDATE_TASK_LIST_NOTE, {this, &CmtMap::updataNpcState});
    center->addObserver(note::CHANGEHIDDENPLAYER_NOTE, {this, &CmtMap::hiddenPlayer});
    center->addObserver(note::ARENAFIGHT_NOTE, {this, &CmtMap::onCmtStartArenaFightComplete});
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kEffectSheet);
}

CmtMap::~CmtMap() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    frames->removeSpriteFramesFromFile(kEffectSheet);
    stopEffect();
    engine::NotificationCenter::sharedInstance()->removeAllObservers(this);
    // These are the sheets createNPC noted for this town's people; the shared look was left off
    // the list and so stays loaded.
    for (const std::string& sheet : m_npcSheets) {
        frames->removeSpriteFramesFromFile(sheet);
    }
}

bool CmtMap::initWithCommunityID(unsigned communityId, bool arriveAtRightEnd, int npcToCall) {
    if (!Layer::init()) {
        return false;
    }
    // createCommunity takes no arguments and reads these three members, so they must be set before
    // it is called.
    m_communityId = static_cast<int>(communityId);
    m_arriveAtRightEnd = arriveAtRightEnd;
    m_npcToCall = npcToCall;
    if (!createCommunity()) {
        engine::log("CommunityLayer::initWithCommunityID error!");
        return false;
    }
    return true;
}

// The order matters: the ground gives m_mapWidth, which the portals and the right-end start are
// computed from, and the call to an NPC needs both the NPCs and the hero in place.
bool CmtMap::createCommunity() {
    const CommunitymapConf_t* town = GameData::getCmdMapConf(static_cast<unsigned>(m_communityId));
    if (!town) {
        engine::log("town %d: no row in the town table", m_communityId);
        return false;
    }
    m_mapNode = BattleSubBGNode::load(town->cityFile.c_str(), this);
    if (!m_mapNode) {
        return false;
    }
    // 100001 lifts the foreground above even the portal captions at 2000.
    if (engine::Node* foreground = m_mapNode->getChildByTag(kForegroundTag)) {
        foreground->setZOrder(kForegroundZOrder);
    }
    // Without a ground child the width stays 0, and heroGo then accepts no point at all.
    if (engine::Node* ground = m_mapNode->getChildByTag(kGroundTag)) {
        m_mapWidth = ground->getContentSize().width;
    }
    addChild(m_mapNode);

    createNPC(town->npcs);
    createHero(m_arriveAtRightEnd);

    scheduleUpdate();
    setTouchEnabled(true);
    schedule({this, &CmtMap::updateOtherHeros}, kReportInterval);
    schedule({this, &CmtMap::uploadMyPostion}, kReportInterval);
    m_clickEffect = EffectResource::sharedInstance()->createEffectAnimate(kClickEffect);
    if (m_clickEffect) {
        m_clickEffect->setTag(kClickActionTag);
    }
    // Comes last because onCallNpcID gives up silently when the target or the hero does not exist
    // yet. It talks at once if the hero happens to start close enough.
    if (m_npcToCall != -1) {
        onCallNpcID(m_npcToCall);
    }
    return true;
}

void CmtMap::createNPC(const std::vector<int>& npcIds) {
    for (const int npcId : npcIds) {
        // An id such as 1200 leaves 0 and becomes the stage portal, 1299 leaves 99 and becomes the
        // world portal, and 1203 leaves 3 and is a person with a row in the NPC table.
        switch (npcId % 100) {
        // Portals are placed from the right end: on a map 2000 wide this one stands at x 1850, y
        // 210, with its caption 120 lower at y 90.
        case kStagePortal:
            createPortal(npcId, kStagePortalEffect, kStagePortalEffectZ, {-150, -210, 400, 200},
                         {m_mapWidth - 150, 210}, {m_mapWidth - 150, 90}, "关卡入口");
            break;
        case kWorldPortal:
            createPortal(npcId, kWorldPortalEffect, 0, {-100, -150, 400, 200}, {m_mapWidth - 200, 350},
                         {m_mapWidth - 200, 230}, "世界入口");
            break;
        default: {
            const CommunityNPC_t* row = GameData::getNpcConf(npcId);
            if (row) {
                if (const CmtNPCResource_t* look = GameData::getNpcResourceConf(row->ResourceID);
                    look && look->ResourceID != kSharedNpcLook) {
                    // Noted before the figure is created, so the destructor releases the sheet
                    // even if CmtNpc::create fails below.
                    m_npcSheets.push_back("npc/" + look->plistFile);
                }
            }
            CmtNpc* npc = CmtNpc::create(row, priority::kNpc);
            // The break leaves only the switch, so one NPC that cannot be shown does not stop the
            // rest of the list.
            if (!npc) {
                engine::log("town %d: npc %d cannot be shown", m_communityId, npcId);
                break;
            }
            npc->setEndCallback({this, &CmtMap::onCallNpc});
            m_mapNode->addChild(npc, npc->getZOrder());
            m_npcs[npcId] = npc;
            break;
        }
        }
    }
}

void CmtMap::createPortal(int npcId, int effectId, int32_t effectZ, engine::Rect touchRect, engine::Point place,
                          engine::Point labelPlace, const char* label) {
    KvBaseTouchSprite* portal = KvBaseTouchSprite::create(kPortalImage, priority::kNpc);
    // A missing effect leaves the portal without its animation, but it is still placed and can be
    // tapped.
    if (engine::Sprite* effect =
            EffectResource::sharedInstance()->spriteWithEffect(static_cast<uint32_t>(effectId), true, false)) {
        portal->addChild(effect, effectZ);
    }
    // The tag must be the NPC id: onCallNpc reads it to start the walk, and chatNpc looks the node
    // up again by it.
    portal->setTag(npcId);
    portal->setTouchRect(touchRect);
    portal->setPosition(place);
    portal->setEndCallback({this, &CmtMap::onCallNpc});
    m_mapNode->addChild(portal);
    m_portals[npcId] = portal;

    // The caption is a child of the map node, not of the portal, so its z order is compared with
    // the figures themselves.
    engine::LabelTTF* caption = engine::LabelTTF::create(label, kPortalFont, kPortalFontSize);
    caption->enableStroke({0, 0, 0}, 1);
    caption->setPosition(labelPlace);
    m_mapNode->addChild(caption, kPortalCaptionZ);
}

void CmtMap::createHero(bool arriveAtRightEnd) {
    engine::Point start = kHeroStart;
    if (arriveAtRightEnd) {
        start.x = m_mapWidth - kRightEndStart;
    }
    GameManager* flow = GameManager::sharedInstance();
    // A saved position wins over both the right-end and the default start. An x of 0 means nothing
    // is saved, so a saved point must have another x.
    if (const engine::Point saved = flow->getCommunityPos(); saved.x != 0) {
        start = saved;
        // The saved position is used up here; otherwise the next town would start the hero at this
        // town's point.
        flow->setCommunityPos({0, 0});
    }
    UserData* user = UserData::sharedInstance();
    HeroData* hero = user->getHero();
    // The town still opens without a hero; the methods that move him or measure from him test
    // getHero() first.
    if (!hero) {
        engine::log("town: no hero to show");
        return;
    }
    CmtHero* figure = CmtHero::create(static_cast<int>(heroUnitId(*hero)), user->getRoleName().c_str(), start, true,
                                      user->getVipLevel());
    if (!figure) {
        return;
    }
    m_mapNode->addChild(figure, 0);
    m_hero = figure;
    // Must follow the assignment of m_hero, because createFollower gets its hero through
    // getHero().
    createFollower();
}

void CmtMap::createFollower() {
    CmtHero* hero = getHero();
    UserData* user = UserData::sharedInstance();
    // The seat may be absent or hold a null partner; in both cases the hero simply walks alone.
    const auto seat = user->battlePartners().find(kFirstSeat);
    if (!hero || seat == user->battlePartners().end() || !seat->second) {
        return;
    }
    CmtPartner* follower = CmtPartner::create(static_cast<int>(seat->second->resourceId), hero);
    if (!follower) {
        return;
    }
    follower->setPosition(hero->getPosition());
    // The tag is the only handle on the follower: role 35 gives 20035, and getFollower and
    // updateCmtPartner compute the same number to find him.
    m_mapNode->addChild(follower, 0, static_cast<int32_t>(user->roleId) + kFollowerTagOffset);
}

void CmtMap::updateCmtPartner([[maybe_unused]] engine::Object* note) {
    if (!m_mapNode) {
        return;
    }
    // The old follower goes first, so two never share the tag. If the first seat is now empty,
    // createFollower adds nobody and the hero is left without one.
    m_mapNode->removeChildByTag(static_cast<int32_t>(UserData::sharedInstance()->roleId) + kFollowerTagOffset);
    createFollower();
}

CmtHero* CmtMap::getHero() const {
    return m_hero.get();
}

CmtPartner* CmtMap::getFollower() const {
    if (!m_mapNode) {
        return nullptr;
    }
    return m_mapNode->getChildByTag<CmtPartner>(static_cast<int32_t>(UserData::sharedInstance()->roleId) +
                                                kFollowerTagOffset);
}

// Null covers two cases, a user never shown and a figure that has since been destroyed. Either way
// updateOtherHeros builds a new figure, which replaces any stale entry.
CmtHero* CmtMap::otherHero(int userId) const {
    const auto found = m_otherHeroes.find(userId);
    return found == m_otherHeroes.end() ? nullptr : found->second.get();
}

CmtNpc* CmtMap::npc(int npcId) const {
    const auto found = m_npcs.find(npcId);
    return found == m_npcs.end() ? nullptr : found->second.get();
}

engine::Node* CmtMap::npcNode(int npcId) const {
    if (CmtNpc* person = npc(npcId)) {
        return person;
    }
    const auto portal = m_portals.find(npcId);
    return portal == m_portals.end() ? nullptr : portal->second.get();
}

// The hub is stored as another type, hence the cast. Callers handle null differently: chatNpc
// falls back to the top layer, while onCmtHeroClick opens no popup.
engine::Node* CmtMap::hub() const {
    return dynamic_cast<engine::Node*>(GameManager::sharedInstance()->townHub());
}

void CmtMap::update(float dt) {
    CmtHero* hero = getHero();
    if (!m_mapNode) {
        return;
    }
    if (hero) {
        const float width = engine::Director::sharedDirector()->getWinSize().width;
        const float heroX = hero->getParent()->convertToWorldSpace(hero->getPosition()).x;
        // Adding the node's present x cancels the scroll already contained in heroX, so the result
        // does not depend on the last frame. With a window 960 wide and the hero at map x 700 it
        // is 480 - 700 = -220, whatever the current scroll.
        const float x = width / 2 - heroX + m_mapNode->getPositionX();
        if (x <= 0 && x >= width - m_mapWidth) {
            m_mapNode->setPositionX(x);
        } else {
            // Stops the view at the map's ends. For a 2000 wide map in a 960 window the range is
            // -1040 to 0: a hero at 300 would give 180 and gets 0, one at 1900 would give -1420
            // and gets -1040.
            m_mapNode->setPositionX(x > 0 ? 0 : width - m_mapWidth);
        }
        followWithBackdrop();
        // The hero steps after the scroll is set, so the view follows the position he reached in
        // the previous frame.
        hero->updateHero(dt);
    }
    for (const auto& [userId, figure] : m_otherHeroes) {
        // The map holds these figures weakly and an entry can outlive its figure; the robots below
        // are retained and need no such test.
        if (CmtHero* other = figure.get()) {
            other->updateHero(dt);
        }
    }
    for (const engine::Retained<CmtHero>& robot : m_robots) {
        robot->updateHero(dt);
    }
}

// The layers are children of the map node and already move with it, so each is shifted back by its
// share. At a scroll of -200 the sky gets +200 and stands still on screen, the far ridge gets +150
// and moves -50, the near ridge gets +100 and moves -100.
void CmtMap::followWithBackdrop() {
    const float scrolled = m_mapNode->getPositionX();
    for (const auto& [tag, drift] : kBackdropDrift) {
        if (engine::Node* layer = m_mapNode->getChildByTag(tag)) {
            layer->setPositionX(-scrolled * drift);
        }
    }
}

void CmtMap::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, 0, false);
}

bool CmtMap::ccTouchBegan(engine::Touch* touch) {
    // Touching the ground drops the current find target, so a later talk at the stage portal no
    // longer preselects its mission.
    UserData::sharedInstance()->resetFindTarget();
    // Kept in screen coordinates for onCmtHeroClick, which places the player popup beside the
    // touch.
    m_touchLocation = touch->getLocation();
    if (m_mapNode) {
        heroGo(m_mapNode->convertToNodeSpace(m_touchLocation));
    }
    return true;
}

// Dragging keeps sending the hero to the finger's latest point, but leaves the stored touch
// location at where the touch began.
void CmtMap::ccTouchMoved(engine::Touch* touch) {
    if (m_mapNode) {
        heroGo(m_mapNode->convertToNodeSpace(touch->getLocation()));
    }
}

void CmtMap::ccTouchEnded([[maybe_unused]] engine::Touch* touch) {}

void CmtMap::heroGo(engine::Point target) {
    CmtHero* hero = getHero();
    // Points outside the band are ignored, not clamped. On a 2000 wide map x must lie within 100
    // to 1900 and y at most 300.
    if (!hero || target.x < kEdge || target.x > m_mapWidth - kEdge || target.y > kTopOfGround) {
        return;
    }
    hero->runing(target, nullptr);
    if (engine::Node* old = m_mapNode->getChildByTag(kClickMarkerTag)) {
        // The one m_clickEffect object goes into every new sequence, so the old sequence is
        // stopped before the effect is used again.
        old->stopActionByTag(kClickActionTag);
        m_mapNode->removeChild(old);
    }
    engine::Sprite* marker = engine::Sprite::create();
    // Asks the hero for his goal instead of using the tapped point, so the marker shows where he
    // is really heading.
    marker->setPosition(hero->getTarget());
    m_mapNode->addChild(marker, 0, kClickMarkerTag);
    if (m_clickEffect) {
        auto* done = engine::CallFunc::create({this, &CmtMap::hideClickEffect});
        auto* sequence = engine::Sequence::create(m_clickEffect.get(), done);
        sequence->setTag(kClickActionTag);
        marker->runAction(sequence);
    }
}

void CmtMap::hideClickEffect() {
    if (engine::Node* marker = m_mapNode ? m_mapNode->getChildByTag(kClickMarkerTag) : nullptr) {
        marker->stopActionByTag(kClickActionTag);
        m_mapNode->removeChild(marker);
    }
}

void CmtMap::onCallNpc(engine::Node* npc) {
    if (npc) {
        onCallNpcID(npc->getTag());
    }
}

// Unlike heroGo, this neither checks the walkable band nor leaves a click marker, so a portal
// standing above the band can still be approached.
void CmtMap::onCallNpcID(int npcId) {
    engine::Node* target = npcNode(npcId);
    CmtHero* hero = getHero();
    if (!target || !hero) {
        return;
    }
    if (target->getPosition().distanceTo(hero->getPosition()) < kTalkDistance) {
        // A walk to his own position ends whatever walk the hero was on, so he does not wander off
        // during the talk.
        hero->runing(hero->getPosition(), nullptr);
        chatNpc(target);
        return;
    }
    // The goal lies 50 below the target, inside the talk distance of 60, so another tap after
    // arrival talks at once. For an NPC at (800, 220) the hero goes to (800, 170).
    hero->runing({target->getPositionX(), target->getPositionY() - kTalkBelow}, target);
}

void CmtMap::chatNpc(engine::Object* npc) {
    auto* node = dynamic_cast<engine::Node*>(npc);
    // Only this town's NPCs and portals are talked to here.
    if (!node || npcNode(node->getTag()) != node) {
        return;
    }
    const int npcId = node->getTag();
    UserData* user = UserData::sharedInstance();
    GameManager* flow = GameManager::sharedInstance();
    switch (npcId % 100) {
    case kStagePortal: {
        // The mission must be read here, before resetFindTarget after the switch clears it.
        const FindTarget* target = user->getFindTarget();
        const int stage = target && target->isSet() ? target->mission : FindTarget::kNone;
        engine::Node* panel = flow->showLayerWithMenuType(GameManager::kStageSelectTag, kSubLayerNewRoot);
        if (auto* stages = dynamic_cast<PnlSelectMissionLayer*>(panel); stages && stage != FindTarget::kNone) {
            stages->selectMissionByMissionID(stage);
        }
        break;
    }
    case kWorldPortal:
        flow->showLayerWithMenuType(254, kSubLayerNewRoot);
        break;
    default: {
        const std::vector<engine::Retained<TaskState>> markers = UserDataEx::shareInstance()->getNpcTasks(npcId);
        // Only the first marker decides. In this state the movie replaces both the dialog and the
        // NPC's sound, since the break skips the rest of the case.
        if (!markers.empty() && static_cast<int>(markers.front()->state) == 4) {
            flow->showMovie(markers.front()->taskId, 0);
            break;
        }
        if (const NpcDialogBuilder& builder = npcDialogBuilder()) {
            if (engine::Node* dialog = builder(npcId, markers)) {
                // Without a hub the dialog goes to the top layer, so it is shown either way.
                if (engine::Node* town = hub()) {
                    town->addChild(dialog, kNpcDialogZOrder);
                } else {
                    KvTopLayer::getInstance()->addChild(dialog);
                }
            }
        }
        const CommunityNPC_t* row = GameData::getNpcConf(npcId);
        if (row && !row->music.empty()) {
            playEffect(engine::format("music/%s", row->music.c_str()).c_str());
        }
        break;
    }
    }
    // Reached from every case, so talking to anyone uses up the find target.
    user->resetFindTarget();
    if (CommunityLayer* town = flow->getCommunityLayer()) {
        town->checkShowTaskTips(false);
    }
}

void CmtMap::stopEffect() {
    // Id 0 stands for no sound, so calling this twice or before any sound was played does nothing.
    if (m_npcSoundId != 0) {
        AudioResource::shareAudioResource()->stopEffect(m_npcSoundId);
        m_npcSoundId = 0;
    }
}

// One NPC sound plays at a time: the previous one is stopped, and the new id is kept for the next
// call or the destructor.
void CmtMap::playEffect(const char* file) {
    stopEffect();
    m_npcSoundId = AudioResource::shareAudioResource()->playEffect(file, false);
}

void CmtMap::uploadMyPostion([[maybe_unused]] float dt) {
    CmtHero* hero = getHero();
    // A hero who has not moved since the last report sends nothing, which keeps a standing player
    // off the network.
    if (!hero || hero->getPosition() == m_lastSent) {
        return;
    }
    m_lastSent = hero->getPosition();
    OnlineManager::sharedManager()->userActionToOnline(m_lastSent.x, m_lastSent.y, kMoveAction, 0);
    engine::log("Send hero position:%f, %f", static_cast<double>(m_lastSent.x), static_cast<double>(m_lastSent.y));
}

void CmtMap::updateOtherHeros([[maybe_unused]] float dt) {
    for (const auto& [userId, info] : CmtPlayersData::sharedInstance()->players()) {
        // A position of exactly (0, 0) counts as not reported yet; such a player gets no figure
        // and no walk.
        if (info->position == engine::Point{0, 0}) {
            continue;
        }
        if (CmtHero* figure = otherHero(userId)) {
            // Compares with the figure's goal, not its present place, so a figure still on its way
            // is not restarted at each tick. With a goal of (600, 150), a report of (630, 150)
            // changes nothing and (700, 150) starts a new walk.
            if (figure->getTarget().distanceTo(info->position) > kPlayerSlack) {
                figure->runing(info->position, nullptr);
            }
        } else {
            createOtherHero(userId);
        }
    }
}

void CmtMap::createOtherHero(int userId) {
    const OtherCmtHeroInfo* info = CmtPlayersData::sharedInstance()->player(userId);
    if (!info || !m_mapNode) {
        return;
    }
    CmtHero* figure = CmtHero::create(info->unitId, info->nick.c_str(), info->position, false, info->vipLevel);
    if (!figure) {
        return;
    }
    figure->setTag(userId);
    // hiddenPlayer reaches only figures that already exist, so a new one has to read the setting
    // itself.
    figure->setVisible(!UserData::sharedInstance()->hidePlayers);
    m_mapNode->addChild(figure, 1);
    m_otherHeroes[userId] = figure;
}

void CmtMap::removePlayer(engine::Object* userIdText) {
    auto* text = dynamic_cast<engine::String*>(userIdText);
    if (!text || !m_mapNode) {
        return;
    }
    const int userId = text->intValue();
    const auto found = m_otherHeroes.find(userId);
    if (found == m_otherHeroes.end()) {
        return;
    }
    if (CmtHero* figure = found->second.get()) {
        figure->removeFromParentAndCleanup(true);
    }
    // Erasing the entry does not keep the player away: if CmtPlayersData still lists him with a
    // position, the next updateOtherHeros creates him again.
    m_otherHeroes.erase(found);
}

void CmtMap::updataNpcState([[maybe_unused]] engine::Object* note) {
    for (const auto& [npcId, person] : m_npcs) {
        person->updateState();
    }
}

// Changes visibility only; hidden figures stay in the map and keep walking, so they reappear where
// they should be by then.
void CmtMap::hiddenPlayer([[maybe_unused]] engine::Object* note) {
    const bool visible = !UserData::sharedInstance()->hidePlayers;
    for (const auto& [userId, figure] : m_otherHeroes) {
        if (CmtHero* other = figure.get()) {
            other->setVisible(visible);
        }
    }
    for (const engine::Retained<CmtHero>& robot : m_robots) {
        robot->setVisible(visible);
    }
    for (const engine::Retained<CmtPartner>& partner : m_robotPartners) {
        partner->setVisible(visible);
    }
}

void CmtMap::onCmtHeroClick(engine::Object* tag) {
    auto* value = dynamic_cast<engine::Integer*>(tag);
    if (!value || value->getValue() == engine::kNoTag) {
        return;
    }
    CmtHero* figure = otherHero(value->getValue());
    engine::Node* town = hub();
    if (!figure || !town) {
        return;
    }
    // The hub holds at most one such popup, found by its tag. A click on another player moves the
    // open one and fills it anew.
    auto* popup = town->getChildByTag<CmtHeroInfo>(kPlayerPopupTag);
    if (!popup) {
        popup = CmtHeroInfo::open(this);
        if (!popup) {
            return;
        }
        town->addChild(popup, kPlayerPopupZOrder, kPlayerPopupTag);
    }
    popup->setMap(this);
    const engine::Size size = popup->getContentSize();
    engine::log("w:%f,h:%f", static_cast<double>(size.width), static_cast<double>(size.height));
    // A quarter of the popup's size is taken off the touch point: a touch at (600, 300) with a
    // popup of 400 by 240 gives (500, 240).
    engine::Point place{m_touchLocation.x - size.width * 0.25f, m_touchLocation.y - size.height * 0.25f};
    // Near the left edge the popup jumps to x 200, not to the limit of 100: a computed x of 50
    // becomes 200, while 100 stays as it is.
    if (place.x < 100) {
        place.x = 200;
    }
    if (place.y < 0) {
        place.y = 0;
    }
    popup->setPosition(place);
    popup->setUser_id(static_cast<unsigned>(value->getValue()));
    const std::string nick(figure->getNickLabel()->getDisplayedText());
    popup->setName(nick);
    popup->setTitle(nick);
}

void CmtMap::test(int userId) {
    ArenaLaunch::challenge(static_cast<uint32_t>(userId));
}

void CmtMap::getFriend([[maybe_unused]] engine::Object* sender) {}

engine::Point CmtMap::robotPoint() const {
    // Keeps the divisor at 1 or more on a very narrow map. At a width of 2000 the span is 1700, so
    // x is 0 to 1699 and y 0 to 299.
    const int span = std::max(1, static_cast<int>(m_mapWidth - kRobotMargin));
    return {static_cast<float>(engine::nextRandom() % span),
            static_cast<float>(engine::nextRandom() % static_cast<int>(kTopOfGround))};
}

// Each call adds to the robots already there. Robots without a partner are normal: the table may
// be missing or empty, or the drawn id may have no row.
void CmtMap::createRobbet() {
    if (!m_mapNode) {
        return;
    }
    const bool visible = !UserData::sharedInstance()->hidePlayers;
    const std::map<int, PartnerConf_t>* partners =
        GameData::pPartnerConfig ? &GameData::pPartnerConfig->getPartnerMap() : nullptr;
    const int count = engine::nextRandom() % kRobotSpread + kFewestRobots;
    for (int i = 0; i < count; ++i) {
        const int unitId = engine::nextRandom() % 2 + 1;
        CmtHero* robot = CmtHero::create(unitId, DxUtils::randomName().c_str(), robotPoint(), false, 0);
        if (!robot) {
            continue;
        }
        robot->setVisible(visible);
        m_mapNode->addChild(robot, 1);
        m_robots.emplace_back(robot);
        // The emptiness test also protects the remainder by the table's size below from dividing
        // by zero.
        if (!partners || partners->empty()) {
            continue;
        }
        const int partnerId = kFirstPartnerRow + engine::nextRandom() % static_cast<int>(partners->size());
        const PartnerConf_t* row = GameData::getPartnerConf(partnerId);
        if (CmtPartner* partner = row ? CmtPartner::create(row->resourceID, robot) : nullptr) {
            partner->setPosition(robot->getPositionX() + kRobotPartnerGap, robot->getPositionY());
            partner->setVisible(visible);
            m_mapNode->addChild(partner, 1);
            m_robotPartners.emplace_back(partner);
        }
    }
    schedule({this, &CmtMap::updateRobbet}, kRobotInterval);
}

// A robot still walking can be drawn too and then turns to its new goal.
void CmtMap::updateRobbet([[maybe_unused]] float dt) {
    for (const engine::Retained<CmtHero>& robot : m_robots) {
        if (engine::nextRandom() % 100 < kRobotWalkChance) {
            robot->runing(robotPoint(), nullptr);
        }
    }
}

// A null parent still gives the width, and an empty list gives 0. Two pieces of 512 lie at x 0 and
// 510 and make a width of 1022, since the overlap counts between pieces but not after the last.
void CmtMap::createMap(const std::vector<std::string>& frames, float& width, engine::Node* parent) {
    width = 0;
    float x = 0;
    for (const std::string& name : frames) {
        engine::Sprite* piece = engine::Sprite::createWithSpriteFrameName(name);
        // With the anchor at the lower left corner, x is the piece's left edge, which the running
        // sum relies on.
        piece->setAnchorPoint({0, 0});
        piece->setPosition(x, 0);
        if (parent) {
            parent->addChild(piece);
        }
        width = x + piece->getContentSize().width;
        x = width - kMapPieceOverlap;
    }
}

void CmtMap::onCmtStartArenaFightComplete(engine::Object* reply) {
    // The launch starts the battle of the challenge waiting for this reply, the map's duel or the arena's, once.
    ArenaLaunch::start(reply, getHero());
}
