#pragma once

#include "Desktop/KeyMap.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"
#include "Engine/Input/Touch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
class Renderer;
} // namespace engine

namespace desktop {

/// Where a rectangle of design points lies in window coordinates (y down): the director draws `scale` pixels a point
/// on a frame `frameHeight` pixels high, and the window has `density` drawable pixels to each of its coordinates.
engine::Rect windowRectOf(engine::Rect design, float scale, float frameHeight, engine::Point density);

/// The phone as the desktop plays it: a window with a GL ES 2 surface, the mouse and mapped keys as fingers, typed and
/// input-method text for the focused edit box, minimising as the background, and closing as the end of the run.
///
/// The driver uses the same host without a display and steps its frames itself.
class Host {
public:
    enum class Display { Window, Offscreen };

    Host(Display display, engine::Size windowSize);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Opens the window and its context; false, with one line saying why, when there is none to be had.
    bool open();
    void setKeyMap(KeyMap map) { m_keyMap = std::move(map); }

    /// Launches the application; false when it refused to start.
    bool launch(engine::Application& application);
    /// Runs frames at the director's interval until the game ends or the window is closed.
    void run();
    /// Handles waiting events, then runs one frame: timers, actions and drawing. Without `toScreen` the frame's draw
    /// list is made but not handed to GL, for long runs that look at the screen only now and then.
    void step(bool toScreen = true);
    /// One frame of the director and its drawing, without looking at events.
    void drawFrame(bool toScreen = true);
    /// Hands the last frame's draw list to GL again, without running a frame: after frames that were not drawn, the
    /// screen then shows the game as it stands.
    void redraw();
    bool isEnding() const;

    // What a player does, as the window would report it; points are design points.
    void touchDown(int32_t finger, engine::Point point);
    void touchMove(int32_t finger, engine::Point point);
    void touchUp(int32_t finger, engine::Point point);
    void typeText(const std::string& text);
    /// The input method's text in composition, as the window reports it while the player picks characters.
    void composeText(const std::string& text);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_background; }

    /// The last drawn frame as RGBA rows, top row first, and its size in pixels.
    std::vector<uint8_t> readFrame(int& width, int& height) const;
    /// Writes the last frame as a PNG; false when that fails.
    bool saveFrame(const std::string& path) const;

    /// A new size in pixels, as when the player drags the window's edge.
    void resize(engine::Size pixels);
    engine::Size framePixels() const;
    /// From window coordinates (y down) to design points.
    engine::Point toDesign(engine::Point windowPoint) const;

private:
    /// Whether SDL, finding no display, fell back by itself to a video driver that shows nothing.
    static bool showsNothing();
    struct Sdl;

    void handleEvents();
    /// Tells the window where the focused text field is, whenever that changes, so that the input method's candidate
    /// list opens beside it.
    void placeTextInput();
    void pressKey(const std::string& key, bool down);
    /// Drawable pixels to each window coordinate, across and up.
    engine::Point density() const;

    Display m_display;
    engine::Size m_windowSize;
    std::unique_ptr<Sdl> m_sdl;
    std::unique_ptr<engine::Renderer> m_renderer;
    engine::Application* m_application = nullptr;
    std::optional<KeyMap> m_keyMap;
    std::vector<engine::Retained<engine::Touch>> m_touches;
    bool m_background = false;
    bool m_mouseDown = false;
};

} // namespace desktop
