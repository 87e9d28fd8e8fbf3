#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/Layer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animate;
}
struct UnitBaseConf;
class CmtHero;
class CmtNpc;
class CmtPartner;
class TaskState;

/// The walkable town: a map that scrolls sideways with the hero, the first battle partner following him, the NPCs and
/// the two portals, and the other players in the same town. A tap walks, a tap on an NPC walks up to him and talks.
class CmtMap : public engine::Layer {
public:
    // Children of the map node.
    static constexpr int32_t kGroundTag = 1;
    static constexpr int32_t kForegroundTag = 4;
    static constexpr int32_t kForegroundZOrder = 100001;
    static constexpr int32_t kClickMarkerTag = 1000;
    static constexpr int32_t kClickActionTag = 10001;
    static constexpr int32_t kFollowerTagOffset = 20000;
    /// Backdrop layers behind the ground, by tag, drift slower than the ground the farther they are.
    static constexpr int32_t kSkyTag = 11;
    static constexpr int32_t kFarRidgeTag = 12;
    static constexpr int32_t kNearRidgeTag = 13;
    // Children of the hub.
    static constexpr int32_t kPlayerPopupTag = 9182;
    static constexpr int32_t kPlayerPopupZOrder = 2;
    static constexpr int32_t kNpcDialogZOrder = 128;
    // NPC ids: the remainder by 100 tells portals from people.
    static constexpr int kStagePortal = 0;
    static constexpr int kWorldPortal = 99;
    // The walkable band.
    static constexpr float kEdge = 100;
    static constexpr float kTopOfGround = 300;
    /// An NPC this close is talked to without a walk.
    static constexpr float kTalkDistance = 60;
    static constexpr float kTalkBelow = 50;
    /// Another player's figure walks again once the reported point is farther than this from where it is going.
    static constexpr float kPlayerSlack = 50;
    static constexpr float kReportInterval = 3.0f;

    /// Builds the NPC dialog for an NPC and his task marks; null for none. Installed by the task screens.
    using NpcDialogBuilder = std::function<engine::Node*(int npcId, const std::vector<engine::Retained<TaskState>>&)>;

    /// The town `communityId`; the hero starts at its right end with `arriveAtRightEnd`, and walks to `npcToCall`
    /// at once unless it is -1. Null when the layer fails.
    static CmtMap* create(unsigned communityId, bool arriveAtRightEnd, int npcToCall);
    CmtMap();
    ~CmtMap() override;
    bool initWithCommunityID(unsigned communityId, bool arriveAtRightEnd, int npcToCall);

    static void setNpcDialogBuilder(NpcDialogBuilder builder);

    /// Walks to an NPC or portal of this town and talks to him.
    void onCallNpcID(int npcId);
    void onCallNpc(engine::Node* npc);
    void stopEffect();
    void playEffect(const char* file);
    /// A walk to a point of the map; ignored outside the walkable band.
    void heroGo(engine::Point target);
    /// Asks the server for a duel with another player.
    void test(int userId);
    void getFriend(engine::Object* sender);
    /// Fills the town with 3 to 7 walkers of made-up names, each with a partner behind him, who wander about.
    void createRobbet();
    void updateRobbet(float dt);
    /// Lays the frames side by side from x 0, each overlapping the one before by 2 px, on `parent`; the total width
    /// goes to `width`.
    static void createMap(const std::vector<std::string>& frames, float& width, engine::Node* parent);
    const std::vector<engine::Retained<CmtHero>>& robots() const { return m_robots; }
    const std::vector<engine::Retained<CmtPartner>>& robotPartners() const { return m_robotPartners; }

    void update(float dt) override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

    // Observers.
    void onCmtHeroClick(engine::Object* tag);
    void chatNpc(engine::Object* npc);
    void updateCmtPartner(engine::Object* note);
    void removePlayer(engine::Object* userIdText);
    void updataNpcState(engine::Object* note);
    void hiddenPlayer(engine::Object* note);
    void onCmtStartArenaFightComplete(engine::Object* reply);

    // Timers.
    void updateOtherHeros(float dt);
    void uploadMyPostion(float dt);
    void hideClickEffect();

    CmtHero* getHero() const;
    CmtPartner* getFollower() const;
    engine::Node* getMapNode() const { return m_mapNode; }
    float getMapWidth() const { return m_mapWidth; }
    int getCommunityId() const { return m_communityId; }
    /// Another player's figure by user id, apart from NPCs and markers of the same number; null when not shown.
    CmtHero* otherHero(int userId) const;
    CmtNpc* npc(int npcId) const;
    engine::Point lastSentPosition() const { return m_lastSent; }

private:
    bool createCommunity();
    void createNPC(const std::vector<int>& npcIds);
    void createPortal(int npcId, int effectId, int32_t effectZ, engine::Rect touchRect, engine::Point place,
                      engine::Point labelPlace, const char* label);
    void createHero(bool arriveAtRightEnd);
    void createFollower();
    void createOtherHero(int userId);
    void followWithBackdrop();
    /// A random point of the ground that robots walk on.
    engine::Point robotPoint() const;
    /// The portal or NPC node of an id; null when the town has none.
    engine::Node* npcNode(int npcId) const;
    engine::Node* hub() const;

    engine::Weak<CmtHero> m_hero;
    engine::Point m_lastSent;
    engine::Node* m_mapNode = nullptr;
    float m_mapWidth = 0;
    std::map<int, engine::Retained<CmtNpc>> m_npcs;
    std::map<int, engine::Weak<engine::Node>> m_portals;
    std::map<int, engine::Weak<CmtHero>> m_otherHeroes;
    engine::Retained<engine::Animate> m_clickEffect;
    int m_communityId = -1;
    unsigned m_npcSoundId = 0;
    bool m_arriveAtRightEnd = false;
    int m_npcToCall = -1;
    /// Robot walkers and their partners; nothing fills them in this game.
    std::vector<engine::Retained<CmtHero>> m_robots;
    std::vector<engine::Retained<CmtPartner>> m_robotPartners;
    engine::Point m_touchLocation;
    std::vector<std::string> m_npcSheets;
};
