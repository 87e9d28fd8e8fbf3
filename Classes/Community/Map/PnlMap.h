#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

/// The world map of the five towns: a head marks the hero's town, and a reached town is travelled to by tapping it.
class PnlMap : public Panel<PnlMap, TouchLayer> {
public:
    static constexpr const char* kFile = "Map/Map.ccbi";
    static constexpr int kTowns = 5;
    /// The marker stands this far above its town.
    static constexpr float kMarkerRise = 75;
    /// The marker's speed in points a second.
    static constexpr float kMarkerSpeed = 150;
    /// The name of the hero's head over the map, as the driver's tree shows it.
    static constexpr const char* kMarkerName = "HeroMarker";

    PnlMap();

    /// Travels to the town: the marker walks there, then the server hears of it and the town scene is built anew.
    void move(int town, bool fromPathFinding, int unused);
    void setAllButtonsState(bool enabled);

    void onReturn(engine::Node* sender);
    void onIconClick(engine::Node* button);
    static constexpr Tap<PnlMap> kTaps[] = {{"onReturn", &PnlMap::onReturn}, {"onIconClick", &PnlMap::onIconClick}};

private:
    TouchLayer* loadLayer() override;
    void moveOver(engine::Node* sender);
    void giveButtonsBack() { setAllButtonsState(true); }
    /// Where the marker stands over a town; false when the map has no such town.
    bool markerPlace(int town, engine::Point& place) const;

    PartList<engine::Button, kTowns> m_towns{this,
                                             {"BtnTaoHua", "BtnDaLi", "BtnXiangYang", "BtnYangJing", "BtnLouLan"}};
    Part<engine::Button> m_return{this, "BtnReturn"};
    engine::Weak<engine::Sprite> m_marker; // made in code, over the hero's town
    int m_target = 0;
    bool m_fromPathFinding = false;
};

using PnlMapLoader = PanelLoader<PnlMap>;
