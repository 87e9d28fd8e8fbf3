#pragma once

#include "Engine/Core/Color.h"

#include <array>
#include <cstdint>

/// The colour of a name by the quality of its item, skill or partner: black, white, green, blue, purple, orange.
inline constexpr std::array<engine::Color, 6> kQualityColors{
    {{0, 0, 0}, {255, 255, 255}, {62, 181, 62}, {42, 125, 238}, {141, 42, 223}, {250, 126, 10}}};

constexpr engine::Color qualityColor(uint32_t quality) {
    return kQualityColors[quality < kQualityColors.size() ? quality : 0];
}
