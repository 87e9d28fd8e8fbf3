#pragma once

#include "Engine/Core/FileUtils.h"
#include "Engine/Input/Touch.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Global.h"
#include "tests/support/Folders.h"
#include "tests/support/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// Whether the node or one below it shows the text.
inline bool showsText(const engine::Node* node, std::string_view text) {
    if (node->getDisplayedText() == text) {
        return true;
    }
    return std::ranges::any_of(node->getChildren(), [text](const auto& child) { return showsText(child.get(), text); });
}

/// A running scene over the game's built art, with a frame played so that what is added is on stage.
class OnStage : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        Global::initGlobalParams(960, 640);
        scene = engine::Scene::create();
        engine::Director::sharedDirector()->runWithScene(scene);
        frames(1);
    }
    void TearDown() override { engine::TouchDispatcher::sharedDispatcher()->removeAllDelegates(); }

    /// Adds a node to the scene at a place and plays a frame.
    template <class T>
    T* place(T* node, engine::Point at) {
        node->setPosition(at);
        scene->addChild(node);
        frames(1);
        return node;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Director::sharedDirector()->drawScene();
        }
    }
    /// Plays frames until that much time has passed on the game's clock.
    static void seconds(double duration) {
        const double step = engine::Director::sharedDirector()->getAnimationInterval();
        for (double played = 0; played + step / 2 < duration; played += step) {
            engine::Director::sharedDirector()->drawScene();
        }
    }

    engine::Retained<engine::Scene> scene;
    screen::Finger finger;
};

/// An owner that notes each call it gets, by which handler and from whom.
class Owner : public engine::Object {
public:
    void onBegin(engine::Node* sender) { calls.push_back({"begin", sender}); }
    void onEnd(engine::Node* sender) { calls.push_back({"end", sender}); }
    size_t count(const std::string& kind) const {
        return static_cast<size_t>(std::ranges::count(calls, kind, &Call::kind));
    }

    struct Call {
        std::string kind;
        engine::Node* sender = nullptr;
    };
    std::vector<Call> calls;
};
