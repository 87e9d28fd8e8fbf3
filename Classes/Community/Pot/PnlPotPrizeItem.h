#pragma once

#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <string>
#include <vector>

struct RandItemUint_t;

/// The name of a jar level: "二级罐子" and so on; empty outside 1 to 10.
std::string jarLevelName(int level);

/// One row of the prize table: the jar of its level, its name, and each prize with its count and name.
class PnlPotPrizeItem : public Panel<PnlPotPrizeItem, TouchLayer> {
public:
    static constexpr const char* kFile = "Pot/PotPrizeItem.ccbi";
    static constexpr float kFirstPrizeX = 165;
    static constexpr float kPrizeStep = 128;
    static constexpr float kPrizeY = 90;

    TouchLayer* loadLayer() override { return this; }
    /// Fills the row of level index `index` (0 for level 1) with the prizes; their icons take touches at `priority`.
    void setItem(int index, const std::vector<RandItemUint_t>& prizes, int priority);
    void onItemClick(engine::Node* sprite);

private:
    Part<engine::Sprite> m_circle{this, "Circle"};
    Part<engine::LabelTTF> m_name{this, "LblName"};
};

using PnlPotPrizeItemLoader = PanelLoader<PnlPotPrizeItem>;
