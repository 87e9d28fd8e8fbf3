#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"
#include "Network/Protocol/Records.h"

#include <cstdint>
#include <map>
#include <vector>

class ColorLabelTTF;
class FloorLayer;
class KvButton;
class KvLblButton;
class KvListView;
namespace engine {
class Action;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine

/// The climbing tower: each floor is a battle against stage 20000 + floor. The screen shows the record and the floor
/// to challenge with its prizes, resets the climb to floor 1 once a day, and from VIP 2 climbs back up to the record
/// by itself, the hero running up floor by floor while the rewards add up.
class TowerActivityLayer : public Panel<TowerActivityLayer, GrayLayer> {
public:
    static constexpr int kTopFloor = 26;
    static constexpr int kFirstStage = 20000;
    static constexpr int kAutoClimbVip = 2;
    static constexpr int kVipScreen = 317;
    enum State { kNormal = 1, kAutoClimbing = 2 };

    /// A map from item id to count.
    using Prizes = std::map<int, int>;
    /// The prize list: rows counted up from the bottom, the second map's items first; `accumulated` lists the
    /// totals of an auto climb, otherwise the floor's chance drops under "概率掉落:" and its fixed drops by name under
    /// "必定掉落:".
    static engine::Node* createPrizeList(const Prizes& first, const Prizes& second, bool accumulated);

    TowerActivityLayer();
    ~TowerActivityLayer() override;
    bool init();
    void onExit() override;

    void onClose(engine::Node* sender);
    void onResetClick(engine::Node* sender);
    void onStartBattle(engine::Node* sender);
    void onAutoBattle(engine::Node* sender);
    void onAutoBattleTip(engine::Node* sender);
    void onUpgradeVip(engine::Node* sender);
    void onConfirm(engine::Node* sender);

private:
    void loadView();
    void createDecorateView();
    void createInfoPanel();
    void createUserInfoPanel();
    engine::Node* createUserInfoNode(int itemId);
    void setTowerStatus(int state);
    void refreshUserInfo();
    void refreshTower(engine::Object* payload);
    void refreshLabels();
    void loadCurFloorPrize();
    void resetTower();
    void startAutoBattle(engine::Object* payload);
    void onBeginFight();
    void floorLeft(engine::Node* floorLayer);
    void overAutoBattle(engine::Node* floorLayer);
    void loadBattlePrize(const auto_battle_t& battle);
    void showPrizes(engine::Node* list);
    void resetCloud(engine::Node* sender);
    void stepWaiting(float dt);
    engine::Point at(float x, float y) const;

    engine::Weak<FloorLayer> m_floors;
    engine::Weak<engine::Sprite> m_cloud;
    engine::Weak<KvButton> m_close;
    engine::Weak<KvButton> m_reset;
    engine::Weak<ColorLabelTTF> m_resetCounter;
    engine::Weak<engine::LabelTTF> m_best;
    engine::Weak<engine::LabelTTF> m_current;
    engine::Weak<engine::LabelTTF> m_prizeTitle;
    engine::Weak<KvButton> m_start;
    engine::Weak<KvButton> m_autoClimb;
    engine::Weak<KvLblButton> m_vipLink;
    engine::Weak<KvButton> m_confirm;
    engine::Weak<engine::Sprite> m_waiting;
    std::map<int, engine::Weak<engine::LabelTTF>> m_money;
    engine::Weak<KvListView> m_prizeList;
    int m_floor = 1;
    int m_bestFloor = 0;
    int m_resetsUsed = 0;
    int m_state = kNormal;
    std::vector<auto_battle_t> m_battles;
    int m_toReveal = 0;
    Prizes m_clearRewards;
    Prizes m_drops;
    int m_dots = 1;
};
