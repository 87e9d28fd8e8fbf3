#pragma once

#include "Engine/Core/Retained.h"
#include "Engine/Scene/Application.h"

namespace engine {
class Object;
}

/// The game as the phone and the window start it: the launch that sets up the screen, the store and the first
/// scene, and the moves to the background and back.
class GameApplication : public engine::Application {
public:
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;
    /// Windows wider than this keep the design height; others keep the design width.
    static constexpr float kWideAspect = 1.5f;
    static constexpr double kFrameInterval = 1.0 / 60;
    static constexpr const char* kAnalyticsChannel = "Ucgame";

    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// The first start-up call of the store's account service.
    static void ucSDKInit();
    /// Once a frame: the answers of the HTTP client and the frames and reports of the network thread.
    static void installFrameServices();
    /// Sets the design size and its policy from the window's shape.
    static void applyDesignResolution();

private:
    engine::Retained<engine::Object> m_analyticsDelegate;
};
