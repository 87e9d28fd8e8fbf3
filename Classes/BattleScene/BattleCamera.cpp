/*
 * Turns one frame's hero and map positions into the map's next position. The horizontal part
 * depends only on the arguments, while the vertical part carries a target, a height and a step
 * from call to call, so it expects one call per frame. The parallax helper keeps no state.
 */
#include "BattleScene/BattleCamera.h"

#include <cmath>

namespace {

// The camera rises two thirds of the way to the hero's feet, over a second of frames.
constexpr float kHeightShare = 2.0f / 3.0f;
constexpr float kEaseFrames = 60;
constexpr float kCloseEnough = 1;

} // namespace

BattleCamera::Result BattleCamera::follow(const Frame& frame, bool& autoScroll) {
    const float width = frame.screenWidth;
    const float k = frame.scale;
    const engine::Point screen = frame.hero * k + frame.map;
    Result result{frame.map, frame.hero.x};
    float& mapX = result.map.x;

    if (autoScroll) {
        mapX = frame.map.x - frame.moveSpeed;
        if (screen.x <= width / 2) {
            autoScroll = false;
        }
        result.heroX = std::fmin(result.heroX, frame.rightBorder);
        mapX = std::fmax(mapX, width - frame.rightBorder);
    } else if (screen.x <= kRunningLeftClip) {
        const float target = frame.hero.x - kRunningLeftClip / k;
        if (frame.leftBorder >= target) {
            mapX = -frame.leftBorder;
            if (screen.x <= kHardClip) {
                result.heroX = kHardClip - frame.map.x;
            }
        } else {
            mapX = -target;
        }
    } else if (screen.x > width / 2) {
        // At scale 1 and width 960, a hero at 1000 puts the map at -520 and stands at 480, unless
        // the right border is 1480 or less.
        if (frame.rightBorder <= frame.hero.x + (width - width / 2) / k) {
            mapX = -(frame.rightBorder - width / k);
            if (screen.x > width - kHardClip) {
                result.heroX = frame.rightBorder - kHardClip / k;
            }
        } else {
            mapX = (width / 2) / k - frame.hero.x;
        }
    }

    if (!frame.shaking) {
        const float wanted = kHeightShare * frame.footHeight;
        // The target changes only while the hero stands, so a jump does not move it. Feet at 90
        // give 60, a step of 1 from height 0.
        if (std::fabs(m_targetY - wanted) > kCloseEnough && frame.standing) {
            m_targetY = wanted;
            m_step = (m_targetY - m_cameraY) / kEaseFrames;
        }
        m_cameraY += m_step;
        if (std::fabs(m_targetY - m_cameraY) < kCloseEnough) {
            m_step = 0;
        }
        result.map.y = frame.map.y - m_step;
    }
    return result;
}

float BattleCamera::parallaxX(float mapX, float mapWidth, float layerWidth, float screenWidth) {
    // A map no wider than the screen never scrolls, so neither do its layers.
    const float travel = mapWidth - screenWidth;
    // Map 2960, layer 1360, screen 960 and mapX -1000 give share 0.5 and x 1000 - 200 = 800.
    const float share = travel > 0 ? -mapX / travel : 0;
    return -mapX - share * (layerWidth - screenWidth);
}
