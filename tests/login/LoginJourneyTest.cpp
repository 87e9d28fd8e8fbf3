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
        driver.setReplyWatch([] { return engine::HttpClient::getInstance()->pendingCount() > 0; });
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

TEST(LoginJourneyTest, ANewPlayerGoesFromTheStartScreenThroughTheZonesToANewRole) {
    LoginJourney journey({960, 640});
    ASSERT_TRUE(journey.opened);
    EXPECT_TRUE(journey.play(R"(wait "开始游戏"
shot start-960.png
tap "开始游戏"
wait "进入游戏"
wait "霜岭1区"
shot zones-960.png
tap "进入游戏"
wait "角色名"
shot create-960.png
tap @BtnCreate
wait "选择角色"
wait "LV.1"
shot roles-960.png
)")) << journey.driver.failure()
     << "\n"
     << journey.driver.tree();
}

} // namespace
