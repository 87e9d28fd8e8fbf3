#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tools/driver/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

/// A patch of screen that shows a text and changes it when tapped, as a button would.
class Sign : public Layer {
public:
    bool init(std::string text, std::string tapped) {
        if (!Layer::init()) {
            return false;
        }
        m_text = std::move(text);
        m_tapped = std::move(tapped);
        setContentSize({200, 80});
        setPosition(380, 280);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    std::string_view getDisplayedText() const override { return m_text; }
    bool ccTouchBegan(Touch* touch) override {
        return boundingBox().contains(getParent()->convertToNodeSpace(touch->getLocation()));
    }
    void ccTouchEnded(Touch*) override {
        m_text = m_tapped;
        if (m_text == "坏了") {
            logAssertion("the sign broke");
        }
    }

private:
    std::string m_text;
    std::string m_tapped;
};

class SignShow : public Application {
public:
    explicit SignShow(std::string tapped) : m_tapped(std::move(tapped)) {}
    bool applicationDidFinishLaunching() override {
        Director* director = Director::sharedDirector();
        director->setDesignResolutionSize({960, 640}, ResolutionPolicy::FixedWidth);
        Scene* scene = Scene::create();
        Sign* sign = create<Sign>(std::string("开始游戏"), m_tapped);
        sign->setName("BtnBegin");
        scene->addChild(sign);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::string m_tapped;
};

struct Journey {
    explicit Journey(const std::string& tapped) : show(tapped) {
        if (!host.open()) {
            return;
        }
        opened = host.launch(show);
        driver.setShotFolder(shots.path());
        driver.setPatience(1);
    }

    bool play(const std::string& script) {
        std::string problem;
        const auto steps = drive::parseScript(script, problem);
        EXPECT_TRUE(steps) << problem;
        return steps && driver.run(*steps);
    }

    SteppedClock clock{1'800'000'000};
    desktop::Host host{desktop::Host::Display::Offscreen, {960, 640}};
    SignShow show;
    bool opened = false;
    TempFolder shots;
    drive::Driver driver{host, clock};
};

TEST(Driver, TapsWhatItSeesAndWaitsForWhatFollows) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    EXPECT_TRUE(
        journey.play("wait \"开始游戏\"\ntap \"开始游戏\"\nwait \"已开始\"\ngone \"开始游戏\"\nshot sign.png\n"))
        << journey.driver.failure();
    EXPECT_TRUE(std::filesystem::exists(journey.shots.path() + "/sign.png"));
    EXPECT_GT(journey.clock.seconds(), 0);
    EXPECT_NE(journey.driver.tree().find("Sign @BtnBegin \"已开始\" [380 280 200 80]"), std::string::npos)
        << journey.driver.tree();
}

TEST(Driver, AFailedLineIsNamedWithTheTreeAndAPicture) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    CapturedLog log;
    EXPECT_FALSE(journey.play("tap @BtnBegin\nwait \"从未出现\"\n"));
    EXPECT_EQ(journey.driver.failure(), "line 2: no \"从未出现\" after 1 s");
    EXPECT_TRUE(std::filesystem::exists(journey.shots.path() + "/failed-line-2.png"));
}

TEST(Driver, AnAssertionInTheLogEndsTheJourney) {
    Journey journey("坏了");
    ASSERT_TRUE(journey.opened);
    EXPECT_FALSE(journey.play("tap 480 320\nseconds 1\n"));
    EXPECT_EQ(journey.driver.failure(), "line 1: the log says: Assertion failed: the sign broke");
}

TEST(Driver, TheClockWaitsForAReplyOnItsWay) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    int asked = 0;
    journey.driver.setReplyWatch([&] { return ++asked < 5; });
    const double before = journey.clock.seconds();
    journey.driver.frame();
    EXPECT_EQ(asked, 5);
    EXPECT_NEAR(journey.clock.seconds() - before, 1.0 / 60, 1e-9);
}

} // namespace
