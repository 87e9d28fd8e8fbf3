#pragma once

#include "Engine/Core/Object.h"
#include "Network/Protocol/Records.h"

#include <utility>
#include <vector>

/// What a divination reply tells the divination panel: the multiplier drawn and the battle's drops as multiplied.
class DivinationOutcome : public engine::Object {
public:
    DivinationOutcome(float drawn, std::vector<item_unit_t> drops) : multiplier(drawn), items(std::move(drops)) {}

    float multiplier = 0;
    std::vector<item_unit_t> items;
};
