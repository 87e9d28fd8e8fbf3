#pragma once

#include "Engine/Core/Retained.h"

#include <string>
#include <vector>

class BattleLayer;
class BattleMapUnits;
struct AttackInfo_t;
struct MissionConf_t;

namespace engine {
class Scene;
}

/// A stage battle on the shipped tables, as the battle layer builds it, with the hero, three partners and a crowd of
/// monsters and projectiles held at its size: what falls or flies away is replaced, so that every frame fights the
/// same crowd. The hero keeps attacking and cannot fall, so hits, deaths, drops and pick-ups go on all the time.
class Crowd {
public:
    static constexpr int kPartners = 3;
    static constexpr int kProjectiles = 50;

    /// Opens the offscreen window and loads the tables and the battle's art; once per process.
    static bool prepare();

    explicit Crowd(int monsters, int projectiles = kProjectiles);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    explicit operator bool() const { return m_map != nullptr; }
    /// Why there is no crowd; empty when there is one.
    const std::string& problem() const { return m_problem; }

    /// Brings the crowd back to its size and has the hero go on attacking; not part of a frame's cost.
    void keepUp();
    /// What a frame updates: timers and actions, the battle's own frame among them.
    void update();
    /// A whole frame: the update, the scene's draw list, and its drawing to GL up to the last pixel.
    void frame();
    /// Keeps the draw list of the last frame for `replay`, with the textures and programs it names.
    static void keepDrawList();
    /// Drops the kept draw lists.
    static void forgetDrawLists();
    static size_t keptDrawLists();
    /// Draws the kept draw list of that number again, up to the last pixel.
    static void replay(size_t index);

    BattleMapUnits* map() const { return m_map; }
    /// Whether the battle still runs: its clock has not run out and nothing has ended it. A stopped battle's frame
    /// updates almost nothing, so no frame measured after it stopped says anything of the crowd.
    bool fighting() const;

private:
    void addMonster();
    void addProjectile();

    int m_monsters;
    int m_projectiles;
    int m_added = 0;
    engine::Retained<engine::Scene> m_scene;
    engine::Retained<BattleLayer> m_layer;
    BattleMapUnits* m_map = nullptr;
    const AttackInfo_t* m_throw = nullptr;
    MissionConf_t* m_stage = nullptr;
    int m_killGoal = 0;
    std::string m_problem;
};
