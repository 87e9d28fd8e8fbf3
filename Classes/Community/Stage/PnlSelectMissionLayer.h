#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Network/Protocol/Records.h"
#include "TownHub.h"
#include "Tutorial/ControlTips.h"

#include <vector>

class PnlRaidsLayer;

/// The stage panel of the current town: its stages on a scrolling map with the stars won, the selected stage's
/// drops, and the start and sweep buttons.
class PnlSelectMissionLayer : public Panel<PnlSelectMissionLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "SelectMissionResources/PnlSelectMissionLayer.ccbi";
    static constexpr int32_t kScrollPlaceholderTag = 101;
    static constexpr int kDropSlots = 6;
    static constexpr int32_t kSelectionEffectTag = 4001;
    static constexpr int32_t kArrowZOrder = 4;
    /// The sweep panel among the panel's children.
    static constexpr int32_t kSweepPanelTag = 777;

    PnlSelectMissionLayer();
    ~PnlSelectMissionLayer() override;
    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    void onStart(engine::Node* sender);
    void onRaids(engine::Node* sender);
    static constexpr Tap<PnlSelectMissionLayer> kTaps[] = {{"onClose", &PnlSelectMissionLayer::onClose},
                                                           {"onStart", &PnlSelectMissionLayer::onStart},
                                                           {"onRaids", &PnlSelectMissionLayer::onRaids}};
    void onSelectMission(engine::Node* button);
    void onItemClick(engine::Node* icon);

    void selectMissionByMissionID(int stageId) { m_preselected = stageId; }
    void getMissionComplete();
    void onBeginFight();
    void onDeleteArrow(engine::Object* note);
    /// Opens the sweep panel of a stage over this panel, or turns the open one to that stage.
    PnlRaidsLayer* openSweep(int stageId);

    /// Replaces the won stages and rebuilds the map.
    void setMission(const std::vector<user_mission_t>& won);

private:
    void createMissions();
    void centreOn(engine::Node& button);
    void press(engine::Node& button);
    engine::Node* buttonOf(int stageId) const;

    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::Sprite> m_backdrop{this, "SprBg"};
    Part<engine::Sprite> m_bottom{this, "SprBottom"};
    Part<engine::Sprite> m_scrollBg{this, "SprScrollBg"};
    Part<engine::Button> m_close{this, "BtnClose"};
    Part<engine::Button> m_raids{this, "BtnRaids"};
    Part<engine::Button> m_start{this, "BtnStart"};

    engine::Retained<KvGroup> m_group;
    engine::Weak<KvScrollView> m_scroll;
    engine::Weak<KvContainLayer> m_container;
    std::vector<user_mission_t> m_won;
    float m_pageWidth = 0;
    int m_selected = 0;
    int m_preselected = -1;
    int m_proposedSweeps = 0;
    engine::Weak<ControlTips> m_hint;
    engine::Weak<engine::Node> m_arrow;
    /// The town the panel opened in: the walk on closing is that town's alone.
    engine::Weak<TownHub> m_town;
};

using PnlSelectMissionLayerLoader = PanelLoader<PnlSelectMissionLayer>;
