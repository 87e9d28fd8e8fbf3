/*
 * Plays the real game offscreen from its start screen to a created role, then checks what the
 * player sees and what a login leaves in the log and on disk. The LoginJourney constructor brings
 * up server, window, clock, application and driver in that order; a test first asserts opened,
 * then hands scripts of wait, tap and shot steps to play(). Scripts wait for a text before they
 * tap, since the answers come from another process. The screen tests run once per window size, and
 * the secrets test scans the journey's log and data folder while both still exist.
 */
#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Digest.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/HttpClient.h"
#include "GameApplication.h"
#include "LoginLayer/LoginController.h"
#include "Platform/StoreSdk.h"
#include "tests/login/LoginServerFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tools/driver/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

/// The real game against the stand-in login server, played through the driver at one window size.
struct LoginJourney {
    explicit LoginJourney(engine::Size size) : host(desktop::Host::Display::Offscreen, size) {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        engine::FileUtils::sharedInstance()->setWritableRoot(data.path());
        // The server starts first because start() also loads the settings that name its port, and
        // the game must be launched with them. On failure opened stays false, and the tests stop
        // at their ASSERT.
        if (!login.start() || !host.open()) {
            return;
        }
        engine::Clock::install(&clock);
        opened = host.launch(application);
        // With CORVANE_SHOTS set, the pictures go to that folder; otherwise they go to a temporary
        // folder of this journey.
        const char* shots = std::getenv("CORVANE_SHOTS");
        driver.setShotFolder(shots ? shots : shotFolder.path());
        driver.setPatience(20);
        // An answer that has arrived is handed over at once, so that only one still on its way holds the clock.
        driver.setReplyWatch([] {
            engine::HttpClient::getInstance()->poll();
            return engine::HttpClient::getInstance()->pendingCount() > 0;
        });
    }
    // The body runs before any member is destroyed, so the installed clock is withdrawn while
    // `clock` is still alive.
    ~LoginJourney() { engine::Clock::install(nullptr); }

    // A script that does not parse fails the test with the parser's message and is never run.
    // EXPECT is used because gtest's ASSERT macros cannot return from a function with a result.
    bool play(const std::string& script) {
        std::string problem;
        const auto steps = drive::parseScript(script, problem);
        EXPECT_TRUE(steps) << problem;
        return steps && driver.run(*steps);
    }

    // Members are built from here down and destroyed in reverse. The driver therefore goes before
    // the host and clock it refers to, the application goes before the server it talks to, and the
    // log outlives them all.
    CapturedLog log;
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
    // The width keeps the pictures of the two sizes apart, as in start-960.png and start-1024.png.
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

/// Every byte of every file below the folder, one text per file.
std::vector<std::string> contentsBelow(const std::string& folder) {
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            // An empty file adds no characters and yields an empty text, so it still has its
            // entry.
            bytes << file.rdbuf();
            contents.push_back(bytes.str());
        }
    }
    return contents;
}

TEST(LoginSecrets, AfterAFullLoginNoPasswordDigestOrSessionIdIsInTheLogOrTheDataFolder) {
    LoginJourney journey({960, 640});
    ASSERT_TRUE(journey.opened);
    ASSERT_TRUE(
        journey.play("wait \"开始游戏\"\ntap \"开始游戏\"\nwait \"进入游戏\"\ntap \"进入游戏\"\n"
                     "wait \"角色名\"\ntap @BtnCreate\nwait \"LV.1\"\n"))
        << journey.driver.failure();
    // The same value as accountPassword in the fixture's settings; the two must change together,
    // or the search looks for a password that was never used.
    const std::string password = "testaccount";
    const std::string sid = platform::StoreSdk::sharedSdk()->getSid();
    // Besides proving that a session exists, this keeps the search meaningful: an empty text is
    // found at position 0 of any line, so every check below would fail.
    ASSERT_FALSE(sid.empty());
    const std::vector<std::string> secrets = {password, engine::md5Hex(password), sid};
    // Every signed request carries a digest of 32 hexadecimal characters; none may reach the log.
    const std::regex digest("[0-9a-f]{32}");
    for (const std::string& line : journey.log.lines()) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
        // The secrets list holds only the password's own digest; the pattern also catches request
        // signatures, whose values the test cannot know beforehand.
        EXPECT_FALSE(std::regex_search(line, digest)) << line;
    }
    for (const std::string& content : contentsBelow(journey.data.path())) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(content.find(secret), std::string::npos) << secret;
        }
    }
}

/// The account screens, which no screen of the live flow opens, shown as the flow would show them.
class AccountScreens : public testing::TestWithParam<engine::Size> {};

TEST_P(AccountScreens, ShowTheirBoxesAndButtonsOnTheLoginScene) {
    const engine::Size size = GetParam();
    LoginJourney journey(size);
    ASSERT_TRUE(journey.opened);
    const std::string tag = std::to_string(static_cast<int>(size.width));
    ASSERT_TRUE(journey.play("wait \"开始游戏\"\n")) << journey.driver.failure();
    // The start screen must be up by now, because pushLayer() returns null on a flow that has no
    // container yet.
    LoginController::sharedInstance()->pushLayer(kLoginAccount);
    EXPECT_TRUE(journey.play("wait \"记住密码\"\nwait \"平台登录\"\nframes 2\nshot account-" + tag +
                             ".png\ntap \"注册\"\n"
                             "wait \"确认密码\"\nshot register-" +
                             tag + ".png\ntap \"返回\"\nwait \"记住密码\"\n"))
        << journey.driver.failure() << "\n"
        << journey.driver.tree();
}

// The sizes are a 3:2 and a 4:3 window, so both suites meet a wide and a taller layout.
INSTANTIATE_TEST_SUITE_P(LoginJourney, AccountScreens,
                         testing::Values(engine::Size{960, 640}, engine::Size{1024, 768}));

INSTANTIATE_TEST_SUITE_P(LoginJourney, NewPlayer, testing::Values(engine::Size{960, 640}, engine::Size{1024, 768}));

} // namespace
