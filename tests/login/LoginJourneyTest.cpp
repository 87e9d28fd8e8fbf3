#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/HttpClient.h"
#include "GameApplication.h"
#include "tests/login/LoginServerFixture.h"
#include "tests/support/Folders.h"
#include "tools/driver/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

/// The real game against the stand-in login server, played through the driver at one window size.
struct LoginJourney {
    explicit LoginJourney(engine::Size size) : host(desktop::Host::Display::Offscreen, size) {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        engine::FileUtils::sharedInstance()->setWritableRoot(data.path());
        if (!login.start() || !host.open()) {
            return;
        }
        engine::Clock::install(&clock);
        opened = host.launch(application);
        const char* shots = std::getenv("CORVANE_SHOTS");
        driver.setShotFolder(shots ? shots : shotFolder.path());
        driver.setPatience(20);
        // An answer that has arrived is handed over at once, so that only one still on its way holds the clock.
        driver.setReplyWatch([] {
            engine::HttpClient::getInstance()->poll();
            return engine::HttpClient::getInstance()->pendingCount() > 0;
        });
    }
    ~LoginJourney() { engine::Clock::install(nullptr); }

    bool play(const std::string& script) {
        std::string problem;
        const auto steps = drive::parseScript(script, problem);
        EXPECT_TRUE(steps) << problem;
        return steps && driver.run(*steps);
    }

    TempFolder data;
    TempFolder shotFolder;
    LoginServerFixture login;
    engine::SteppedClock clock{1'800'000'000};
    desktop::Host host;
    GameApplication application;
    drive::Driver driver{host, clock};
    bool opened = false;
};

/// From launch to the role screen as a new player, at the two window shapes the game meets most.
class NewPlayer : public testing::TestWithParam<engine::Size> {};

TEST_P(NewPlayer, GoesFromTheStartScreenThroughTheZonesToANewRole) {
    const engine::Size size = GetParam();
    LoginJourney journey(size);
    ASSERT_TRUE(journey.opened);
    const std::string tag = std::to_string(static_cast<int>(size.width));
    EXPECT_TRUE(
        journey.play("wait \"开始游戏\"\n"
                     "shot start-" +
                     tag +
                     ".png\n"
                     "tap \"开始游戏\"\n"
                     "wait \"霜岭1区\"\n"
                     "shot zones-" +
                     tag +
                     ".png\n"
                     "tap \"进入游戏\"\n"
                     "wait \"角色名\"\n"
                     "shot create-" +
                     tag +
                     ".png\n"
                     "tap @BtnCreate\n"
                     "wait \"LV.1\"\n"
                     "shot roles-" +
                     tag +
                     ".png\n"
                     "tap @BtnBack\n"
                     "wait \"上次登录\"\n"
                     "wait \"进入游戏\"\n"))
        << journey.driver.failure() << "\n"
        << journey.driver.tree();
}

INSTANTIATE_TEST_SUITE_P(LoginJourney, NewPlayer, testing::Values(engine::Size{960, 640}, engine::Size{1024, 768}));

} // namespace
