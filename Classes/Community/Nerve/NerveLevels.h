#pragma once

#include <algorithm>

/// The meridians' arithmetic: the hero's nerve level n (0 to 640) counts the opened points; eight meridians of eight
/// points make a layer, ten layers the whole. Page p of the strip shows meridian p of the layer it has reached.
namespace nerve_levels {

inline constexpr int kPages = 8;
inline constexpr int kPoints = 8;
inline constexpr int kPerLayer = kPages * kPoints;
inline constexpr int kLayers = 10;
inline constexpr int kTop = kPerLayer * kLayers;

/// Every point of every layer is open.
constexpr bool maxed(int n) {
    return n >= kTop;
}
/// The page of the meridian the hero works on.
constexpr int pageOf(int n) {
    return (std::min(n, kTop - 1) / kPoints) % kPages;
}
/// The layer page p shows: a page not reached yet in the first layer shows layer 1; at the top, the last layer.
constexpr int layerOf(int page, int n) {
    if (maxed(n)) {
        return kLayers;
    }
    const int reached = n - kPoints * page;
    return (reached < 0 ? 0 : reached / kPerLayer) + 1;
}
/// The table row of slot s of page p.
constexpr int rowOf(int page, int slot, int n) {
    return kPerLayer * (layerOf(page, n) - 1) + kPoints * page + slot + 1;
}
/// How many points of page p carry a ball.
constexpr int litCount(int page, int n) {
    if (maxed(n)) {
        return kPoints;
    }
    const int current = (n % kPerLayer) / kPoints;
    if (page < current) {
        return kPoints;
    }
    if (page == current) {
        return n % kPoints;
    }
    return n < kPoints * (page + 1) ? 0 : kPoints;
}

} // namespace nerve_levels
