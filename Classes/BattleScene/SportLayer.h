#pragma once

#include "BattleScene/BattleLayerBase.h"
#include "BattleScene/BattleUnitConf.h"
#include "BattleScene/BattleUnitSprite.h"
#include "Engine/Core/Retained.h"

#include <cstdint>

class HpBarLayer;
class BattleUnitSprite;

/// The arena fight: the player's hero against an AI copy of another player, both scaled so that the fight lasts, on
/// the arena map with a time limit; the result goes to the server and its reply shows the arena's result box.
class SportLayer : public BattleLayerBase {
public:
    static constexpr int32_t kArenaPanelTag = 272;
    static constexpr uint16_t kEnemyHeroTree = 27;
    static constexpr int kArenaMission = 0;
    static constexpr LoadingPictures kArenaLoadingPictures = {
        "PnlLoginResource/loading1.png", "PnlLoginResource/loading2.png", "PnlLoginResource/loading3.png"};

    static SportLayer* create();
    bool init();
    SportLayer();
    ~SportLayer() override;

    /// The hero's stat block as the arena scales it against an opponent: HP for long fights, then both by the level
    /// difference, then the attacks by the fight points when the levels are equal.
    static UnitBaseConf scaleHero(const UnitBaseConf& hero, const UnitBaseConf& opponent);
    /// The opponent's maximum HP, scaled less than the hero's.
    static UnitBaseConf scaleOpponent(const UnitBaseConf& opponent);

    void loadLayer(const UnitBaseConf& opponent, int skillCode1, int skillCode2, uint32_t opponentId, const char* name);
    void loadResource() override;
    void createbattle() override;
    void createUI() override;
    void createUnitHpBar() override;
    void createRoleSprite() override;
    void createEmenySprite();
    void onStart();
    void updatelastTime(float dt) override;

    void battleWin(engine::Object* note) override;
    void battleLose(engine::Object* note) override;
    void showUnitHp(engine::Object* unit) override;
    void showWinEffect(engine::Object* value) override;
    void battleResultEffect(bool won);
    void onGetBattleResultComplete(engine::Object* reply);
    void onReturnCmtLayer(engine::Node* sender);
    void onPause(engine::Node* sender);
    void onBack(engine::Node* sender);

    BattleUnitSprite* getEnemyHero() const { return m_enemy.get(); }

private:
    void sendResult(uint32_t result);
    void onEndFlashDone() override;

    BattleUnitConf m_opponent;
    int m_skill1 = 0;
    int m_skill2 = 0;
    uint32_t m_opponentId = 0;
    /// The world owns the enemy hero and may take it away.
    engine::Weak<BattleUnitSprite> m_enemy;
    HpBarLayer* m_enemyBar = nullptr;
    engine::Node* m_timer = nullptr;
    bool m_flashWon = false;
};
