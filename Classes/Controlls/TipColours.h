#pragma once

#include "Config/GameData.h"
#include "QualityColors.h"

/// The colour of an item's name in a reward tip: its quality's, with an unknown or too high quality in black's.
inline engine::Color rewardColour(int itemId) {
    const item* known = GameData::getItem(static_cast<uint32_t>(itemId));
    const int quality = known != nullptr ? known->quarty : 0;
    return qualityColor(quality >= 0 ? static_cast<uint32_t>(quality) : 0);
}
