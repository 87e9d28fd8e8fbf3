/*
 * Drives the game one frame at a time. A request for another scene is only noted; drawScene
 * carries it out at its next run, then steps timers and actions, gathers the running scene's
 * shapes into the draw list and passes that to the renderer. Frame size, design size and policy
 * meet in one scale, which both point conversions use.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Actions/ActionManager.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/Transform.h"

namespace engine {

Director* Director::sharedDirector() {
    return &immortal<Director>();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // A null scene is refused before m_next is touched, so a switch already waiting still stands.
    if (!scene) {
        logAssertion("replaceScene: no scene");
        return;
    }
    // Of two switches before a frame, only the last is ever entered.
    m_next = scene;
    m_hasNext = true;
}

Scene* Director::getRunningScene() const {
    return m_running.get();
}

void Director::end() {
    m_ending = true;
}

void Director::pause() {
    m_paused = true;
}

void Director::resume() {
    m_paused = false;
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    m_animating = true;
}

void Director::setFrameSize(Size pixels) {
    m_frameSize = pixels;
    updateWinSize();
}

void Director::setDesignResolutionSize(Size design, ResolutionPolicy policy) {
    if (design.width <= 0 || design.height <= 0) {
        logAssertion("design size %gx%g", design.width, design.height);
        return;
    }
    m_design = design;
    m_policy = policy;
    updateWinSize();
}

void Director::updateWinSize() {
    // An empty frame leaves the last scale and visible size standing, and keeps zero out of the
    // divisions below.
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0) {
        return;
    }
    if (m_design.width <= 0) {
        m_scale = 1;
        m_winSize = m_frameSize;
        return;
    }
    // The free side comes from the frame's own proportion, not through the rounded scale, so that 1024x768 at a
    // width of 960 is 720 high exactly.
    if (m_policy == ResolutionPolicy::FixedHeight) {
        // A 1024x768 frame with a design height of 640 gives a scale of 1.2 and a visible width of
        // 1024 * 640 / 768, about 853.3.
        m_scale = m_frameSize.height / m_design.height;
        m_winSize = {m_frameSize.width * m_design.height / m_frameSize.height, m_design.height};
    } else {
        m_scale = m_frameSize.width / m_design.width;
        m_winSize = {m_design.width, m_frameSize.height * m_design.width / m_frameSize.width};
    }
}

Point Director::convertToGL(Point windowPixel) const {
    // The y axis turns over: at frame height 768 and scale 1.2, pixel row 0 becomes 640 and row
    // 768 becomes 0.
    return {windowPixel.x / m_scale, (m_frameSize.height - windowPixel.y) / m_scale};
}

Point Director::convertToWindow(Point designPoint) const {
    return {designPoint.x * m_scale, m_frameSize.height - designPoint.y * m_scale};
}

void Director::drawScene() {
    // Tested before m_animating, so that ending works while the animation is stopped.
    if (m_ending) {
        if (Retained<Scene> leaving = std::move(m_running); leaving && leaving->isRunning()) {
            leaving->onExit();
            leaving->cleanup();
        }
        m_next = nullptr;
        m_hasNext = false;
        // The last frame's list names textures that the leaving scene may just have freed.
        m_drawList.clear();
        drainAutoreleasePool();
        return;
    }
    if (!m_animating) {
        return;
    }
    // The step is the set interval, not measured time, so a late frame does not make timers jump.
    const auto dt = static_cast<float>(m_interval);
    if (m_frameHook) {
        m_frameHook(dt);
    }
    if (m_hasNext) {
        // Cleared before the callbacks: if onExit asks for yet another scene, the flag is set
        // again, the scene just taken is not entered, and the next frame takes the newer one.
        m_hasNext = false;
        // Held until the new scene has entered: the old one's destructors may look for the running scene.
        const Retained<Scene> leaving = std::move(m_running);
        m_running = std::move(m_next);
        if (leaving && leaving->isRunning()) {
            leaving->onExit();
            leaving->cleanup();
        }
        if (m_running && !m_hasNext) {
            const Retained<Scene> entering = m_running;
            entering->onEnter();
            entering->onEnterTransitionDidFinish();
        }
    }
    if (!m_paused) {
        Scheduler::sharedInstance()->update(dt);
        ActionManager::sharedManager()->update(dt);
    }
    m_drawList.clear();
    if (const Retained<Scene> scene = m_running) {
        scene->visit(m_drawList, Transform{}, false);
    }
    if (m_renderer && m_rendersFrames) {
        m_renderer->render(m_drawList);
    }
    ++m_frames;
    // Drained last, so that objects auto-released during this frame outlive its rendering.
    drainAutoreleasePool();
}

} // namespace engine
