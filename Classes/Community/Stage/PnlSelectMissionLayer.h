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

/// The stage panel of the current town: its stages on a scrolling map with the stars won, the selected stage's
/// drops, and the start and sweep buttons.
class PnlSelectMissionLayer : public Panel<PnlSelectMissionLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "SelectMissionResources/PnlSelectMissionLayer.ccbi";
    static constexpr int kPanelPriority = -20;
    static constexpr int32_t kScrollPlaceholderTag = 101;
    static constexpr int kDropSlots = 6;
    static constexpr int32_t kSelectionEffectTag = 4001;
    static constexpr int32_t kArrowZOrder = 4;

    PnlSelectMissionLayer();
    ~PnlSelectMissionLayer() override;
    void bind(engine::Bindings& scene) override;
    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    void onStart(engine::Node* sender);
    void onRaids(engine::Node* sender);
    void onSelectMission(engine::Node* button);
    void onItemClick(engine::Node* icon);

    void selectMissionByMissionID(int stageId) { m_preselected = stageId; }
    void getMissionComplete(engine::Object* note);
    void onBeginFight(engine::Object* note);
    void onDeleteArrow(engine::Object* note);

    /// Replaces the won stages and rebuilds the map.
    void setMission(const std::vector<user_mission_t>& won);

    int selectedStage() const { return m_selected; }
    int proposedSweeps() const { return m_proposedSweeps; }
    KvGroup* group() const { return m_group.get(); }
    engine::Node* arrow() const { return m_arrow; }
    ControlTips* sweepHint() const { return m_hint; }
    engine::Button* raidsButton() const { return m_raids.get(); }
    engine::Sprite* bottom() const { return m_bottom.get(); }
    engine::Node* container() const;

private:
    void createMissions();
    void centreOn(engine::Node& button);
    void press(engine::Node& button);
    engine::Node* buttonOf(int stageId) const;

    engine::Retained<engine::LabelTTF> m_name;
    engine::Retained<engine::Sprite> m_backdrop;
    engine::Retained<engine::Sprite> m_bottom;
    engine::Retained<engine::Sprite> m_scrollBg;
    engine::Retained<engine::Button> m_close;
    engine::Retained<engine::Button> m_raids;
    engine::Retained<engine::Button> m_start;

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
