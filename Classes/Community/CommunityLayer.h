#pragma once

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Controlls/MovieOver.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Layer.h"
#include "TownHub.h"
#include "Tutorial/TutorialTown.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class HttpResponse;
class Label;
class LabelTTF;
class Sprite;
} // namespace engine

class CmtMap;
class CmtHero;
class ControlTips;
class KvScaleButton;
struct TutorialConfig_t;
class KvToggleButton;

/// The root of the town scene: it preloads the town's art, then builds the walkable map, the portrait, the button
/// bars with their badges and count-downs, and the menu node in which one town screen at a time is shown.
class CommunityLayer : public engine::Layer,
                       public TownHub,
                       public TutorialUIDelegate,
                       public TutorialTown,
                       public MovieOver {
public:
    // Children of the hub.
    static constexpr int32_t kMapZOrder = -1;
    static constexpr int32_t kMenuNodeZOrder = 129;
    static constexpr int32_t kProgressZOrder = 130;
    static constexpr int32_t kNpcDialogZOrder = 128;
    static constexpr int32_t kStoryZOrder = 132;
    static constexpr int32_t kStoryTag = 1002;
    static constexpr int32_t kFightPointTag = 401;
    static constexpr int32_t kChatManagerZOrder = 1;
    static constexpr int32_t kChatManagerTag = 98103;
    /// The room under an event button that carries a count-down, which stands there clear of its caption.
    static constexpr float kCountdownRoom = 24;
    // Children of the button bar and of its buttons.
    static constexpr int32_t kChatBackdropTag = 1911;
    static constexpr int32_t kChatPreviewTag = 1912;
    static constexpr int32_t kBadgeBackdropTag = 1920;
    static constexpr int32_t kBadgeLabelTag = 1921;
    static constexpr int32_t kTutorialGlowTag = 1000;
    static constexpr int32_t kDailyGlowTag = 1003;
    // Touch priorities of the bar.
    static constexpr int32_t kButtonPriority = -16;
    static constexpr int32_t kToggleButtonPriority = -9;

    /// Builds the hub for the player's current town; `arriveAtRightEnd` is set on the return from a battle or a
    /// walk into another town. Null when initialisation fails.
    static CommunityLayer* create(bool arriveAtRightEnd);
    CommunityLayer();
    ~CommunityLayer() override;
    bool initWithCommunityID(unsigned townId, bool arriveAtRightEnd);
    /// The second stage, once the town's art is loaded.
    void createCommunity(engine::Object* sender = nullptr);

    // What the scene flow and the other screens ask of the town.
    engine::Node* showSubLayerByTag(unsigned tag, ShowSubLayerType how) override;
    engine::Node* getMenuNode() override { return m_menuNode; }
    /// The node that holds the open town screen, added at its z order in place of any before it.
    void setMenuNode(engine::Node* menuNode);
    engine::Node* getTaskTips() override;
    void setTaskTips(ControlTips* tips);
    void findRoad() override;
    void standHero() override;
    engine::Node* makeMovie(int clipId, int clipState) override;
    void setPanelAfterBattle(int tag) override { m_panelAfterBattle = tag; }
    int panelAfterBattle() const { return m_panelAfterBattle; }

    /// The walkable map; null while the art is loading.
    CmtMap* getMap() const;
    /// The player's hero on the map; null without a map.
    CmtHero* getHero() const;
    engine::Node* townHero() override;
    int getCurMenuTag() const { return m_curMenuTag; }
    engine::Layer* getButtonBar() const { return m_buttonBar; }
    /// The bar's button of a menu tag; null when it has none.
    KvScaleButton* menuButton(int tag) const;

    void setTask();
    void checkShowTaskTips(bool show);
    void showHeroPackage(int page);
    void openSkillPanel(engine::Object* tab);
    void onButtonClick(engine::Node* sender);
    void onRoleIconBtn(engine::Node* sender);
    void onFindRoad(engine::Node* sender);
    void showPanelAfterBattle();
    void checkLvAfterBattle();
    void userLevelUp(engine::Object* note);
    void checkShowSkillPanel();
    void listenCurTask(engine::Object* note);
    /// Hides the bar while a story dialogue plays, and shows it when its last line is read.
    void onMovieOver(bool visible) override;

    // The button bars and badges.
    void createUI();
    void createMenuItem(int tag);
    void onToggle(engine::Node* sender);
    /// Folds the development and mail buttons into the toggle, or unfolds them.
    void showBottomAndRightBtnWithAction(bool fold, bool animate);
    bool buttonsFolded() const { return m_buttonsFolded; }
    void showChatNum(engine::Object* note);
    void showTalkNum(engine::Object* note);
    void resetChatNum();
    void refreshMessage(engine::Object* note);
    void setStartPlatformEffect();
    void setSealedBonusPlatformEffect();
    /// The glow of the booked, platform and welfare bonuses; the bar makes no such glow yet, so it shows nothing.
    void setBonusPlatformEffect();
    /// The tags for which the bar makes no button.
    void setMenuInvisible();
    /// The player's logout: the login scene replaces the town, which has nothing to put away for it.
    void onLoginOut(engine::Object* note);
    void showCommonTip(engine::Object* note = nullptr);

    // The online-bonus and lucky-dial count-downs.
    void startBonusTimer();
    void updateTimer(float dt);
    void finishBonusTimer();
    static int getOnlineTimerByID(int stage);
    void getOnlineBonus(engine::Object* note);
    engine::LabelTTF* getLblTimerInDial() const;
    /// The lucky-dial screen's own count-down label while it is open; null when it closes.
    void setLblTimerInDial(engine::LabelTTF* label);
    int onlineBonusRemaining() const { return m_onlineBonusRemaining; }
    int luckyDialRemaining() const { return m_luckyDialRemaining; }

    // The tutorial.
    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int step, int subStep) override;
    TutorialUIDelegate* tutorialDelegate() override { return this; }
    int32_t parkedTutorialStatus() const override { return m_parkedStatus; }
    void parkTutorialStatus(int32_t status) override { m_parkedStatus = status; }
    int32_t parkedNextTutorialStatus() const override { return m_parkedNextStatus; }
    void parkNextTutorialStatus(int32_t status) override { m_parkedNextStatus = status; }

    /// The first-recharge query's answer; "1" means the offer applies.
    void onFirstRechargeAnswer(bool succeeded, const std::string& body);
    bool firstRechargeOpen() const { return m_firstRechargeOpen; }

    /// The table by which this hub opens its screens; the town's own unless told otherwise.
    void useMenuTable(std::span<const MenuScreen> table) { m_menuTable = table; }

    /// Closes a town screen through the navigation stack.
    void removeSubLayer(engine::Node* screen);

private:
    friend class PanelOpener;

    static constexpr int32_t kProgressTag = 130;
    static constexpr int kSwapStepWithToast = 2;

    void onPreloaded(float dt);
    /// Asks the login server whether the first-recharge gift applies to this role.
    void getIsFristRecharge();
    void getIsFristRecheageComplete(engine::HttpResponse* response);
    void addOpeningStory();
    void addPortrait();
    void addMap();
    void walkMapTo(int npcId);
    void openWorldMapTowards(int townId);
    void stopMapEffect();
    engine::Node* chooserIcon(int iconTag) const;
    bool showLaunchPicture(int step);
    void showOperateTutorial(int step);
    void showNewSkillPopup(int skillId, int tab);
    void onOnlineBonusTap();
    void clearFriendBadge();
    void createLuckyDialLabel(KvScaleButton& dial);
    void createOnlineBonusLabel(KvScaleButton& bonus);
    void onAttributeChange(engine::Object* note);
    void countFightPoint(float dt);
    void removeFightPoint(float dt);
    void onTaskAward(engine::Object* note);
    void onShowTips(engine::Object* note);
    void onHeroStopRun(engine::Object* note);
    void onWantedTaskFinish(engine::Object* note);
    void checkSignIn();
    void placeMenuButtons();
    // The parts of `createUI`, in the order it builds them.
    void createCornerButtons();
    void createMenuButtons();
    void createChatPreview();
    void decorateMenuButtons();
    void createTaskButtonTips();
    /// The event glow on a menu button; null when the effect is missing.
    engine::Sprite* addEventGlow(KvScaleButton& button);
    void putGlow(engine::Node* button);
    /// A feature guide's later steps point at the activity chooser's icons, its first step at the feature's button.
    void pointAtChooserIcon(const TutorialConfig_t& row, int subStep);
    void pointAtFeatureButton(const TutorialConfig_t& row);
    void setBadge(KvScaleButton* button, unsigned count, const std::string& text);

    engine::Node* m_menuNode = nullptr;
    int m_curMenuTag = kMenuNone;
    engine::Layer* m_buttonBar = nullptr;
    KvToggleButton* m_toggleButton = nullptr;
    KvScaleButton* m_taskButton = nullptr;
    engine::Sprite* m_taskEffect = nullptr;
    // Each group is kept sorted by tag, highest first.
    std::vector<engine::Retained<KvScaleButton>> m_foldButtons;
    std::vector<engine::Retained<KvScaleButton>> m_topRowButtons;
    std::vector<engine::Retained<KvScaleButton>> m_secondRowButtons;
    std::vector<engine::Retained<KvScaleButton>> m_leftColumnButtons;
    engine::Weak<engine::Node> m_map;
    float m_shownFightPoint = 0;
    float m_fightPointStep = 0;
    float m_fightPointTarget = 0;
    int m_panelAfterBattle = 0;
    engine::Weak<engine::LabelTTF> m_onlineBonusLabel;
    engine::Weak<engine::Sprite> m_onlineBonusEffect;
    int m_onlineBonusRemaining = 0;
    engine::Weak<engine::LabelTTF> m_luckyDialLabel;
    engine::Weak<engine::LabelTTF> m_dialScreenLabel;
    int m_luckyDialRemaining = 0;
    engine::Weak<engine::Sprite> m_startEventEffect;
    engine::Weak<engine::Sprite> m_sealedBonusEffect;
    engine::Weak<engine::Sprite> m_bonusPlatformEffect;
    engine::Retained<ControlTips> m_taskTips;
    std::vector<int> m_hiddenMenuTags;
    bool m_firstRechargeOpen = false;
    int m_newSkillId = 0;
    bool m_buttonsFolded = true;
    bool m_arriveAtRightEnd = false;
    bool m_skipWantedEffectOnce = true;
    bool m_timerRunning = false;
    int32_t m_parkedStatus = 0;
    int32_t m_parkedNextStatus = 0;
    unsigned m_townId = 0;
    std::span<const MenuScreen> m_menuTable = PanelOpener::table();
};
