#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"
#include "Tutorial/TutorialUIDelegate.h"

#include <cstdint>
#include <map>
#include <vector>

class BossCell;
class KvButton;
class KvListScrollView;
class KvContainLayer;
class PnlBossRaidsLayer;
namespace engine {
class LabelTTF;
class Node;
} // namespace engine

/// The elite bosses town by town, one page per town the hero's level has opened: a boss is fought from its cell,
/// a page's fought bosses are reset once a day for gold (VIP 5), and its won bosses are swept in one go (VIP 6).
class EliteBossLayer : public Panel<EliteBossLayer, GrayLayer>, public KvScrollDelegate, public TutorialUIDelegate {
public:
    static constexpr int kFirstElite = 10001;
    /// The highest elite stage that the screen places; a higher report counts as this one.
    static constexpr int kLastPlaced = 10021;
    static constexpr int kBossesPerRow = 5;
    static constexpr uint32_t kResetGold = 50;
    static constexpr int kResetVip = 5;
    static constexpr int kSweepVip = 6;
    static constexpr int kVipScreen = 317;
    /// The sweep panel among the screen's children.
    static constexpr int32_t kSweepPanelTag = 777;

    enum ResetState { kResettable = 0, kResetToday = 1, kNoBosses = 2, kNoneFought = 3 };
    enum SweepState { kNothingToSweep = 0, kSomethingToSweep = 1, kSweepNoBosses = 2 };

    /// Where the screen opens: the town of the boss to beat next, that boss, and the page that shows the town.
    struct Opening {
        int town = 0;
        int nextStage = kFirstElite;
        int page = 0;
    };
    /// The opening for the highest stages won (ordinary, elite) over pages of these towns, searched from `fromPage`:
    /// the town of the next boss when its required stage is won, else the town of the last boss won.
    static Opening openingFor(const std::vector<uint32_t>& highest, const std::vector<int>& pageTowns, int fromPage);
    /// The bag places that a sweep of these bosses may need: the distinct items of their chance drops.
    static int bagSlotsFor(const std::vector<int>& bosses);

    EliteBossLayer();
    ~EliteBossLayer() override;
    bool init();
    void onEnter() override;

    void scrollViewIndex(int page) override;

    void onClose(engine::Node* sender);
    void onResetState(engine::Node* sender);
    void onConfirmReset(engine::Node* sender);
    void onBattleSweep(engine::Node* sender);
    void onEnterBattle(engine::Node* cell);
    void onLeftArrClick(engine::Node* sender);
    void onRightArrClick(engine::Node* sender);
    void onUpgradeVip(engine::Node* sender);

    /// The tutorial points at the first page, whose bosses a tap fights.
    void onShowTutorial(int step, int subStep) override;
    void onConfirmTutorial(int, int) override {}

private:
    void loadView();
    engine::Node* createPanel();
    void createBossList();
    engine::Node* createScrollCellNode(int town);
    void openMap(engine::Object* payload);
    void refreshCellNode(engine::Object* payload);
    void resetBossMission();
    void onBeginFight();
    void updateArrows();
    void askPage();
    int pageTown() const;
    void showVipBox(const char* text);

    engine::Weak<engine::Node> m_window;
    engine::Weak<KvButton> m_reset;
    engine::Weak<KvButton> m_sweep;
    engine::Weak<engine::LabelTTF> m_title;
    engine::Weak<KvListScrollView> m_list;
    engine::Weak<KvContainLayer> m_container;
    engine::Weak<KvButton> m_left;
    engine::Weak<KvButton> m_right;
    std::map<int, engine::Retained<engine::Node>> m_pages;
    engine::Weak<engine::Node> m_frame;
    int m_resetState = kResettable;
    int m_sweepState = kNothingToSweep;
    int m_page = 0;
    int m_tappedStage = 0;
    std::vector<int> m_sweepList;
    int m_firstTown = 0;
    int m_highestStage = 0;
    int m_nextStage = kFirstElite;
};
