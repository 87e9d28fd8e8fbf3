/*
 * Small float value types for points, sizes and rectangles, with the arithmetic and edge tests
 * that layout and touch handling need. A Rect stores one corner and an extent, and works out its
 * other edges on each call. The anchors at the end are Points too, but hold fractions of a size
 * instead of lengths.
 */
#pragma once

#include <cmath>

// Lengths are design points, with y growing upward.
namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any numbers, so that `{width / 2, row * 40}` needs no casts.
    constexpr Point(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor must not be zero, as nothing here checks it.
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares exactly, with no tolerance. That suits values passed on unchanged, but two sums
    // that should be equal may differ by rounding.
    constexpr bool operator==(const Point&) const = default;

    // The point (3, 4) has length 5.
    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto across, auto up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

// As y grows upward, the origin is the bottom left corner. The tests below expect width and height
// not to be negative: with a negative width maxX lies below minX and contains is false for every
// point.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr Point center() const { return {midX(), midY()}; }

    /// The edges count as inside.
    constexpr bool contains(Point point) const {
        // A rectangle from 0 to 10 contains a point at 10, and so does its neighbour from 10 to
        // 20, so a hit test over adjoining rectangles can match two. An empty rectangle still
        // contains its own origin.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    /// Rectangles that only touch do intersect.
    constexpr bool intersects(const Rect& other) const {
        // On each axis, each rectangle must start no later than the other ends. Spans 0 to 10 and
        // 10 to 20 pass, 0 to 10 and 11 to 20 do not.
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// On a node of 100 by 40, kAnchorTop stands for the point (50, 40).
inline constexpr Point kAnchorCenter{0.5f, 0.5f};
inline constexpr Point kAnchorLeft{0, 0.5f};
inline constexpr Point kAnchorRight{1, 0.5f};
inline constexpr Point kAnchorBottom{0.5f, 0};
inline constexpr Point kAnchorTop{0.5f, 1};
inline constexpr Point kAnchorBottomLeft{0, 0};
inline constexpr Point kAnchorTopLeft{0, 1};

} // namespace engine
