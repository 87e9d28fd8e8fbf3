#pragma once

#include "Controlls/EnergyPurchase.h"
#include "Controlls/GrayLayer.h"
#include "Controlls/HeroGauges.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"

#include <vector>

class KvListView;

/// The sweep of one elite page: the server fights every won boss not fought today in one request, and the panel
/// reveals the battles one a second with their drops and clear rewards, counting down the bag's room and striking
/// each swept boss off the list still to sweep. It shows the hero's level, experience and energy, and buys energy.
class PnlBossRaidsLayer : public Panel<PnlBossRaidsLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlRaidsResource/PnlBossRaidsLayer.ccbi";
    static constexpr int kEnergyPerBoss = 5;

    PnlBossRaidsLayer();
    TouchLayer* loadLayer() override;
    void onEnter() override;

    /// The page's town.
    void setMapID(int townId);
    /// The elite screen's list of bosses still to sweep; it outlives the panel, and the panel strikes the swept off.
    void setBossMission(std::vector<int>* bosses);
    void setBagSlotsNeeded(int slots) { m_slotsNeeded = slots; }

    void onClose(engine::Node* sender);
    void onRaids(engine::Node* sender);
    void onAddEnergy(engine::Node* sender);
    static constexpr Tap<PnlBossRaidsLayer> kTaps[] = {{"onClose", &PnlBossRaidsLayer::onClose},
                                                       {"onRaids", &PnlBossRaidsLayer::onRaids},
                                                       {"onAddEnergy", &PnlBossRaidsLayer::onAddEnergy}};

private:
    void refreshValue();
    void refreshBossList();
    void onCheckBag(engine::Node* sender);
    void onConfirmRaid(engine::Node* sender);
    void startRaids(engine::Object* payload);
    void update(float dt) override;
    void onShowDialog(engine::Object* countText);
    void onAddConfirm(engine::Node* sender);
    void giveButtonsBack();
    int freeSlots() const;

    Part<engine::LabelTTF> m_level{this, "LblLv"};
    Part<engine::LabelTTF> m_exp{this, "LblExp"};
    Part<engine::LabelTTF> m_missionName{this, "LblMissionName"};
    Part<engine::LabelTTF> m_energyText{this, "LblEnergy"};
    Part<engine::Sprite> m_backdrop{this, "sprBg"};
    Part<engine::Sprite> m_expBarPlace{this, "SprExpBar"};
    Part<engine::Sprite> m_energyBarPlace{this, "SprEnergyBar"};
    Part<engine::Node> m_scrollPlace{this, "NodeScroll"};
    Part<engine::Node> m_bossScrollPlace{this, "NodeBossScroll"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_addEnergy{this, "BtnAddEnergy"};
    Part<engine::Button> m_raids{this, "BtnRaids"};
    Part<engine::LabelTTF> m_status{this, "lbl_battle_status"};
    Part<engine::LabelTTF> m_bagLeft{this, "lbl_bag_left"};

    HeroGauges m_gauges;
    engine::Weak<KvListView> m_battleList;
    engine::Weak<KvListView> m_bossList;
    std::vector<engine::Retained<engine::Node>> m_battles;
    int m_shown = 0;
    EnergyPurchase m_energy;
    int m_town = 0;
    std::vector<int>* m_bosses = nullptr;
    int m_freeSlots = 0;
    int m_slotsNeeded = 0;
};

using PnlBossRaidsLayerLoader = PanelLoader<PnlBossRaidsLayer>;
