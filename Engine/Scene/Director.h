#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"
#include "Engine/Render/DrawList.h"

#include <functional>

namespace engine {

class Scene;
class Renderer;

/// How the design size fills a window of another shape.
enum class ResolutionPolicy {
    /// The whole design height shows; the width follows the window.
    FixedHeight,
    /// The whole design width shows; the height follows the window.
    FixedWidth,
};

/// Runs the scenes, one frame at a time: timers, actions, the frame's drawing, and the swap of scenes.
///
/// Scene switches take effect at the start of the next frame; of two switches in one frame only the last is entered.
/// Until a design size is set, sizes are in window pixels; then in design points.
class Director {
public:
    static Director* sharedDirector();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    /// Ends the run: the window closes after this frame.
    void end();
    bool isEnding() const { return m_ending; }

    /// Pausing stops timers and actions; touches and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    /// Stopping the animation stops whole frames: nothing is updated or drawn.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    /// Seconds a frame; may change in play (slow motion is 0.1).
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }

    /// The window's size in pixels, told by the window.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy);
    /// The visible size in design points (or pixels, before a design size is set).
    Size getWinSize() const { return m_winSize; }
    Size getVisibleSize() const { return m_winSize; }
    Point getVisibleOrigin() const { return {}; }
    /// Window pixels per design point.
    float getContentScale() const { return m_scale; }
    /// From window pixels, y down, to design points, y up.
    Point convertToGL(Point windowPixel) const;
    Point convertToWindow(Point designPoint) const;

    /// One frame: swaps a pending scene, runs timers and actions on `dt` (the animation interval) unless paused,
    /// drains the auto-release pool, and fills the draw list. The hook runs first, for per-frame services.
    void drawScene();
    void setFrameHook(std::function<void(float dt)> hook) { m_frameHook = std::move(hook); }
    const DrawList& frameDrawList() const { return m_drawList; }
    /// Null on a display-less run; the scene graph still updates.
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }
    /// Whether `drawScene` hands its draw list to the renderer; a host that draws the list itself turns this off, so
    /// that a frame is not drawn twice.
    void setRendersFrames(bool renders) { m_rendersFrames = renders; }
    uint64_t getTotalFrames() const { return m_frames; }

private:
    void updateWinSize();

    Retained<Scene> m_running;
    Retained<Scene> m_next;
    bool m_hasNext = false;
    Renderer* m_renderer = nullptr;
    bool m_rendersFrames = true;
    std::function<void(float)> m_frameHook;
    DrawList m_drawList;
    Size m_frameSize{960, 640};
    Size m_design;
    Size m_winSize{960, 640};
    ResolutionPolicy m_policy = ResolutionPolicy::FixedHeight;
    float m_scale = 1;
    double m_interval = 1.0 / 60;
    uint64_t m_frames = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ending = false;
};

} // namespace engine
