/*
 * Checks the start of the game at three levels: the screen rule and colours as plain functions,
 * the launch inside the test process through an offscreen host, and the built program as a child
 * process judged by its exit status and error output. Settings, store, director and UCSdk flags
 * are shared by the whole process, so the Launch fixture loads the settings and resets the store
 * and flags before each of its tests. Within a launch the order is fixed: open the host, launch
 * the application, then step it, and the first step brings up the login scene. The program tests
 * write the same settings text to a temporary file.
 */
#include "Controlls/KvTopLayer.h"
#include "Desktop/Host.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/SystemMessageBox.h"
#include "GameApplication.h"
#include "GameManager.h"
#include "Global.h"
#include "LogicManager.h"
#include "LoginLayer/UCSdk.h"
#include "Network/CMDProcessor.h"
#include "Network/DealErrorCode.h"
#include "Platform/Analytics.h"
#include "Platform/Settings.h"
#include "Platform/StoreSdk.h"
#include "QualityColors.h"
#include "Tutorial/KvTutorialLayer.h"
#include "VisibleRect.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tests/support/PhoneScreen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

// JNI finds a native function by its exact name, and extern "C" keeps that name unmangled.
// Declaring it by hand lets the test call it as the Java side would.
extern "C" void Java_com_velmor_corvane_corvanetrail_exitByUcgame(JNIEnv*, jclass);

namespace {

constexpr std::string_view kSettings = R"({
    "sdk": {"cpid": 10001, "gameId": 20001},
    "login": {"signatures": {"sid": "sid:{accountId}:{time}:test-secret"}},
    "analytics": {"appKey": "00000000000000000000c0de"}
})";

TEST(AspectRule, WindowsWiderThanThreeToTwoKeepTheDesignHeightAndOthersTheWidth) {
    struct Case {
        engine::Size frame;
        bool fixedHeight;
        float uiWidth;
        float uiHeight;
    };
    // Above 1.5 the height is fixed at 640: 1280x720 has the scale 720 / 640 = 1.125 and so a
    // width of 1137.78. Otherwise the width is fixed at 960: 1024x768 has the scale 1.0667 and so
    // a height of 720. 1440x960 is exactly 1.5 and keeps the width; 15001x10000 lies just above
    // and keeps the height.
    const Case cases[] = {
        {{960, 640}, false, 960, 640},
        {{1440, 960}, false, 960, 640},
        {{15001, 10000}, true, 960.06f, 640},
        {{1280, 720}, true, 1280 / (720 / 640.0f), 640},
        {{1024, 768}, false, 960, 768 / (1024 / 960.0f)},
    };
    engine::Director* director = engine::Director::sharedDirector();
    for (const Case& c : cases) {
        const auto label = ::testing::Message() << c.frame.width << "x" << c.frame.height;
        director->setFrameSize(c.frame);
        // The order counts: the scale follows from the frame size set above, and
        // initGlobalParams() then derives the _ui_ sizes from the resolution chosen here.
        GameApplication::applyDesignResolution();
        Global::initGlobalParams(960, 640);
        EXPECT_NEAR(Global::_ui_width, c.uiWidth, 0.01f) << label;
        EXPECT_NEAR(Global::_ui_heigth, c.uiHeight, 0.01f) << label;
        EXPECT_EQ(director->getContentScale(), c.fixedHeight ? c.frame.height / 640 : c.frame.width / 960) << label;
        // The _screen_ values stay at the design size whatever the window is, while the _ui_
        // values follow its shape.
        EXPECT_EQ(Global::_screen_width, 960) << label;
        EXPECT_EQ(Global::_screen_heigth, 640) << label;
        EXPECT_EQ(Global::_screen_middle, engine::Point(480, 320)) << label;
        EXPECT_EQ(Global::_ui_middle, engine::Point(Global::_ui_width / 2, Global::_ui_heigth / 2)) << label;
        // The right-hand clip lines move with the window: at 1280x720 they lie at 1137.78 - 80 =
        // 1057.78 and at 568.89. The left-hand ones are constant and are checked once, after the
        // loop.
        EXPECT_EQ(Global::_role_right_clip_pos_x, Global::_ui_width - 80) << label;
        EXPECT_EQ(Global::_role_running_right_clip_pos_x, Global::_ui_width / 2) << label;
        EXPECT_EQ(VisibleRect::leftTop(), engine::Point(0, Global::_ui_heigth)) << label;
    }
    EXPECT_EQ(Global::_role_left_clip_pos_x, 80);
    EXPECT_EQ(Global::_role_running_left_clip_pos_x, 160);
}

TEST(AspectRule, ThePhonesScreensGiveWholeInterfaceSizesExactly) {
    // Screens are centred and stacked on these values: a size a rounding short leaves a seam of a pixel.
    struct Case {
        engine::Size frame;
        engine::Size ui;
    };
    for (const Case& c : {Case{{960, 640}, {960, 640}}, Case{{1136, 640}, {1136, 640}}, Case{{1024, 768}, {960, 720}},
                          Case{{2048, 1536}, {960, 720}}, Case{{2272, 1280}, {1136, 640}}}) {
        const auto label = ::testing::Message() << c.frame.width << "x" << c.frame.height;
        phone::use(c.frame);
        // Compared without a tolerance, unlike the test above. 1024 / 960 has no exact float
        // value, so 768 divided by it could land just under 720, but it has to come out as 720.
        EXPECT_EQ(Global::_ui_width, c.ui.width) << label;
        EXPECT_EQ(Global::_ui_heigth, c.ui.height) << label;
        EXPECT_EQ(Global::_ui_middle, engine::Point(c.ui.width / 2, c.ui.height / 2)) << label;
    }
    phone::restore();
}

TEST(QualityColours, AQualityAboveOrangeShowsInBlack) {
    constexpr engine::Color black{0, 0, 0};
    constexpr engine::Color green{62, 181, 62};
    constexpr engine::Color orange{250, 126, 10};
    EXPECT_EQ(qualityColor(5), orange);
    EXPECT_EQ(qualityColor(2), green);
    EXPECT_EQ(qualityColor(6), black);
    // UINT32_MAX is what -1 becomes as an unsigned value, the furthest a bad quality can lie
    // beyond the known colours.
    EXPECT_EQ(qualityColor(UINT32_MAX), black);
}

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::sharedInstance()->setAssetRoot(folders::assets());
        ASSERT_TRUE(engine::FileUtils::sharedInstance()->setWritableRoot(data.path()));
        ASSERT_TRUE(platform::Settings::sharedSettings()->loadText(kSettings, "settings"));
        // The boxes are kept as {title, text}, the reverse of the argument order. The function
        // captures the fixture, so TearDown has to take it away again.
        engine::SystemMessageBox::setPresenter(
            [this](std::string_view text, std::string_view title) { boxes.emplace_back(title, text); });
        // The store and the two UCSdk values last for the whole process; left alone, a start made
        // by an earlier test would still count.
        platform::StoreSdk::sharedSdk()->reset();
        UCSdk::s_inited = false;
        UCSdk::s_initRetryTimes = 0;
    }
    void TearDown() override { engine::SystemMessageBox::setPresenter(nullptr); }

    TempFolder data;
    std::vector<std::pair<std::string, std::string>> boxes;
};

TEST_F(Launch, TheLaunchSetsUpTheScreenTheServicesAndTheLoginSceneOnAWindowWithoutADisplay) {
    desktop::Host host(desktop::Host::Display::Offscreen, {1280, 720});
    ASSERT_TRUE(host.open());
    GameApplication application;
    ASSERT_TRUE(host.launch(application));

    engine::Director* director = engine::Director::sharedDirector();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director->getWinSize().height, 640);
    EXPECT_NEAR(Global::_ui_width, 1137.78f, 0.01f);

    EXPECT_TRUE(platform::Analytics::isStarted());
    EXPECT_EQ(platform::Analytics::channel(), "Ucgame");

    const platform::StoreSdk* store = platform::StoreSdk::sharedSdk();
    // One call means that the first attempt succeeded, since a failed one is repeated.
    EXPECT_EQ(store->initCalls(), 1);
    EXPECT_TRUE(UCSdk::s_inited);
    EXPECT_EQ(store->initParams().cpId, 10001);
    EXPECT_EQ(store->initParams().gameId, 20001);
    EXPECT_EQ(store->initParams().logLevel, 2);
    EXPECT_EQ(store->initParams().serverName, "正式服");
    EXPECT_TRUE(store->initParams().enablePayHistory);
    EXPECT_FALSE(store->initParams().enableLogout);

    // The login scene runs from the first frame, with the tables loaded.
    host.step();
    EXPECT_NE(director->getRunningScene(), nullptr);
    EXPECT_EQ(GameManager::sharedInstance()->sceneType(), kSceneLogin);
    KvTopLayer* top = KvTopLayer::getInstance();
    EXPECT_EQ(top->getParent(), director->getRunningScene());
    EXPECT_EQ(top->getZOrder(), GameManager::kTopOverlayZOrder);
    EXPECT_EQ(KvTutorialLayer::getInstance()->getParent(), director->getRunningScene());
    EXPECT_EQ(KvTutorialLayer::getInstance()->getZOrder(), GameManager::kTutorialOverlayZOrder);
    // Server errors become toasts on the top overlay.
    const size_t toasts = top->getChildrenCount();
    DealErrorCode::dealErrorFunc(1103);
    // Compared with the count from before, as the overlay may already have children of its own.
    EXPECT_EQ(top->getChildrenCount(), toasts + 1);

    // Once a frame, the received-frame queue is drained and the analytics clock moves.
    int reports = 0;
    CMDProcessor::sharedInstance()->postReport([&reports] { ++reports; });
    const double before = platform::Analytics::foregroundSeconds();
    host.step();
    EXPECT_EQ(reports, 1);
    EXPECT_GT(platform::Analytics::foregroundSeconds(), before);

    // The background stops whole frames and the analytics clock; the foreground brings both back.
    host.enterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(platform::Analytics::inBackground());
    const double paused = platform::Analytics::foregroundSeconds();
    // The host is stepped on purpose: even then the clock must not gain any time, hence the exact
    // comparison.
    host.step();
    EXPECT_EQ(platform::Analytics::foregroundSeconds(), paused);
    host.enterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(platform::Analytics::inBackground());
    EXPECT_NE(LogicManager::pLogicManager, nullptr);
}

TEST_F(Launch, TheStoreIsAskedAtMostTenTimesAndThePlayerToldAtEveryFailure) {
    struct Case {
        int failures;
        int calls;
        bool inited;
    };
    // Three failures lead to a fourth call that succeeds, with 3 boxes shown. With 10, the last
    // allowed call fails too. With 12, the tenth call is again the last, so two planned failures
    // stay unused and there are 10 boxes, not 12.
    const Case cases[] = {{3, 4, true}, {10, 10, false}, {12, 10, false}};
    platform::StoreSdk* store = platform::StoreSdk::sharedSdk();
    for (const Case& c : cases) {
        store->reset();
        UCSdk::s_inited = false;
        UCSdk::s_initRetryTimes = 0;
        boxes.clear();
        store->failNext(platform::StoreSdk::Call::Init, -100, c.failures);
        // The retries happen inside this call, so the counts can be read right after it.
        GameApplication::ucSDKInit();
        EXPECT_EQ(store->initCalls(), c.calls) << c.failures;
        EXPECT_EQ(UCSdk::s_inited, c.inited) << c.failures;
        EXPECT_EQ(boxes.size(), static_cast<size_t>(std::min(c.failures, c.calls))) << c.failures;
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.front().first, "回调提示");
    }
}

TEST_F(Launch, TheShellsExitEndsTheGameOnlyWhenThePlayerConfirms) {
    CapturedLog log;
    platform::StoreSdk* store = platform::StoreSdk::sharedSdk();
    // The cancelled answer comes first, because nothing in this test takes isEnding() back once it
    // is true.
    store->setExitAnswer(platform::StoreSdk::kExitCancelled);
    Java_com_velmor_corvane_corvanetrail_exitByUcgame(nullptr, nullptr);
    EXPECT_TRUE(log.contains("Java_com_velmor_corvane_corvanetrail_exitByUcgame"));
    EXPECT_FALSE(engine::Director::sharedDirector()->isEnding());
    store->setExitAnswer(platform::StoreSdk::kExitConfirmed);
    Java_com_velmor_corvane_corvanetrail_exitByUcgame(nullptr, nullptr);
    EXPECT_TRUE(engine::Director::sharedDirector()->isEnding());
}

/// Runs the game's program and gives its exit status and what it wrote to standard error.
std::pair<int, std::string> runGame(const std::string& arguments, const std::string& environment = {}) {
    // Redirections work from left to right: standard error is tied to the pipe first, then
    // standard output alone is thrown away. The other order would discard both.
    const std::string command = environment + " " + folders::build() + "/bin/corvane " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    // A line longer than the buffer arrives in pieces, which are joined again here.
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    const int status = pipe ? ::pclose(pipe) : -1;
    // -1 means that the command did not exit normally or that the pipe could not be opened, so
    // neither case looks like the expected status 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(GameProgram, HelpWorksAndEveryBadStartIsOneLineAndAFailure) {
    const std::string help = folders::build() + "/bin/corvane --help >/dev/null 2>&1";
    EXPECT_EQ(std::system(help.c_str()), 0);

    TempFolder data;
    const std::string malformed = data.write("bad.json", "{\"sdk\": ");
    const std::string good = data.write("good.json", kSettings);
    struct Case {
        std::string arguments;
        const char* says;
    };
    // In the second and third rows the other options are valid, so the message has to come from
    // the one thing that is wrong. The last two rows fail on the option itself.
    const Case cases[] = {
        {"--settings " + data.path() + "/missing.json --data-dir " + data.path(), "no settings file"},
        {"--settings " + malformed + " --assets " + folders::assets() + " --data-dir " + data.path(), "bad.json"},
        {"--settings " + good + " --assets " + data.path() + "/none --data-dir " + data.path(), "no asset folder"},
        {"--size 12", "--size takes"},
        {"--frobnicate", "unknown option"},
    };
    for (const Case& c : cases) {
        const auto [status, output] = runGame(c.arguments);
        EXPECT_EQ(status, 1) << c.arguments;
        EXPECT_NE(output.find(c.says), std::string::npos) << c.arguments << ": " << output;
        // One newline means one finished line: a usage text or a crash report after the message
        // would fail here.
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << c.arguments << ": " << output;
    }
}

TEST(GameProgram, TheGameRunsUntilItIsClosedAndThenEndsCleanly) {
    TempFolder data;
    const std::string settings = data.write("good.json", kSettings);
    const std::string program = folders::build() + "/bin/corvane";
    const std::string assets = folders::assets();
    std::vector<std::string> words = {program, "--settings", settings, "--data-dir", data.path(), "--assets", assets};
    // These pointers lead into the strings of words, so words must not change before the spawn.
    // The list has to end with a null pointer, as does envp.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The window's GL driver is unloaded as the run ends, and the leak check could no longer tell its own
    // allocations from the game's; the game's memory is checked by the tests that run it in their own process.
    std::vector<std::string> environment = {"ASAN_OPTIONS=detect_leaks=0"};
    for (char** variable = environ; *variable; ++variable) {
        // An inherited ASAN_OPTIONS is left out, so that the value above is the only one; 13 is
        // the length of "ASAN_OPTIONS=". For a shorter variable substr() just gives what there is.
        if (std::string_view(*variable).substr(0, 13) != "ASAN_OPTIONS=") {
            environment.emplace_back(*variable);
        }
    }
    // Filled only now that environment has its final size: growing it could move the strings and
    // leave these pointers stale.
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t game = 0;
    // Fatal on failure, because game could still be 0, and kill() with 0 signals the test's whole
    // process group. posix_spawn() returns the error number itself, with 0 for success.
    ASSERT_EQ(posix_spawn(&game, program.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Still running after a second of frames: it neither fails nor ends by itself.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int status = 0;
    // With WNOHANG the call gives 0 while the child runs. Had it ended, this call would have
    // collected it, and its process id must not be signalled afterwards.
    ASSERT_EQ(::waitpid(game, &status, WNOHANG), 0) << "the game ended by itself";

    // A request to end, as closing the window makes, ends the run normally.
    ::kill(game, SIGTERM);
    pid_t ended = 0;
    // Allows up to 500 x 10 ms = 5 s for the shutdown; any result of waitpid() other than 0 ends
    // the wait.
    for (int i = 0; i < 500 && ended == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = ::waitpid(game, &status, WNOHANG);
    }
    // A game that ignores the request is killed and waited for, so that the failed test leaves no
    // process behind.
    if (ended == 0) {
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
        FAIL() << "the game did not end when asked";
    }
    // By default SIGTERM kills a process, and WIFEXITED would then be false. This shows that the
    // program took the request and returned by itself.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(GameProgram, NoDisplayIsOneLineAndAFailure) {
    TempFolder data;
    const std::string good = data.write("good.json", kSettings);
    // A driver that is not there, and no display at all, where SDL would fall back to drawing into memory. A
    // runtime folder of its own keeps the display library's complaint of a missing one out of the output.
    for (const std::string& environment :
         {std::string("SDL_VIDEODRIVER=none"), "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=" +
                                                   data.path() + " SDL_AUDIODRIVER=dummy"}) {
        // The settings, data folder and assets are valid here, so the missing display is what is
        // left to fail. The environment text goes in front of the program in the shell command,
        // where "env -u" removes variables the test itself inherited.
        const auto [status, output] = runGame(
            "--settings " + good + " --data-dir " + data.path() + " --assets " + folders::assets(), environment);
        EXPECT_NE(status, 0) << environment;
        EXPECT_NE(output.find("display"), std::string::npos) << environment << ": " << output;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << environment << ": " << output;
    }
}

} // namespace
