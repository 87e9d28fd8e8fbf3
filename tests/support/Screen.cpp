/*
 * Finds visible nodes, plays frames and sends touches, so that tests can act on the running scene
 * as a player does. Searches start at the given node, or at the running scene when it is null.
 * Each touch phase goes through the dispatcher and is followed by one drawn frame, and taps, drags
 * and holds are built from those phases.
 */
#include "tests/support/Screen.h"

#include "Engine/Input/TextInput.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

#include <vector>

namespace screen {

engine::Node* runningScene() {
    return engine::Director::sharedDirector()->getRunningScene();
}

engine::Node* named(std::string_view member, engine::Node* under) {
    return engine::search::findVisible(under ? under : runningScene(), engine::search::By::Member, member);
}

engine::Node* showing(std::string_view text, engine::Node* under) {
    return engine::search::findVisible(under ? under : runningScene(), engine::search::By::Text, text);
}

engine::Node* picturing(std::string_view picture, engine::Node* under) {
    return engine::search::findVisible(under ? under : runningScene(), engine::search::By::Picture, picture);
}

std::vector<engine::Node*> every(engine::search::By by, std::string_view what, engine::Node* under) {
    std::vector<engine::Node*> found;
    engine::search::walkVisible(under ? under : runningScene(), [&](engine::Node* node, int) {
        // A search that starts at this node returns the node itself only if it matches, so a
        // parent is not counted for a match among its children.
        if (engine::search::findVisible(node, by, what) == node) {
            found.push_back(node);
        }
        return true;
    });
    return found;
}

void frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Director::sharedDirector()->drawScene();
    }
}

void seconds(double duration) {
    const double step = engine::Director::sharedDirector()->getAnimationInterval();
    // Half a step of tolerance rounds to the nearest whole number of frames and absorbs
    // floating-point drift. With a step of 0.1, a duration of 0.24 plays two frames and 0.26 plays
    // three.
    for (double played = 0; played + step / 2 < duration; played += step) {
        engine::Director::sharedDirector()->drawScene();
    }
}

void Finger::down(engine::Point at) {
    // Each press makes a new touch, and the later phases reuse it, so down must come before move,
    // up or cancel.
    m_touch = engine::make<engine::Touch>(m_id, at);
    send(Phase::Began);
}

void Finger::move(engine::Point to) {
    m_touch->moveTo(to);
    send(Phase::Moved);
}

void Finger::up() {
    send(Phase::Ended);
}

void Finger::cancel() {
    send(Phase::Cancelled);
}

void Finger::send(Phase phase) {
    engine::TouchDispatcher* dispatcher = engine::TouchDispatcher::sharedDispatcher();
    const std::vector<engine::Touch*> touches{m_touch.get()};
    switch (phase) {
    case Phase::Began:
        dispatcher->touchesBegan(touches);
        break;
    case Phase::Moved:
        dispatcher->touchesMoved(touches);
        break;
    case Phase::Ended:
        dispatcher->touchesEnded(touches);
        break;
    case Phase::Cancelled:
        dispatcher->touchesCancelled(touches);
        break;
    }
    frames(1);
}

void tap(engine::Point at) {
    Finger().tap(at);
}

void tap(const engine::Node* node) {
    // The centre is taken in world coordinates, so the node's place under its parents is included.
    tap(engine::search::worldBoxOf(*node).center());
}

bool tapNamed(std::string_view member, engine::Node* under) {
    const engine::Node* node = named(member, under);
    if (node) {
        tap(node);
    }
    return node != nullptr;
}

bool tapText(std::string_view text, engine::Node* under) {
    const engine::Node* node = showing(text, under);
    if (node) {
        tap(node);
    }
    return node != nullptr;
}

void drag(engine::Point from, engine::Point to, int steps) {
    Finger finger;
    finger.down(from);
    for (int i = 1; i <= steps; ++i) {
        // The last part is exactly 1, so the finger ends on the target. From 0 to 80 in 8 steps it
        // stops at 10, 20 and so on to 80. With no steps it is lifted where it went down.
        const float part = static_cast<float>(i) / static_cast<float>(steps);
        finger.move(from + (to - from) * part);
    }
    finger.up();
}

void hold(engine::Point at, double duration) {
    Finger finger;
    // Pressing draws a frame of its own, before the duration begins.
    finger.down(at);
    seconds(duration);
    finger.up();
}

bool type(std::string_view text) {
    engine::TextReceiver* box = engine::TextInput::sharedInstance()->receiver();
    if (!box) {
        return false;
    }
    // The whole text arrives as one insertion, not letter by letter.
    box->insertText(text);
    frames(1);
    return true;
}

} // namespace screen
