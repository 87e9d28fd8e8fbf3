/*
 * Plays short journey scripts against a one-sign game drawn offscreen and checks what the driver
 * sees, taps, waits for and reports. Journey ties the clock, host, game and driver together, and
 * its play() parses a script and runs it; the scene keeps its state from one play() to the next
 * within a test. A tap changes the sign's text and the backdrop's colour, which gives the scripts
 * and the pixel check something to observe. The last tests start and stop server processes, one
 * built program and several shell scripts, and check their ports and how their ending is judged.
 */
#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Sprite.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Folders.h"
#include "tools/driver/Driver.h"
#include "tools/driver/PrivateServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

constexpr int kBackdropTag = 7;
/// The backdrop's colour once the sign is tapped.
constexpr Color kTappedColour{0, 200, 0};

/// A patch of screen that shows a text and changes it when tapped, as a button would, and colours the backdrop.
class Sign : public Layer {
public:
    bool init(std::string text, std::string tapped) {
        if (!Layer::init()) {
            return false;
        }
        m_text = std::move(text);
        m_tapped = std::move(tapped);
        // The sign covers x 380 to 580 and y 280 to 360 in design points. The points in the
        // scripts below are chosen against this box, so moving it means changing them too.
        setContentSize({200, 80});
        setPosition(380, 280);
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    // This is the text that quoted targets in the scripts are matched with, so changing m_text is
    // enough to make one target go and another show.
    std::string_view getDisplayedText() const override { return m_text; }
    bool ccTouchBegan(Touch* touch) override {
        // The bounding box is in the parent's coordinates, so the touch is converted to the
        // parent's space before the two are compared.
        return boundingBox().contains(getParent()->convertToNodeSpace(touch->getLocation()));
    }
    void ccTouchEnded(Touch*) override {
        m_text = m_tapped;
        // Found through the shared parent, so the backdrop has to be a sibling of the sign and
        // carry this tag.
        if (Node* backdrop = getParent()->getChildByTag(kBackdropTag)) {
            backdrop->setColor(kTappedColour);
        }
        // One particular text makes the tap log an assertion, so a test picks this behaviour by
        // the text it passes in.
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
        // The order -1 puts the backdrop behind the sign. It starts black, so a green pixel later
        // proves that the tap arrived.
        scene->addChild(LayerColor::create({0, 0, 0, 255}), -1, kBackdropTag);
        scene->addChild(sign);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    std::string m_tapped;
};

/// Whether something accepts connections on the loopback port.
bool listening(int port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The connection attempt is itself the check: it is refused when nothing listens on the port.
    // Nothing is sent before the socket is closed.
    const bool connected = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return connected;
}

// The driver is built from the host and the clock, so it is declared after them and destroyed
// before them. A constructor cannot return a failure, so each test asserts opened before it plays
// anything.
struct Journey {
    explicit Journey(const std::string& tapped) : show(tapped) {
        if (!host.open()) {
            return;
        }
        opened = host.launch(show);
        // The director outlives each test: this test's scene takes over from the last one's at the first frame, so
        // that no touch lands on a scene that has gone.
        driver.frame();
        driver.setShotFolder(shots.path());
        // A wait for something that never shows gives up after one second, which keeps the tests
        // of failure short.
        driver.setPatience(1);
    }

    // A script that does not parse fails the test here as well as returning false, so a typing
    // mistake cannot pass for the failure that an EXPECT_FALSE caller wants.
    bool play(const std::string& script) {
        std::string problem;
        const auto steps = drive::parseScript(script, problem);
        EXPECT_TRUE(steps) << problem;
        return steps && driver.run(*steps);
    }

    SteppedClock clock{1'800'000'000};
    // The screen has the size of the design resolution, so one design point is one pixel.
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
    // Playing a script moves the stepped clock on.
    EXPECT_GT(journey.clock.seconds(), 0);
    // A line of the tree gives the type, the name after @, the shown text in quotes, and then x,
    // y, width and height.
    EXPECT_NE(journey.driver.tree().find("Sign @BtnBegin \"已开始\" [380 280 200 80]"), std::string::npos)
        << journey.driver.tree();
}

TEST(Driver, APictureShowsTheGameAsItStandsThoughFewFramesAreDrawn) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    // The tap's own two frames are not drawn; the picture is drawn for itself.
    ASSERT_TRUE(journey.play("frames 3\ntap \"开始游戏\"\nshot fresh.png\n")) << journey.driver.failure();
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> pixels = journey.host.readFrame(width, height);
    // Stops the test before the indexing below if the frame could not be read. The first pixel is
    // in a corner, clear of the sign, so it shows the backdrop.
    ASSERT_GT(pixels.size(), 3u);
    EXPECT_EQ(pixels[0], kTappedColour.r);
    EXPECT_EQ(pixels[1], kTappedColour.g);
    EXPECT_EQ(pixels[2], kTappedColour.b);
}

// Negative numbers count back from the right and top edges. On 960x640, -100 -300 is the point 860
// 340, past the sign's right edge at 580, while -400 -300 is 560 340, inside it. The {size} in the
// file name becomes 960x640.
TEST(Driver, APointFromTheFarEdgesHitsTheSameSpotAndAPictureIsNamedForTheScreen) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    // 100 points left of the right edge lies beside the sign, 400 points left of it on the sign.
    EXPECT_TRUE(
        journey.play("wait \"开始游戏\"\ntap -100 -300\nwait \"开始游戏\"\ntap -400 -300\nwait \"已开始\"\n"
                     "shot {size}-sign.png\n"))
        << journey.driver.failure();
    EXPECT_TRUE(std::filesystem::exists(journey.shots.path() + "/960x640-sign.png"));
}

TEST(Driver, SeesAPictureAndWhereItLies) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    ASSERT_TRUE(journey.play("wait \"开始游戏\"\n"));
    // Sixteen pixels of four bytes make the 64 bytes. The name given here is what the picture
    // steps look for.
    Sprite* mark = Sprite::createWithTexture(Texture::create(4, 4, std::vector<uint8_t>(64, 255), "public/mark.png"));
    // The sprite is centred on its position, so it covers 98 to 102 both ways: 101 99 lies on it
    // and 300 300 does not.
    mark->setPosition(100, 100);
    Director::sharedDirector()->getRunningScene()->addChild(mark);
    // With a point, "gone" asks only that the picture is not there, so it passes while the mark
    // still shows elsewhere. A picture that never existed counts as gone too.
    EXPECT_TRUE(
        journey.play("wait picture \"public/mark.png\"\nwait picture \"public/mark.png\" 101 99\n"
                     "gone picture \"public/mark.png\" 300 300\ngone picture \"public/other.png\"\n"))
        << journey.driver.failure();
    EXPECT_NE(journey.driver.tree().find("Sprite <public/mark.png> [98 98 4 4]"), std::string::npos)
        << journey.driver.tree();
    CapturedLog log;
    EXPECT_FALSE(journey.play("wait picture \"public/mark.png\" 300 300\n"));
    // A hidden sprite is still in the scene but no longer counts as seen.
    mark->setVisible(false);
    EXPECT_FALSE(journey.play("wait picture \"public/mark.png\"\n"));
}

TEST(Driver, AFailedLineIsNamedWithTheTreeAndAPicture) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    CapturedLog log;
    // The tap by name succeeds, so the failure belongs to the second line. That number appears in
    // both the message and the name of the picture.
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
    // Says four times that a reply is on its way and the fifth time that none is, so a single
    // frame has to ask five times.
    journey.driver.setReplyWatch([&] { return ++asked < 5; });
    const double before = journey.clock.seconds();
    journey.driver.frame();
    EXPECT_EQ(asked, 5);
    // The clock moves by one ordinary frame however long the wait for the reply was, so waiting
    // costs no game time.
    EXPECT_NEAR(journey.clock.seconds() - before, 1.0 / 60, 1e-9);
}

TEST(Driver, AReplyThatDoesNotComeInTimeIsLostAndTheClockRunsOn) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    bool onItsWay = true;
    int asked = 0;
    // The watch answers from a flag the test flips, and the count of questions tells a frame that
    // waited (more than one) from a frame that went straight on (one).
    journey.driver.setReplyWatch([&] {
        ++asked;
        return onItsWay;
    });
    // This patience is in real time, as the game's clock stands still during the wait.
    journey.driver.setReplyPatience(std::chrono::milliseconds(20));
    journey.driver.frame();
    EXPECT_GT(asked, 1);
    // The lost reply holds no frame up again, or the game's own time-out could never come.
    asked = 0;
    for (int i = 0; i < 10; ++i) {
        journey.driver.frame();
    }
    EXPECT_EQ(asked, 10);
    // Once nothing is on its way, the next reply is waited for again.
    onItsWay = false;
    // One frame that finds nothing on its way is needed to end the lost state; without it the next
    // reply would not be waited for.
    journey.driver.frame();
    onItsWay = true;
    asked = 0;
    journey.driver.frame();
    EXPECT_GT(asked, 1);
}

TEST(Driver, StepsOnTheWorldOutsideGoToItAndItsRefusalEndsTheJourney) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    CapturedLog log;
    // Until setWorld is called there is nobody to carry out a server step, so the step itself
    // fails.
    EXPECT_FALSE(journey.play("server down\n"));
    EXPECT_EQ(journey.driver.failure(), "line 1: this journey has no world outside the game");

    std::vector<std::string> done;
    // The callback answers with an empty text when the step is done; any other text becomes the
    // reason the journey failed.
    journey.driver.setWorld([&](const drive::Step& step) -> std::string {
        done.push_back(step.text);
        return step.text == "up" ? "the port is taken" : "";
    });
    EXPECT_FALSE(journey.play("server down\nelsewhere \"other.drive\"\nserver up\ntap @BtnBegin\n"));
    EXPECT_EQ(journey.driver.failure(), "line 3: the port is taken");
    // Both kinds of step reach the callback in script order, with their argument as the text.
    EXPECT_EQ(done, (std::vector<std::string>{"down", "other.drive", "up"}));
    EXPECT_NE(journey.driver.tree().find("\"开始游戏\""), std::string::npos) << "the tap after the failure ran";
}

TEST(Driver, APlayerWaitsForAnotherPlayersMarkAndNoLonger) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    CapturedLog log;
    EXPECT_FALSE(journey.play("await \"away\"\n"));
    EXPECT_EQ(journey.driver.failure(), "line 1: this journey has no other players to wait for");

    TempFolder folder;
    const std::string marks = folder.path() + "/marks";
    journey.driver.setMarks(marks);
    // Real time again, and far longer than the 100 ms or so the other thread takes, so that a slow
    // machine does not fail the test.
    journey.driver.setMarkPatience(std::chrono::milliseconds(2000));
    // The other player's driver, in a process of its own, passes its marks a little later.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // This line begins with the awaited word but is a different mark. A mark has to match a
        // whole line, so the wait goes on until "away" stands alone.
        std::ofstream(marks, std::ios::app) << "away home\n" << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ofstream(marks, std::ios::app) << "away\n" << std::flush;
    });
    const double before = journey.clock.seconds();
    // An EXPECT and not an ASSERT, because leaving the test before the join would destroy a
    // running thread and end the whole program.
    EXPECT_TRUE(journey.play("await \"away\"\nmark \"back\"\n")) << journey.driver.failure();
    other.join();
    EXPECT_EQ(journey.clock.seconds(), before) << "the game's clock moved while it waited";
    // The driver's own mark is added as a line after the others, and nothing already in the file
    // is lost.
    EXPECT_EQ(engine::readFile(marks).value_or(""), "away home\naway\nback\n");

    journey.driver.setMarkPatience(std::chrono::milliseconds(20));
    // A mark already in the file is enough, so the first wait passes at once; the second runs out
    // of its 20 ms.
    EXPECT_FALSE(journey.play("await \"away home\"\nawait \"gone\"\n"));
    EXPECT_EQ(journey.driver.failure(), "line 2: no other player passed \"gone\"");
}

TEST(Driver, ARepeatPlaysItsRoundsAndStopsBeforeTheRoundAfterItsTargetShows) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    int rounds = 0;
    // Each round of the scripts below holds one server step, so counting calls counts rounds.
    journey.driver.setWorld([&](const drive::Step&) -> std::string {
        ++rounds;
        return {};
    });
    EXPECT_TRUE(journey.play("repeat 3\nserver down\nend\n")) << journey.driver.failure();
    EXPECT_EQ(rounds, 3);
    rounds = 0;
    // The target is looked for before each round. It is not there before the first, whose tap
    // makes it show, so the check before the second ends the repeat after one round of five.
    EXPECT_TRUE(journey.play("repeat 5 until \"已开始\"\nserver down\ntap @BtnBegin\nend\nwait \"已开始\"\n"))
        << journey.driver.failure();
    EXPECT_EQ(rounds, 1);
}

TEST(Driver, AWhenPlaysItsStepsOnceOnlyWhileItsTargetShows) {
    Journey journey("已开始");
    ASSERT_TRUE(journey.opened);
    int played = 0;
    journey.driver.setWorld([&](const drive::Step&) -> std::string {
        ++played;
        return {};
    });
    // A "when" looks once and does not wait: its target is missing, so the steps are skipped and
    // the journey still succeeds.
    EXPECT_TRUE(journey.play("when \"已开始\"\nserver down\nend\n")) << journey.driver.failure();
    EXPECT_EQ(played, 0);
    EXPECT_TRUE(journey.play("tap @BtnBegin\nwait \"已开始\"\nwhen \"已开始\"\nserver down\nserver up\nend\n"))
        << journey.driver.failure();
    EXPECT_EQ(played, 2);
    // The sign still shows the tapped text from the script before, so the steps are played, and a
    // failure among them fails the journey.
    EXPECT_FALSE(journey.play("when \"已开始\"\nwait \"从未出现\"\nend\n"));
}

TEST(PrivateServer, StopsAndComesBackOnTheSamePortsWithItsSaves) {
    // Declared before the server, so the data folder is removed only after the server object is
    // gone.
    TempFolder data;
    drive::PrivateServer server;
    std::string problem;
    ASSERT_TRUE(server.start(folders::build() + "/bin/corvane-server", data.path(), folders::assets(), 0, problem))
        << problem;
    // Kept from the first start, to compare with the ports after the restart.
    const int loginPort = server.loginPort();
    const int gamePort = server.gamePort();
    EXPECT_GT(loginPort, 0);
    EXPECT_TRUE(listening(loginPort));
    EXPECT_TRUE(listening(gamePort));

    server.stop();
    EXPECT_FALSE(server.running());
    EXPECT_EQ(server.fault(), "");
    EXPECT_FALSE(listening(loginPort));
    EXPECT_FALSE(listening(gamePort));

    // Takes no path or folder, so it has to rely on what the first start was given.
    ASSERT_TRUE(server.restart(problem)) << problem;
    EXPECT_EQ(server.loginPort(), loginPort);
    EXPECT_EQ(server.gamePort(), gamePort);
    EXPECT_TRUE(listening(loginPort));
    EXPECT_TRUE(listening(gamePort));
}

// A stand-in that names its ports as the real one does and then ends as told: how a sanitizer's report ends a server
// during the run (status 1) or at its end (status 23, leaks), or a clean end. Its ending on a stop is set before it
// names its ports, as the real one blocks the signals first.
std::string fakeServer(const TempFolder& folder, const char* ending) {
    const std::string path = folder.write("fake-server", std::string("#!/bin/sh\n") + ending);
    // The file has to be executable, since it is started as a program in the real server's place.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST(PrivateServer, AnyEndButACleanOneWhenToldIsAFault) {
    struct Case {
        const char* ending;
        bool crash;
        const char* fault;
    };
    // The loops sleep only briefly because a shell runs its trap after the current command ends,
    // so a stop is answered within about 50 ms. Ending unasked is a fault even with status 0; the
    // message then leaves the status out.
    const Case cases[] = {
        {"trap 'exit 0' TERM\necho 'login 1 game 2'\nwhile :; do sleep 0.05; done\n", false, ""},
        {"trap 'exit 23' TERM\necho 'login 1 game 2'\nwhile :; do sleep 0.05; done\n", false,
         "the stand-in server ended badly when told to stop: status 23"},
        {"echo 'login 1 game 2'\nexit 1\n", false, "the stand-in server ended by itself: status 1"},
        {"echo 'login 1 game 2'\nexit 0\n", false, "the stand-in server ended by itself"},
        // Killed on purpose, as the restart test pulls the plug.
        {"trap 'exit 23' TERM\necho 'login 1 game 2'\nwhile :; do sleep 0.05; done\n", true, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ending);
        TempFolder data;
        drive::PrivateServer server;
        std::string problem;
        ASSERT_TRUE(server.start(fakeServer(data, each.ending), data.path(), folders::assets(), 0, problem)) << problem;
        // Scripts without a trap end by themselves. Waiting up to about two seconds until that is
        // noticed keeps the stop below from coming first and being taken for the cause.
        if (!std::string(each.ending).starts_with("trap")) {
            for (int tries = 0; tries < 200 && server.running(); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            EXPECT_FALSE(server.running());
        }
        if (each.crash) {
            // The script is the same as in the second case, so the empty fault comes from how the
            // server was ended and not from what it does.
            server.crash();
        } else {
            server.stop();
        }
        EXPECT_EQ(server.fault(), each.fault);
    }
}

TEST(PrivateServer, ARestartNeedsAFirstStart) {
    drive::PrivateServer server;
    std::string problem;
    EXPECT_FALSE(server.restart(problem));
    EXPECT_EQ(problem, "the stand-in server was never started");
}

} // namespace
