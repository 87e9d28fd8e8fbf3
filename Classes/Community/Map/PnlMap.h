#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

#include <array>

/// The world map of the five towns: a head marks the hero's town, and a reached town is travelled to by tapping it.
class PnlMap : public Panel<PnlMap, TouchLayer> {
public:
    static constexpr const char* kFile = "Map/Map.ccbi";
    static constexpr int kButtonPriority = -49;
    static constexpr int kTowns = 5;
    /// The marker stands this far above its town.
    static constexpr float kMarkerRise = 75;
    /// The marker's speed in points a second.
    static constexpr float kMarkerSpeed = 150;

    void bind(engine::Bindings& scene) override;
    TouchLayer* loadLayer() override;

    void onReturn(engine::Node* sender);
    void onIconClick(engine::Node* button);
    /// Travels to the town: the marker walks there, then the server hears of it and the town scene is built anew.
    void move(int town, bool fromPathFinding, int unused);
    void setAllButtonsState(bool enabled);

    engine::Sprite* marker() const { return m_marker; }
    engine::Button* townButton(int town) const;

private:
    void moveOver(engine::Node* sender);
    /// Where the marker stands over a town; false when the map has no such town.
    bool markerPlace(int town, engine::Point& place) const;

    std::array<engine::Retained<engine::Button>, kTowns> m_towns;
    engine::Retained<engine::Button> m_return;
    engine::Weak<engine::Sprite> m_marker;
    int m_target = 0;
    bool m_fromPathFinding = false;
};

using PnlMapLoader = PanelLoader<PnlMap>;
