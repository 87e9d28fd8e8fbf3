#pragma once

#include <vector>

namespace engine {
class Node;
}

struct item_unit_t;

/// What the scene flow and the network life cycle ask of the running battle layer. Stage and arena layers implement
/// it and register themselves with `GameManager::setBattleLayer` as they are built.
class BattleHub {
public:
    virtual ~BattleHub() = default;

    virtual void battleRestart() = 0;
    /// The layer of the map's units; may be null.
    virtual engine::Node* getMapLayer() = 0;
    virtual void onGetCardPrize(item_unit_t* card) = 0;
    virtual void onBattleWin(int type, unsigned value, std::vector<item_unit_t>* prizes,
                             std::vector<item_unit_t>* cards, std::vector<item_unit_t>* extra) = 0;
    virtual void onBattleLose(int type) = 0;
    virtual void onDivination() = 0;
    virtual void onTowerBattleWin(std::vector<item_unit_t>* prizes) = 0;
    virtual void onTowerBattleLose() = 0;
};
