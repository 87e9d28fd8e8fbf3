#pragma once

#include "BattleScene/BattleCamera.h"
#include "BattleScene/BattleTypes.h"
#include "BattleScene/BattleWorld.h"
#include "BattleScene/ObstacleCollision.h"
#include "BattleScene/StageRules.h"
#include "Controlls/MovieOver.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Layer.h"
#include "Network/Protocol/Records.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

struct MissionConf_t;
struct MissionStage_t;
struct MonsterUnitConf;
struct AttackInfo_t;
struct ThrowAttackConfig_t;
struct itemDrop_t;
struct UnitBaseConf;
struct BattleUnitConf;
class BattleSubBGNode;
class BattleUnitSprite;
class MapObstacle;
class MonsterContainer;
class TrapContainer;
class ThiefContainer;
class ThrowSprite;
class DropItem;
class ComboControl;

/// The battle world: one layer that holds the backdrop and every unit, obstacle, projectile and drop, scrolls under
/// the hero like a camera, runs the frame in a fixed order, brings the monster waves stage by stage, hands out drops
/// under the server's quotas, counts what happened for the battle-over request and decides victory and defeat.
///
/// Distances are design points with y upward; motion is per frame at 60 frames a second.
class BattleMapUnits : public engine::Layer, public BattleWorld, public MovieOver {
public:
    /// Children of the backdrop by z.
    static constexpr int32_t kZObstacle = 4;
    static constexpr int32_t kZMonster = 5;
    static constexpr int32_t kZBoss = 7;
    static constexpr int32_t kZPartner = 8;
    static constexpr int32_t kZHero = 9;
    static constexpr int32_t kZProjectile = 12;
    static constexpr int32_t kZDrop = 13;
    static constexpr int32_t kZTop = 15;
    /// The shake's action tag.
    static constexpr int32_t kTagShake = 101;

    /// Null (and "BattleMapUnits parent init error!") when the layer cannot be made or the mission has no stage.
    static BattleMapUnits* create(const MissionConf_t* mission);
    bool init(const MissionConf_t* mission);
    ~BattleMapUnits() override;

    /// The map of the running battle, or null.
    static BattleMapUnits* currentMap();

    /// The frame, in its fixed order; nothing without a hero.
    void battleMapUpdate(float dt);

    // The world layout and camera.
    void createBg();
    void createObstacle();
    /// The hero's physics step and the camera.
    void heroAndLandbgUndate(float dt);
    /// The parallax of the far and near layers.
    void resetBackGroud();
    /// The current stage's borders; the left one only when `setLeft`.
    void resetClipStageBothSide(bool setLeft);
    void mapShark() override;
    /// The collision query of everything that moves.
    int checkDirection(const engine::Rect& box, float dx, float dy, float& x, float& y) const override;
    bool isInterSect(const engine::Rect& box, float dx, float dy, float& x, float& y, int& direction) const;
    /// The first obstacle that the projectile meets; writes the common rectangle.
    bool isThrowSpriteCollideObstacle(ThrowSprite* projectile, engine::Rect& rect) const;

    // Units coming in.
    /// Once: the hero at the mission's start.
    void addSelf(BattleUnitSprite* hero);
    /// Every battle partner of the player.
    void createPartner(float dt = 0);
    void createMonster();
    void createFollowMonster();
    void createEmeryHero(const BattleUnitConf& stats, int skill1, int skill2);
    /// The partners' talents weaken a monster.
    void caculateMonsterAttr(UnitBaseConf& stats) const;
    /// The living monster on screen nearest to `x`, within 1000; null when none.
    BattleUnitSprite* getNearestMonster(float x) const;

    // Projectiles.
    void addThrowSprite(const AttackInfo_t* attack, int skillCode, const BattleUnitConf& stats,
                        const ThrowAttackConfig_t* row, BattleUnitSprite* thrower, int direction) override;
    void removeThrowSprite(ThrowSprite* projectile) override;
    void onThrowAttack();
    void updateThrowSpritePos();

    // The battle's account.
    void addSelfExp(int monsterId, int experience) override;
    /// Kills of kinds 1 to 4.
    void getKillMonsters(std::array<int, 4>& counts) const;
    void limitExp();
    int getDropItemCount(int itemId, int wanted);
    void addDropItem(const std::vector<itemDrop_t>& list, engine::Point position, bool forced);
    void onGetDropItem();
    void updateDropItemPos();
    void showDropItemTip(DropItem* drop);
    /// Replaces both lists of the battle-start reply; null leaves the second empty.
    void setConfig(const std::vector<item_unit_t>* dropQuotas, const std::vector<item_unit_t>* secondList);

    // The course of the battle.
    void reachStageBornPos();
    void judgeClipAndBornMonster();
    StageRules::Step judgeCreateMonster();
    void onUnitAttack(BattleUnitSprite* unit, const AttackInfo_t* attack);
    void updateGoForwardsTipPos();
    void updateComboControlPos();
    /// A unit's HP reached 0 while fighting.
    void checkWin(BattleUnitSprite* unit) override;
    void removeBattleUnit(BattleUnitSprite* unit) override;
    void showLosePanel();
    void battleWin();
    void showWinPanel();
    /// The story box opened (false) or ended (true).
    void onMovieOver(bool finished) override;
    /// Opens the current task's story box for this stage's start (`atStart`) or its end, on the top overlay; false when
    /// the task has no such lines.
    bool playTaskClip(bool atStart);
    void setAttacRectShow(bool show);
    /// A developer's line with the count of each kind of monster.
    void setMonsterCountTips();

    // State.
    bool getisStop() const { return m_stopped; }
    void setisStop(bool stopped) { m_stopped = stopped; }
    int getWorldState() const { return m_worldState; }
    void setWorldState(int state) { m_worldState = state; }
    bool isFighting() const override { return m_worldState == kWorldFighting; }
    bool isEnding() const { return m_ending; }
    /// Seconds of battle time, the sum of the frames' times.
    double getGameTime() const override { return m_gameTime; }

    const MissionConf_t* getMission() const override { return m_mission; }
    engine::Node* getWorldNode() override { return this; }
    const MissionStage_t* getCurrentStage() const;
    const StageProgress& getProgress() const { return m_progress; }
    BattleSubBGNode* getBackground() const { return m_background; }
    engine::Node* getMainLayer() const { return m_mainLayer; }
    float getMapWidth() const override { return m_mapWidth; }
    float getLeftBorder() const { return m_leftBorder; }
    float getRightBorder() const { return m_rightBorder; }
    bool isAutoScroll() const { return m_autoScroll; }
    const BattleCamera& getCamera() const { return m_camera; }

    BattleUnitSprite* getHero() const { return m_hero; }
    const std::vector<engine::Retained<BattleUnitSprite>>& getPartners() const { return m_partners; }
    MonsterContainer& getMonsters() { return *m_monsters; }
    TrapContainer* getTraps() override { return m_traps.get(); }
    ThiefContainer& getThieves() { return *m_thieves; }
    const std::vector<engine::Retained<ThrowSprite>>& getThrowSprites() const { return m_projectiles; }
    const std::vector<engine::Retained<DropItem>>& getDropItems() const { return m_drops; }

    int getTargetKills() const { return m_targetKills; }
    int getHitsTaken() const { return m_hitsTaken; }
    int getHighestCombo() const { return m_highestCombo; }
    int getCombo() const { return m_combo; }
    int getExperience() const { return m_experience; }
    int getSilver() const { return m_silver; }
    int getGold() const { return m_gold; }
    const std::map<int, int>& getKillMap() const { return m_killMap; }
    const std::map<int, int>& getItemMap() const { return m_itemMap; }
    const std::map<int, int>& getThiefMap() const { return m_thiefMap; }
    const std::vector<item_unit_t>& getDropQuotas() const { return m_dropQuotas; }

    void onExit() override;

private:
    void createMonsterAt(const MonsterUnitConf& row, int side, int bornType);
    void placeStageEntries();
    void nextGroup();
    void nextStage();
    /// x moved past a blocking trap at `x` for a body of `width`.
    float beyondTrap(float x, float width, bool rightSide) const;
    std::vector<ObstacleBox> obstacleBoxes() const;
    void pickUp(DropItem* drop);
    void placeUnit(BattleUnitSprite* unit, engine::Point screenPoint, bool rightSide);

    const MissionConf_t* m_mission = nullptr;
    BattleSubBGNode* m_background = nullptr;
    engine::Node* m_farLayer1 = nullptr;
    engine::Node* m_farLayer2 = nullptr;
    engine::Node* m_mainLayer = nullptr;
    engine::Node* m_nearLayer = nullptr;
    float m_mapWidth = 0;
    float m_leftBorder = 0;
    float m_rightBorder = 0;
    bool m_autoScroll = false;
    BattleCamera m_camera;
    std::vector<engine::Retained<MapObstacle>> m_obstacles;
    bool m_stopped = false;
    /// The open story box, which must not outlive its listener.
    engine::Weak<engine::Node> m_clip;

    int m_worldState = kWorldFighting;
    bool m_ending = false;
    double m_gameTime = 0;
    StageProgress m_progress;
    int m_spawnTimer = 0;
    std::vector<const MonsterUnitConf*> m_respawnQueue;
    int m_respawnCounter = 180;
    int m_targetKills = 0;

    engine::Retained<BattleUnitSprite> m_hero;
    std::vector<engine::Retained<BattleUnitSprite>> m_partners;
    std::unique_ptr<MonsterContainer> m_monsters;
    std::unique_ptr<TrapContainer> m_traps;
    std::unique_ptr<ThiefContainer> m_thieves;
    std::vector<engine::Retained<ThrowSprite>> m_projectiles;
    std::vector<engine::Retained<DropItem>> m_drops;

    int m_hitsTaken = 0;
    int m_highestCombo = 0;
    int m_combo = 0;
    /// Milliseconds of battle time at the combo's last hit.
    long m_comboTime = 0;
    int m_experience = 0;
    int m_silver = 0;
    int m_gold = 0;
    std::map<int, int> m_killMap;
    std::map<int, int> m_itemMap;
    std::map<int, int> m_thiefMap;
    std::vector<item_unit_t> m_dropQuotas;
    std::vector<item_unit_t> m_secondList;

    engine::Sprite* m_goForwards = nullptr;
    bool m_goForwardsRunning = false;
    float m_goForwardsTime = 0;
    float m_frameDt = 0;
    ComboControl* m_comboControl = nullptr;
    engine::LabelTTF* m_countTips = nullptr;
};
