/*
 * Runs the game in an SDL window or offscreen. open() sets up SDL, the GL context and the renderer
 * and must succeed before frames are run, launch() starts the application, and run() repeats
 * step() until the director ends. Each step drains the SDL events, then lets the director advance
 * the scene and draws its list. Mouse presses and mapped keys both become touches kept in
 * m_touches, while text goes to the focused receiver. Minimising cancels the touches and halts
 * frames until the window is restored.
 */
#include "Desktop/Host.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <thread>

namespace desktop {

namespace {

constexpr int32_t kMouseFinger = 0;
// Mapped keys are fingers from here up, so they never meet the mouse's.
constexpr int32_t kFirstKeyFinger = 100;

engine::Director& director() {
    return *engine::Director::sharedDirector();
}

} // namespace

// Owns what SDL has handed out. It is created only after SDL_Init has succeeded, so its SDL_Quit
// always has an init to match, and a partly completed open() is cleaned up through the null
// checks.
struct Host::Sdl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Mirrors whether text input is switched on, so that drawFrame calls SDL only when that
    // changes.
    bool textInput = false;
    /// Where the window was last told the focused field is, in design points.
    engine::Rect textInputRect;

    ~Sdl() {
        // The order is the reverse of creation: context, window, then SDL itself.
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
};

bool Host::showsNothing() {
    // Without a display SDL falls back to a driver that draws into memory. That is wanted only when asked for, as
    // the driver and the tests ask for it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool blind = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // A driver named in SDL_VIDEODRIVER counts as wanted, even one that shows nothing; an empty
    // variable counts as not set.
    return blind && !(asked && *asked);
}

Host::Host(Display display, engine::Size windowSize) : m_display(display), m_windowSize(windowSize) {}

Host::~Host() {
    // The director outlives the host, so it must let go of the renderer before that is destroyed.
    engine::Director::sharedDirector()->setRenderer(nullptr);
    engine::Director::sharedDirector()->setRendersFrames(true);
    // Freed in the body because members are destroyed only afterwards, so the GL context in m_sdl
    // still exists while the renderer goes.
    m_renderer.reset();
}

// Each stage needs the one before it, and the first failure returns false. Whatever was made by
// then stays in the members until the host is destroyed.
bool Host::open() {
    if (m_display == Display::Offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // Sound is the audio engine's own affair; it opens the device itself and stays silent without one.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("No display to open a window on: %s", SDL_GetError());
        return false;
    }
    m_sdl = std::make_unique<Sdl>();
    // The driver's name is known only once SDL is initialised, so this check cannot come earlier.
    if (m_display == Display::Window && showsNothing()) {
        engine::log("No display to open a window on: the video driver \"%s\" shows nothing",
                    SDL_GetCurrentVideoDriver());
        return false;
    }
    // Ask for 2.0 itself: the default minor version of 1 fails under X11.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The GL attributes act on windows and contexts created later, so all of them are set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_sdl->window =
        SDL_CreateWindow("Corvane Trail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(m_windowSize.width), static_cast<int>(m_windowSize.height), flags);
    if (!m_sdl->window) {
        engine::log("Cannot open a window: %s", SDL_GetError());
        return false;
    }
    m_sdl->context = SDL_GL_CreateContext(m_sdl->window);
    if (!m_sdl->context) {
        engine::log("Cannot get an OpenGL ES 2 context: %s", SDL_GetError());
        return false;
    }
    // An interval of 1 makes a swap wait for the display's refresh; offscreen there is none to
    // wait for.
    SDL_GL_SetSwapInterval(m_display == Display::Window ? 1 : 0);
    m_renderer = std::make_unique<engine::Renderer>();
    if (!m_renderer->init()) {
        return false;
    }
    director().setRenderer(m_renderer.get());
    // The host draws each frame's list itself, at the window's viewport.
    director().setRendersFrames(false);
    // The window may not have the size that was asked for, and it may have more pixels than
    // coordinates, so the drawable itself is measured.
    resize(framePixels());
    // SDL can switch text input on by itself when video starts; stopping it matches textInput,
    // which begins as false.
    SDL_StopTextInput();
    return true;
}

bool Host::launch(engine::Application& application) {
    // Only the address is kept, so the application must stay alive as long as the host handles
    // events, which call it on minimise and restore.
    m_application = &application;
    return application.applicationDidFinishLaunching();
}

engine::Size Host::framePixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_sdl->window, &width, &height);
    return {width, height};
}

void Host::resize(engine::Size pixels) {
    director().setFrameSize(pixels);
}

// Pixels per window coordinate on each axis: a drawable 2880 wide in a window 1440 wide gives 2. A
// window without extent gives 1, which avoids a division by zero.
engine::Point Host::density() const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_sdl->window, &windowWidth, &windowHeight);
    const engine::Size pixels = framePixels();
    // On a dense display the drawable has more pixels than the window has coordinates.
    return {windowWidth > 0 ? pixels.width / static_cast<float>(windowWidth) : 1,
            windowHeight > 0 ? pixels.height / static_cast<float>(windowHeight) : 1};
}

engine::Point Host::toDesign(engine::Point windowPoint) const {
    const engine::Point pixelsPer = density();
    // Mouse positions come in window coordinates, while the director was given its frame size in
    // pixels, so they are scaled before the conversion.
    return director().convertToGL({windowPoint.x * pixelsPer.x, windowPoint.y * pixelsPer.y});
}

engine::Rect windowRectOf(engine::Rect design, float scale, float frameHeight, engine::Point density) {
    const float across = density.x > 0 ? density.x : 1;
    const float up = density.y > 0 ? density.y : 1;
    // Design heights count up from the bottom and window heights down from the top, so the field's
    // upper edge is subtracted from the frame height. With y 20, height 30, scale 2, frame height
    // 640 and density 2, top is 640 - 100 = 540 pixels, or 270 in the window.
    const float top = frameHeight - (design.origin.y + design.size.height) * scale;
    return {{design.origin.x * scale / across, top / up},
            {design.size.width * scale / across, design.size.height * scale / up}};
}

void Host::placeTextInput() {
    const engine::TextReceiver* receiver = engine::TextInput::sharedInstance()->receiver();
    const engine::Rect design = receiver ? receiver->inputRect() : engine::Rect{};
    // Runs in every frame with a focused field, so SDL is told only when the field's rectangle
    // differs from the last one sent.
    if (!receiver || design == m_sdl->textInputRect) {
        return;
    }
    m_sdl->textInputRect = design;
    const engine::Rect window =
        windowRectOf(design, director().getContentScale(), director().getFrameSize().height, density());
    SDL_Rect place{static_cast<int>(std::lround(window.origin.x)), static_cast<int>(std::lround(window.origin.y)),
                   static_cast<int>(std::lround(window.size.width)), static_cast<int>(std::lround(window.size.height))};
    SDL_SetTextInputRect(&place);
}

bool Host::isEnding() const {
    return director().isEnding();
}

void Host::run() {
    using namespace std::chrono;
    // Frames are timed by a steady clock, which changes to the system time do not move.
    auto next = steady_clock::now();
    while (!isEnding()) {
        step();
        // Counts on from the last due time, not from now, so small oversleeps do not add up. The
        // interval is read anew each time, so a change takes effect with the next frame.
        next += duration_cast<steady_clock::duration>(duration<double>(director().getAnimationInterval()));
        const auto now = steady_clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            // A slow frame is not made up for: the game runs by frames, not by the wall clock.
            next = now;
        }
    }
}

// Events come first so that this frame already reacts to them. They are handled in the background
// too, since the event that ends the background arrives here.
void Host::step(bool toScreen) {
    handleEvents();
    if (!m_background) {
        drawFrame(toScreen);
    }
}

void Host::drawFrame(bool toScreen) {
    engine::Director& running = director();
    // Advances the scene even when toScreen is false; only the drawing and the swap are left out
    // then.
    running.drawScene();
    if (toScreen) {
        redraw();
    }
    // Ask the window for text only while an edit box has the focus, so that keys stay keys otherwise.
    const bool wantsText = engine::TextInput::sharedInstance()->receiver() != nullptr;
    if (wantsText != m_sdl->textInput) {
        m_sdl->textInput = wantsText;
        // Cleared on every change of focus state, so that a field focused again in the same place
        // is reported again.
        m_sdl->textInputRect = {};
        wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (wantsText) {
        placeTextInput();
    }
}

void Host::redraw() {
    engine::Director& running = director();
    // Checked after the scene has run, because that may have ended or paused the director; the
    // window then keeps its last picture.
    if (!running.isAnimating() || running.isEnding()) {
        return;
    }
    m_renderer->setViewport(running.getWinSize(), running.getFrameSize());
    m_renderer->render(running.frameDrawList());
    SDL_GL_SwapWindow(m_sdl->window);
    if (m_display == Display::Offscreen) {
        m_renderer->finish();
    }
}

void Host::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // Only marks the director as ending. The step under way continues, and run() leaves
            // its loop at the next check.
            director().end();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The event carries window coordinates, so the size in pixels is measured instead.
                resize(framePixels());
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                enterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
                enterForeground();
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                m_mouseDown = true;
                touchDown(kMouseFinger, toDesign(engine::Point(event.button.x, event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement without the left button held is no touch and is dropped.
            if (m_mouseDown) {
                touchMove(kMouseFinger, toDesign(engine::Point(event.motion.x, event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Without a press on record the release is ignored, as after enterBackground has
            // cleared the flag.
            if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                touchUp(kMouseFinger, toDesign(engine::Point(event.button.x, event.button.y)));
            }
            break;
        case SDL_TEXTINPUT:
            typeText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            composeText(event.edit.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            engine::TextReceiver* receiver = engine::TextInput::sharedInstance()->receiver();
            // With a focused field, only these editing keys are handled here; characters arrive as
            // SDL_TEXTINPUT. Repeats are let through, so a held backspace goes on deleting.
            if (receiver && down) {
                if (event.key.keysym.sym == SDLK_BACKSPACE) {
                    receiver->deleteBackward();
                } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    receiver->returnPressed();
                }
            } else if (!receiver && !event.key.repeat) {
                // Repeats are filtered out because touchDown lifts a finger that is already down,
                // which would turn a held key into a series of taps.
                pressKey(SDL_GetKeyName(event.key.keysym.sym), down);
            }
            break;
        }
        default:
            break;
        }
    }
}

void Host::pressKey(const std::string& key, bool down) {
    if (!m_keyMap) {
        return;
    }
    const int index = m_keyMap->find(key);
    if (index < 0) {
        return;
    }
    const KeyMap::Finger& finger = m_keyMap->fingers()[static_cast<size_t>(index)];
    // The index in the map fixes the finger, so the key's release finds the touch that its press
    // began: index 3 is finger 103 both times.
    const int32_t id = kFirstKeyFinger + index;
    if (down) {
        touchDown(id, finger.down);
        // A sliding key jumps to its target at once and stays there until the key is released.
        if (finger.slideTo) {
            touchMove(id, *finger.slideTo);
        }
    } else {
        // Lifts the finger where it was left, at the slide's target if there is one.
        touchUp(id, finger.slideTo.value_or(finger.down));
    }
}

void Host::touchDown(int32_t finger, engine::Point point) {
    // A finger that is already down (a lost up event) is lifted first.
    if (std::any_of(m_touches.begin(), m_touches.end(), [&](const auto& touch) { return touch->getID() == finger; })) {
        touchUp(finger, point);
    }
    engine::Touch* touch = engine::make<engine::Touch>(finger, point);
    // Kept in the list from press to release, so later moves and the release report the same touch
    // object.
    m_touches.emplace_back(touch);
    engine::TouchDispatcher::sharedDispatcher()->touchesBegan({touch});
}

// A finger that is not down is ignored and nothing is dispatched.
void Host::touchMove(int32_t finger, engine::Point point) {
    for (const auto& touch : m_touches) {
        if (touch->getID() == finger) {
            touch->moveTo(point);
            engine::TouchDispatcher::sharedDispatcher()->touchesMoved({touch.get()});
        }
    }
}

void Host::touchUp(int32_t finger, engine::Point point) {
    const auto found =
        std::find_if(m_touches.begin(), m_touches.end(), [&](const auto& touch) { return touch->getID() == finger; });
    if (found == m_touches.end()) {
        return;
    }
    // This holds the touch beyond the erase, which drops the list's own hold on it. The erase
    // comes before the dispatch, so listeners run with the finger already gone from the list.
    const engine::Retained<engine::Touch> touch = *found;
    m_touches.erase(found);
    touch->moveTo(point);
    engine::TouchDispatcher::sharedDispatcher()->touchesEnded({touch.get()});
}

void Host::typeText(const std::string& text) {
    if (engine::TextReceiver* receiver = engine::TextInput::sharedInstance()->receiver()) {
        receiver->insertText(text);
    }
}

void Host::composeText(const std::string& text) {
    if (engine::TextReceiver* receiver = engine::TextInput::sharedInstance()->receiver()) {
        receiver->setComposition(text);
    }
}

// The flag makes a second call harmless. Touches are cancelled before the application is told, and
// from a copy of the list, so a listener that changes m_touches cannot upset the loop.
void Host::enterBackground() {
    if (m_background) {
        return;
    }
    m_background = true;
    // Fingers that were down are lost with the window.
    for (const auto& touch : std::vector(m_touches)) {
        engine::TouchDispatcher::sharedDispatcher()->touchesCancelled({touch.get()});
    }
    m_touches.clear();
    // The rest of an interrupted drag is then ignored until the next press.
    m_mouseDown = false;
    if (m_application) {
        m_application->applicationDidEnterBackground();
    }
}

void Host::enterForeground() {
    // SDL also reports a restore when a maximised window returns to its normal size; the
    // application must not be told of a return then.
    if (!m_background) {
        return;
    }
    m_background = false;
    if (m_application) {
        m_application->applicationWillEnterForeground();
    }
}

// Width and height are set to the drawable's size in pixels, not window coordinates, and describe
// the returned bytes.
std::vector<uint8_t> Host::readFrame(int& width, int& height) const {
    const engine::Size pixels = framePixels();
    width = static_cast<int>(pixels.width);
    height = static_cast<int>(pixels.height);
    return m_renderer->readPixels(0, 0, width, height);
}

bool Host::saveFrame(const std::string& path) const {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels = readFrame(width, height);
    // The surface uses the vector's memory without copying it. So pixels must outlive the surface,
    // and the alpha values changed below still reach the file. A row is width * 4 bytes, four for
    // each pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    // The window is opaque; a picture of it should be too.
    for (size_t i = 3; i < pixels.size(); i += 4) {
        // Alpha is the last of the four bytes, at offsets 3, 7, 11 and so on.
        pixels[i] = 255;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    // Releases the surface only; the pixel memory still belongs to the vector.
    SDL_FreeSurface(surface);
    if (!saved) {
        engine::log("Cannot write the picture %s: %s", path.c_str(), SDL_GetError());
    }
    return saved;
}

} // namespace desktop
