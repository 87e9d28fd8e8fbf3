#pragma once

#include "Engine/Core/Geometry.h"

/// How the battle map scrolls under the hero: horizontally inside the stage's borders, vertically easing towards
/// the height of what the hero stands on. Free of drawing; the map feeds it one frame at a time.
class BattleCamera {
public:
    /// What the camera sees of one frame.
    struct Frame {
        /// The hero's world position and the map's position.
        engine::Point hero;
        engine::Point map;
        float leftBorder = 0;
        float rightBorder = 0;
        float screenWidth = 960;
        float scale = 1;
        float moveSpeed = 0;
        /// The hero's feet above the ground line.
        float footHeight = 0;
        bool standing = false;
        /// While the map shakes it keeps its height.
        bool shaking = false;
    };
    struct Result {
        engine::Point map;
        /// The hero's x, held at the screen's edges.
        float heroX = 0;
    };

    /// Screen positions between which the hero runs without scrolling, and beyond which he cannot go.
    static constexpr float kRunningLeftClip = 160;
    static constexpr float kHardClip = 80;

    /// The map's next position; `autoScroll` ends when the hero reaches the middle of the screen.
    Result follow(const Frame& frame, bool& autoScroll);

    float targetY() const { return m_targetY; }
    float cameraY() const { return m_cameraY; }
    float step() const { return m_step; }

    /// Where a background layer of `width` stands for the map at x `mapX`: it scrolls from its left end to its right
    /// end while the map does; a map no wider than the screen does not scroll it.
    static float parallaxX(float mapX, float mapWidth, float layerWidth, float screenWidth);

private:
    float m_targetY = 0;
    float m_cameraY = 0;
    float m_step = 0;
};
