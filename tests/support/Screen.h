#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/NodeSearch.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Node;
class Touch;
} // namespace engine

/// What a player sees and does, for every area's tests: nodes are found on the running scene as the journey driver
/// finds them (member name, class, text, picture), and touched through the real dispatcher, with a frame after each
/// step so that what it changed takes effect. A panel needs no getters for its tests.
namespace screen {

/// The first visible node with the scene-file member name; null when none is visible. `under` defaults to the
/// running scene.
engine::Node* named(std::string_view member, engine::Node* under = nullptr);
/// The first visible node that shows the text.
engine::Node* showing(std::string_view text, engine::Node* under = nullptr);
/// The first visible sprite that shows the picture, as the game names it ("Map/headicon_1.png"); only where
/// textures are loaded, as on a drawn screen.
engine::Node* picturing(std::string_view picture, engine::Node* under = nullptr);
/// Whether a visible node shows the text.
inline bool shows(std::string_view text, engine::Node* under = nullptr) {
    return showing(text, under) != nullptr;
}
/// The first visible node of a class, or derived from it.
template <class T>
T* first(engine::Node* under = nullptr);
/// The first visible member of that name, cast; null when it is missing or of another kind.
template <class T>
T* named(std::string_view member, engine::Node* under = nullptr) {
    return dynamic_cast<T*>(named(member, under));
}

/// Taps the middle of the node's rectangle, where the player sees it.
void tap(engine::Point at);
void tap(const engine::Node* node);
/// Taps the visible member of that name; false, and nothing tapped, when there is none.
bool tapNamed(std::string_view member, engine::Node* under = nullptr);
/// Taps the visible node that shows the text; false when there is none.
bool tapText(std::string_view text, engine::Node* under = nullptr);
/// A finger down at one point, moved in even steps to another, and lifted.
void drag(engine::Point from, engine::Point to, int steps = 8);
/// A finger held down at one point for that long on the game's clock, then lifted.
void hold(engine::Point at, double seconds);
/// Text typed into the edit box that has the focus, as a keyboard or an input method commits it; false when no box
/// has the focus.
bool type(std::string_view text);

/// Plays frames, or frames for that long on the game's clock.
void frames(int count);
void seconds(double duration);

/// One finger of several, for touches that overlap in time.
class Finger {
public:
    explicit Finger(int32_t id = 1) : m_id(id) {}

    void down(engine::Point at);
    void move(engine::Point to);
    void up();
    void cancel();
    void tap(engine::Point at) {
        down(at);
        up();
    }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void send(Phase phase);

    int32_t m_id;
    engine::Retained<engine::Touch> m_touch;
};

/// The running scene, where the searches start by default.
engine::Node* runningScene();

template <class T>
T* first(engine::Node* under) {
    T* found = nullptr;
    engine::search::walkVisible(under ? under : runningScene(), [&found](engine::Node* node, int) {
        if (!found) {
            found = dynamic_cast<T*>(node);
        }
        return !found;
    });
    return found;
}

} // namespace screen
