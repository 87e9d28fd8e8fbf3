// Opens a real window on the design size of the game and prints where each touch lands, in design points, so that a
// test can click on the window from outside and compare.

#include "Desktop/Host.h"
#include "Desktop/Options.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"

#include <cstdio>

namespace {

// Claims each touch by returning true from ccTouchBegan, and prints the point rounded to whole
// numbers.
class TouchReporter : public engine::Layer {
public:
    bool init() {
        if (!Layer::init()) {
            return false;
        }
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }

    bool ccTouchBegan(engine::Touch* touch) override {
        std::printf("touch %.0f %.0f\n", touch->getLocation().x, touch->getLocation().y);
        // Output into a pipe is held back in a buffer; without the flush the test outside would
        // wait for a line already printed.
        std::fflush(stdout);
        return true;
    }
};

class Probe : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::sharedDirector();
        const engine::Size frame = director->getFrameSize();
        // The bound is the design's own ratio, 960 / 640 = 1.5. A 1136x640 frame (1.775) takes
        // FixedHeight, a 1024x768 one (1.33) takes FixedWidth, and exactly 1.5 also falls to
        // FixedWidth.
        director->setDesignResolutionSize({960, 640}, frame.width / frame.height > 1.5f
                                                          ? engine::ResolutionPolicy::FixedHeight
                                                          : engine::ResolutionPolicy::FixedWidth);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::create<TouchReporter>());
        director->runWithScene(scene);
        // Printed once the scene has been handed to the director, so a test can wait for it before
        // clicking.
        std::printf("ready\n");
        std::fflush(stdout);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    // The program's own name is skipped. Bad options exit with 2, a window or launch that fails
    // with 1.
    const auto options = desktop::parseOptions({argv + 1, argv + argc}, false, problem);
    if (!options) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    desktop::Host host(desktop::Host::Display::Window, options->size);
    Probe probe;
    // The launch is tried only after the window has opened.
    if (!host.open() || !host.launch(probe)) {
        return 1;
    }
    host.run();
    return 0;
}
