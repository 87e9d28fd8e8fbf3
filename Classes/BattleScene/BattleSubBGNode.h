#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/Node.h"

#include <vector>

struct MissionBG_t;

/// A battle or town backdrop read from a scene file: far, main and near layers by tag. Its particles move with
/// their layer.
class BattleSubBGNode : public Panel<BattleSubBGNode, engine::Node> {
public:
    bool init() { return true; }

    /// Sets every particle system among the grandchildren to move with its layer.
    void onSceneLoaded() override;
    /// One sprite per picture row, at its position, anchored at its corner.
    void initNearScene(const std::vector<MissionBG_t>& pictures, float value);

private:
    float m_value = 0;
};
