#pragma once

#include "BattleHub.h"
#include "BattleScene/BattleOperateDelegate.h"
#include "BattleScene/BattleTypes.h"
#include "Engine/Scene/Layer.h"

#include <array>
#include <cstdint>

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

struct MissionConf_t;
class BattleMapUnits;
class BattleUILayer;
class BattleUnitSprite;
class HeroSprite;
class HpBarBase;
class HpBarLayer;
class KvScaleButton;

/// The root layer of a battle scene: it owns the world, the player's hero and the control pad, turns the pad's input
/// into hero actions and keeps the battle type that decides count-down, time display, damage rules and result panels.
class BattleLayerBase : public engine::Layer, public BattleOperateDelegate, public BattleHub {
public:
    static constexpr int32_t kZControls = 8;
    static constexpr int32_t kTagMap = 1;
    static constexpr int32_t kTagTimeLabel = 1000;
    static constexpr int32_t kTagHpWarning = 1001;
    static constexpr int32_t kZHpWarning = 50;
    /// The anger a roll costs, and the share of HP under which the screen edge warns.
    static constexpr int kRollAnger = 10;
    static constexpr int kLowHpPercent = 30;
    static constexpr const char* kNoAngerTip = "怒气值不足，跳攻可快速提升怒气值";
    static constexpr int32_t kZLoading = 130;
    /// The pictures behind a preloading screen, one of which is shown.
    using LoadingPictures = std::array<const char*, 3>;
    static constexpr LoadingPictures kStageLoadingPictures = {"BattleScene/loading1.png", "BattleScene/loading2.png",
                                                              "BattleScene/loading3.png"};

    /// A battle of the mission on the base alone: the controls, the world, the hero and the time limit.
    static BattleLayerBase* createWithID(int missionId);
    BattleLayerBase();
    ~BattleLayerBase() override;

    virtual kBattleType getBattleType() const { return m_battleType; }
    /// Also switches the damage rules: the arena's mix both fighters' buffs.
    virtual void setBattleType(kBattleType type);
    virtual void createUI();
    virtual void createRoleSprite();
    virtual void createMapBkg();
    /// The hero's bar; it takes the hero once he exists.
    virtual void createUnitHpBar();
    virtual void createbattle();
    /// Lists the battle's sheets and reads them behind the preloading screen, which builds the battle when done.
    virtual void loadResource();
    virtual void LoadcreateBattle(engine::Node* sender);
    virtual void battleLose(engine::Object* /*note*/) {}
    virtual void battleWin(engine::Object* /*note*/) {}
    /// A unit's HP changed: its bar follows.
    virtual void showUnitHp(engine::Object* /*unit*/) {}
    /// The world decided the battle: the end flash starts.
    virtual void showWinEffect(engine::Object* /*note*/) {}

    // What the scene flow asks of a battle; the derived layers fill what they answer.
    void battleRestart() override {}
    engine::Node* getMapLayer() override;
    void onGetCardPrize(item_unit_t* /*card*/) override {}
    void onBattleWin(int /*type*/, unsigned /*value*/, std::vector<item_unit_t>* /*bonus*/,
                     std::vector<item_unit_t>* /*rewards*/, std::vector<item_unit_t>* /*cards*/) override {}
    void onBattleLose(int /*type*/) override {}
    void onDivination() override {}
    void onTowerBattleWin(std::vector<item_unit_t>* /*prizes*/) override {}
    void onTowerBattleLose() override {}

    void directMoveOutside() override;
    void directTouchEnd() override;
    void onAttackTouchBegan() override;
    void onAttackTouchEnded() override;
    void onJumpTouchBegan() override;
    void onRollTouchBegan(engine::Node* button) override;
    void onSkillTouchBegan(engine::Node* button) override;

    virtual void onBuffBegin(engine::Object* note);
    virtual void onBuffEndup(engine::Object* note);
    virtual void onBuffEnd(engine::Object* note);
    virtual void onMpChange(engine::Object* note);
    virtual void setSkillBtnStatue(KvScaleButton* button, int skillCode);

    /// The red screen edge while the hero is low; called at every change of his HP.
    void hpWarning();
    void stopHpWarning();

    /// "继续" in the pause box: the game goes on.
    void onContune(engine::Node* sender);

    /// One second of the time limit: not while a story clip holds the world; at 0 the battle is lost.
    virtual void updatelastTime(float dt);

    /// Joystick to the hero, then the world's frame.
    void update(float dt) override;

    const MissionConf_t* getMission() const { return m_mission; }
    BattleMapUnits* getMap() const { return m_map; }
    HeroSprite* getHero() const { return m_hero; }
    BattleUILayer* getControls() const { return m_controls; }
    HpBarLayer* getHeroBar() const { return m_heroBar; }
    int getSecondsLeft() const { return m_secondsLeft; }
    bool isResultSent() const { return m_resultSent; }

protected:
    static constexpr int32_t kZEndFlash = 7;
    static constexpr float kLargeClockScale = 0.8f;

    bool initWithID(int missionId);
    /// The start of a derived battle's build: timers stopped, no result sent yet, then the controls, the world, the
    /// bars and the hero.
    void buildControlsWorldAndHero();
    /// The pause button on the controls at `at`.
    KvScaleButton* addPauseButton(engine::Point at, const engine::Callback<engine::Node*>& onPause);
    /// The preloading screen over the battle, on one of `pictures` drawn at random: it reads the sheets the battle
    /// cache listed, then builds the battle.
    void readSheetsAndBuild(const LoadingPictures& pictures);
    /// The mission's time limit, when it has one: the time over the top of the screen, one tick a second.
    void startTimeLimit();
    /// The large yellow count-down digits on the holder, made the first time; another time label there goes.
    static engine::LabelAtlas* largeClockDigits(engine::Node* holder);

    /// The sprite of the low-HP warning, or null before the first warning.
    engine::Sprite* hpWarningSprite() const;
    /// The pause box: the frame interval back to normal, the game paused and the box with "退出" and "继续" on the top
    /// overlay.
    void showPauseBox(const char* title, const char* text, const engine::Callback<engine::Node*>& leave,
                      const engine::Callback<engine::Node*>& stay);
    /// The end-of-battle flash over the whole screen: thirty swaps a tenth apart of its two pictures, tagged
    /// `firstTag` and `secondTag`; `onEndFlashDone` runs after the last, then the flash goes. Once per battle.
    void startEndFlash(int32_t firstTag, int32_t secondTag);
    virtual void onEndFlashDone() {}
    /// Attaches the bar to the unit when it shows another, then redraws it.
    static void refreshBar(HpBarBase* bar, BattleUnitSprite* unit);

    engine::Node* m_mapContainer = nullptr;
    BattleMapUnits* m_map = nullptr;
    const MissionConf_t* m_mission = nullptr;
    int m_secondsLeft = 0;
    engine::Node* m_timerBackdrop = nullptr;
    BattleUILayer* m_controls = nullptr;
    HeroSprite* m_hero = nullptr;
    HpBarLayer* m_heroBar = nullptr;
    kBattleType m_battleType = kBattleStage;
    engine::Sprite* m_endFlash = nullptr;
    /// One result a battle goes to the server, however it ends: a win, a loss, the clock or the pause box.
    bool m_resultSent = false;

private:
    void flashEndTick(float dt);

    int m_flashTicks = 0;
    int32_t m_flashFirstTag = 0;
    int32_t m_flashSecondTag = 0;
};
