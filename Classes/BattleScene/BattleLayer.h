#pragma once

#include "BattleScene/BattleLayerBase.h"
#include "BattleScene/SubLayer/PnlPanelCardSelectNew.h"
#include "Network/Protocol/Records.h"

#include <vector>

class KvBaseButton;
class BossHpBarLayer;
class PartnerHpBarLayer;

/// The root layer of stage, elite-boss, tower and skill-mission battles: it builds the battle from the server's
/// start data, runs the time limit and the medicine button, ends the fight in victory or defeat and reports it.
class BattleLayer : public BattleLayerBase, public PnlPanelCardSelectNewDelegate {
public:
    static constexpr int32_t kZResult = 9;
    static constexpr int32_t kTagResult = 9;
    static constexpr int32_t kButtonPriority = -1;
    /// Results of the battle-over request.
    static constexpr uint32_t kResultLost = 0;
    static constexpr uint32_t kResultWon = 1;
    static constexpr uint32_t kResultQuit = 2;
    static constexpr const char* kNoMedicineTip = "药剂用完了，请到商城购买药剂！";

    static BattleLayer* create(int missionId);
    bool init(int missionId);
    BattleLayer();
    ~BattleLayer() override;

    /// The battle-start reply's two numbers and lists; a null second list leaves it empty.
    void setConfig(uint32_t valueA, uint32_t valueB, const std::vector<item_unit_t>* dropQuotas,
                   const std::vector<item_unit_t>* secondList);

    void createbattle() override;
    void createUI() override;
    void createMapBkg() override;
    void createUnitHpBar() override;
    void onStartBattle();
    void setMedNum(int count);

    void battleWin(engine::Object* note) override;
    void battleLose(engine::Object* note) override;
    void battleRestart() override;
    /// A new battle-start reply rebuilds the battle; the battle type stays.
    void battleRestart(engine::Object* note);
    void exitGame();
    /// The level-analysis hook of the phone's statistics: called at start (1), victory (2) and defeat (3) of a
    /// mission; this build reports nothing through it, since the analytics layer records levels itself.
    static constexpr int kAnalysisStart = 1;
    static constexpr int kAnalysisVictory = 2;
    static constexpr int kAnalysisDefeat = 3;
    void levelAnalysisBy360(int kind, int missionId);

    // The results of the battle-over reply.
    void onBattleWin(int kind, unsigned grade, std::vector<item_unit_t>* bonus, std::vector<item_unit_t>* rewards,
                     std::vector<item_unit_t>* cards) override;
    void onBattleLose(int kind) override;
    void onTowerBattleWin(std::vector<item_unit_t>* prizes) override;
    void onTowerBattleLose() override;
    /// The divination over the battle's drops; with no drops, back to the town's skill missions.
    void onDivination() override;
    /// The first-clear card draw; without cards, back to the town.
    void onBattleFirstWin();
    void onGetCardPrize(item_unit_t* card) override;
    void onPanelCardSelectNewSlotClick(unsigned totalGold, unsigned removedMask) override;
    void onPanelCardSelectNewClose() override;
    const std::vector<item_unit_t>& getFirstClearCards() const { return m_firstClearCards; }

    void showUnitHp(engine::Object* unit) override;
    void showWinEffect(engine::Object* note) override;
    void onUIVisable(engine::Object* note);
    void onPause(engine::Node* sender);
    void onBack(engine::Node* sender);
    void onMedicine(engine::Node* sender);

    int getMedicinesUsed() const { return m_medicinesUsed; }
    /// The developer's outline flag, and the developer panel that sets it; nothing in play opens the panel.
    bool getShowAttackRect() const { return m_showAttackRect; }
    void setShowAttackRect(bool show) { m_showAttackRect = show; }
    void onShowAttackRect(engine::Node* sender);
    /// The developer's "设置" menu that opens the developer panel; nothing in play installs it.
    void createUITools();
    /// Frees the three bars of their units and brings back a hero that is gone.
    void recoverUIState();
    /// The kill task's progress over the battle: what was done before and what this battle killed of its monster.
    void onKillCount(engine::Object* note);
    engine::Node* getKillTip() const { return m_killTip; }
    KvBaseButton* getPauseButton() const { return m_pause; }
    KvBaseButton* getMedicineButton() const { return m_medicine; }
    const std::vector<item_unit_t>& getDropQuotas() const { return m_dropQuotas; }

private:
    void sendBattleResult(uint32_t result);
    /// Opens a result panel in the middle of the screen, over the fight.
    void addResultPanel(engine::Node* panel);

    uint32_t m_valueA = 0;
    uint32_t m_valueB = 0;
    std::vector<item_unit_t> m_dropQuotas;
    std::vector<item_unit_t> m_secondList;
    KvBaseButton* m_pause = nullptr;
    KvBaseButton* m_medicine = nullptr;
    BossHpBarLayer* m_bossBar = nullptr;
    PartnerHpBarLayer* m_partnerBar = nullptr;
    int m_medicinesUsed = 0;
    std::vector<item_unit_t> m_firstClearCards;
    engine::Weak<PnlPanelCardSelectNew> m_cardPanel;
    bool m_showAttackRect = false;
    engine::Sprite* m_killTip = nullptr;
};

/// The three-two-one-start overlay before elite-boss and tower battles.
class CountdownLayer : public engine::Layer {
public:
    using Done = engine::Callback<>;
    static constexpr int32_t kPriority = -10;

    static CountdownLayer* create(const Done& done);
    bool init(const Done& done);
    void onCountTime(engine::Node* sender);
    int getCount() const { return m_count; }

private:
    /// The end of the count-down: the battle starts and the overlay goes.
    void onRemoveSelf(engine::Node* sender);

    int m_count = 3;
    Done m_done;
    engine::Sprite* m_sprite = nullptr;
};
