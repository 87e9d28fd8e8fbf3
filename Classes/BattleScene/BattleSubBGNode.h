#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/SceneFiles/Bindings.h"
#include "Engine/SceneFiles/NodeLoader.h"

#include <vector>

struct MissionBG_t;

/// A battle backdrop loaded from a scene file: far, main and near layers by tag. Its particles move with their
/// layer.
class BattleSubBGNode : public engine::Node, public engine::SceneOwner {
public:
    static BattleSubBGNode* create() { return engine::create<BattleSubBGNode>(); }
    bool init() { return true; }

    /// Sets every particle system among the grandchildren to move with its layer.
    void onSceneLoaded() override;
    /// One sprite per picture row, at its position, anchored at its corner.
    void initNearScene(const std::vector<MissionBG_t>& pictures, float value);

private:
    float m_value = 0;
};

/// Makes the battle backdrops that scene files name.
class BattleSubBGNodeLoader : public engine::NodeLoaderOf<BattleSubBGNode> {
public:
    static BattleSubBGNodeLoader* loader() { return engine::make<BattleSubBGNodeLoader>(); }
};
