#pragma once

namespace engine {

/// The game as the window sees it: told when it is launched, and when it leaves and comes back to the foreground.
class Application {
public:
    virtual ~Application() = default;

    /// The GL surface exists and the director has a renderer; false ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
