#pragma once

#include "BattleHub.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Retained.h"
#include "TownHub.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {
class Node;
class Scene;
} // namespace engine

class BattleLayerBase;
class CommunityLayer;

/// The kinds of scene that the game switches between.
enum SceneType : int32_t {
    kSceneLogin = 0,
    kSceneCommunity = 1,
    kSceneBattle = 2,
    kSceneMemory = 3,
    kSceneLoading = 4,
    kSceneSport = 5,
};

/// The game's top-level flow: which scene runs, the town and battle layers of the running scene for any screen to
/// reach, the hero's town position across a battle, and shortcuts that open town panels.
///
/// The screens of each scene plug in from outside: a builder per scene kind makes the scene's root, and the town and
/// battle layers register themselves with what the flow asks of them. A kind without a builder makes a scene that
/// holds only the two overlays.
class GameManager : public engine::Object {
public:
    /// Makes the root of a new scene from the switch's flag and value, or null for none.
    using SceneBuilder = std::function<engine::Node*(bool flag, int value)>;
    /// The tutorial overlay or the top overlay, which move from scene to scene.
    using OverlayProvider = std::function<engine::Node*()>;

    /// Where a scene's root goes, and under which tag.
    static constexpr int32_t kCommunityZOrder = 2;
    static constexpr int32_t kCommunityTag = 2;
    static constexpr int32_t kLoadingZOrder = 4;
    static constexpr int32_t kLoadingTag = 4;
    static constexpr int32_t kTutorialOverlayZOrder = 127;
    static constexpr int32_t kTopOverlayZOrder = 128;
    /// The town's child that tracks the server-opening event.
    static constexpr int32_t kServerStartJudgeTag = 311;
    /// The stage-select panel among the town's panels.
    static constexpr unsigned kStageSelectTag = 315;

    static GameManager* sharedInstance();
    /// Nothing calls it in play; tests use it to start afresh.
    static void purgeInstance();

    GameManager();
    ~GameManager() override;
    virtual bool init();

    // What the screens plug in.
    void setSceneBuilder(SceneType type, SceneBuilder builder);
    /// Closes the login flow before the town opens.
    void setLoginLayerRemover(std::function<void()> remover) { m_removeLoginLayer = std::move(remover); }
    void setOverlays(OverlayProvider tutorial, OverlayProvider top);

    // The layers of the running scene. A layer registers itself as it is built; both are cleared at every switch,
    // and read as null once their layer is gone.
    virtual CommunityLayer* getCommunityLayer() const;
    template <class Town>
    void setCommunityLayer(Town* town) {
        // A stand-in town, as in tests, is reachable as a hub alone.
        if constexpr (std::is_convertible_v<Town*, CommunityLayer*>) {
            m_community = town;
        } else {
            m_community = nullptr;
        }
        m_townHub = town;
    }
    void setCommunityLayer(std::nullptr_t);
    virtual BattleLayerBase* getBattleLayer() const;
    template <class Battle>
    void setBattleLayer(Battle* battle) {
        if constexpr (std::is_convertible_v<Battle*, BattleLayerBase*>) {
            m_battle = battle;
        } else {
            m_battle = nullptr;
        }
        m_battleHub = battle;
    }
    void setBattleLayer(std::nullptr_t);
    /// The running town or battle as the flow reaches it; null when there is none.
    TownHub* townHub() const { return m_townHub.get(); }
    BattleHub* battleHub() const { return m_battleHub.get(); }

    /// The hero's saved town position; (0, 0) when none.
    virtual engine::Point getCommunityPos() const { return m_communityPos; }
    virtual void setCommunityPos(engine::Point position) { m_communityPos = position; }

    SceneType sceneType() const { return m_sceneType; }
    int switchValue() const { return m_switchValue; }
    bool returnFlag() const { return m_returnFlag; }

    /// The scene switch: the new scene holds the root that the kind's builder makes, then the two overlays.
    void replaceScene(SceneType type, bool flag, int value);
    void enterLoginLayer();
    void enterCommunity();
    void exitBattleLayer();
    void enterBattleLayer(unsigned short missionId);
    void enterSelectServerLayer();

    // Shortcuts into the running town and battle; each does nothing, or gives null or false, without its layer.
    void restartBattle();
    engine::Node* getBattleMapLayer() const;
    engine::Node* getServerStartJudgeNode() const;
    engine::Node* showLayerWithMenuType(unsigned tag, ShowSubLayerType how);
    /// Opens the role screen as a new root; null without a town.
    engine::Node* showRoleLayer(int roleId, int tab, int bagPage);
    void showMovie(int clipId, int clipState);
    /// Opens the sweep panel of a stage inside the stage-select panel, opening that first when it is not open, and
    /// tells it that a round's result has come when one has; null when either cannot open.
    engine::Node* showRaidsLayer(int missionId, bool roundArrived);
    /// The rounds-battle reply's observer.
    void listenRaids();
    /// Walks to the target of a main-line task.
    void taskFindRoad(int taskId);
    /// Walks to the target of an accepted bounty task, or opens its panel; false when it did nothing.
    bool wantedTaskFindRoad(int taskId);

    // The developer scene's buttons.
    void memoryDesc(engine::Object* sender);
    void replacemomory(engine::Object* sender);

private:
    /// Two buttons: one purges unused pictures, the other enters the town.
    engine::Node* makeDeveloperScene();
    void purgeUnusedTextures();
    void detachOverlays();
    void attachOverlays(engine::Scene& scene);

    SceneType m_sceneType = kSceneLogin;
    int m_switchValue = 0;
    bool m_returnFlag = false;
    CommunityLayer* m_community = nullptr;
    BattleLayerBase* m_battle = nullptr;
    engine::Weak<TownHub> m_townHub;
    engine::Weak<BattleHub> m_battleHub;
    engine::Point m_communityPos;

    static constexpr size_t kSceneKinds = 6;
    std::array<SceneBuilder, kSceneKinds> m_builders;
    std::function<void()> m_removeLoginLayer;
    OverlayProvider m_tutorialOverlay;
    OverlayProvider m_topOverlay;

    static engine::Retained<GameManager> s_instance;
};
