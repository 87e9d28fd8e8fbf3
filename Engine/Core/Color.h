/*
 * Plain 8-bit colour values, Color without alpha and Rgba with it; both default to white, Rgba
 * fully opaque, and withAlpha makes the second from the first, leaving the channels unscaled.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

struct Rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba withAlpha(Color color, uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};

} // namespace engine
