/*
 * Plays the steps of a journey by handing touches and text to the host and moving a stepped clock
 * on frame by frame. run gives each step to perform, and most steps then make their frames through
 * journeyFrame and frame, where a reply is awaited, the clock moves and the host steps, in that
 * order. A step that fails goes through fail, which records the reason and returns false for the
 * caller to pass on. Once m_endedOnRequest is set, frame does nothing more and run stops after the
 * current step.
 */
#include "tools/driver/Driver.h"

#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/NodeSearch.h"
#include "Engine/Scene/Scene.h"
#include "tools/driver/Monkey.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

namespace drive {

/// Lines of the log that end a journey: an assertion or a missing asset.
struct Driver::LogWatch {
    // Held whenever problems is read or changed, so a line may be logged from another thread while
    // take empties the list.
    std::mutex mutex;
    std::vector<std::string> problems;
    engine::LogSink previous;

    LogWatch() {
        // The sink captures this, so the watch has to stay at one address for as long as the sink
        // is set. The previous sink is kept but not called; lines are echoed to standard error
        // here instead.
        previous = engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            if (kind != engine::LogKind::Info) {
                const std::lock_guard lock(mutex);
                problems.emplace_back(line);
            }
        });
    }
    // Puts back the sink found at construction. Two watches alive together must therefore end in
    // reverse order, or the log would be left with the sink of a destroyed one.
    ~LogWatch() { engine::setLogSink(previous); }

    std::vector<std::string> take() {
        const std::lock_guard lock(mutex);
        return std::exchange(problems, {});
    }
};

namespace {

// A reply that takes longer than this in real time will not come; the game's own time-out then speaks.
constexpr auto kReplyPatience = std::chrono::seconds(10);
// A journey's frames reach GL one in this many, often enough that the drawing code keeps running (under the
// sanitizers too); the screen is drawn afresh for every picture.
constexpr long kDrawEvery = 16;

} // namespace

engine::Rect worldBoxOf(const engine::Node& node) {
    return engine::search::worldBoxOf(node);
}

std::string classNameOf(const engine::Node& node) {
    return engine::search::classNameOf(node);
}

Driver::Driver(desktop::Host& host, engine::SteppedClock& clock)
    : m_host(host),
      m_clock(clock),
      m_replyPatience(kReplyPatience),
      m_drawEvery(kDrawEvery),
      m_log(std::make_unique<LogWatch>()) {}

// Defined here because LogWatch is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

void Driver::frame(bool toScreen) {
    if (m_endedOnRequest) {
        return;
    }
    if (m_endRequest && m_endRequest()) {
        // Set before the game ends, so that every later call to frame returns at once and the game
        // is not ended a second time from here.
        m_endedOnRequest = true;
        endGame();
        return;
    }
    if (m_replyWatch) {
        waitForReply();
    }
    const double interval = engine::Director::sharedDirector()->getAnimationInterval();
    m_clock.advance(interval);
    if (m_clockFollower) {
        // The world outside hears the new time before the game steps, so both hold the same time
        // during the frame.
        m_clockFollower(m_clock.unixTime());
    }
    m_host.step(toScreen);
}

void Driver::waitForReply() {
    if (!m_replyWatch()) {
        // With nothing on its way any more, the next reply gets the full patience again.
        m_replyLost = false;
        return;
    }
    // Waiting again for a lost reply would stop the clock, and with it the game's own time-out, for good.
    if (m_replyLost) {
        return;
    }
    // Measured in real time, because the game's clock stands still during this loop and would
    // never reach a limit.
    const auto giveUp = std::chrono::steady_clock::now() + m_replyPatience;
    // A game asked to end does not wait for answers any more.
    while (m_replyWatch() && !(m_endRequest && m_endRequest())) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            m_replyLost = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Driver::journeyFrame() {
    // The count runs on across steps and rises before the test: at one in 16, frames 16, 32 and so
    // on are drawn. The monkey calls frame itself and does not move this count.
    frame(++m_frames % m_drawEvery == 0);
}

std::string Driver::outside(const Step& step) {
    return m_world ? m_world(step) : "this journey has no world outside the game";
}

std::vector<std::string> Driver::takeLogProblems() {
    return m_log->take();
}

void Driver::endGame() {
    engine::Director::sharedDirector()->end();
    // Steps the host directly rather than through frame, which would move the clock on and, after
    // a request to end, return without doing anything.
    m_host.step();
}

std::string Driver::tree() const {
    std::string text;
    engine::search::walkVisible(
        engine::Director::sharedDirector()->getRunningScene(), [&](engine::Node* node, int depth) {
            const engine::Rect box = worldBoxOf(*node);
            text += std::string(static_cast<size_t>(depth) * 2, ' ') + classNameOf(*node);
            if (!node->getName().empty()) {
                text += " @" + node->getName();
            }
            if (!node->getDisplayedText().empty()) {
                text += " \"" + std::string(node->getDisplayedText()) + "\"";
            }
            if (const std::string picture = engine::search::pictureOf(*node); !picture.empty()) {
                text += " <" + picture + ">";
            }
            // A node at depth 1 might read, after two spaces, MenuItem @ok "OK" [100 40 80 30]:
            // least x, least y, width and height, rounded to whole points.
            text += engine::format(" [%.0f %.0f %.0f %.0f]\n", box.minX(), box.minY(), box.size.width, box.size.height);
            return true;
        });
    return text;
}

engine::Node* Driver::find(const Step& step) const {
    engine::Node* scene = engine::Director::sharedDirector()->getRunningScene();
    using engine::search::By;
    switch (step.target) {
    case Step::Target::Text:
        return engine::search::findVisible(scene, By::Text, step.text);
    case Step::Target::ClassName:
        return engine::search::findVisible(scene, By::ClassName, step.text);
    case Step::Target::Picture:
        if (step.atPoint) {
            // The picture that stands under the point, of all that show it.
            engine::Node* found = nullptr;
            engine::search::walkVisible(scene, [&](engine::Node* node, int) {
                // The test of found keeps a later node from replacing the first match.
                if (!found && engine::search::pictureOf(*node) == step.text &&
                    worldBoxOf(*node).contains(engine::Point(step.x, step.y))) {
                    found = node;
                }
                return !found;
            });
            return found;
        }
        return engine::search::findVisible(scene, By::Picture, step.text);
    default:
        // Targets without a case of their own are looked up by member name. Point and None would
        // land here too, so tap and repeat test for them before they call find.
        return engine::search::findVisible(scene, By::Member, step.text);
    }
}

bool Driver::run(const std::vector<Step>& steps) {
    // The first scene comes on at the first frame: before it there is nothing to see or touch.
    if (!engine::Director::sharedDirector()->getRunningScene()) {
        journeyFrame();
    }
    for (const Step& step : steps) {
        const bool done = perform(step);
        // Asked before done is looked at: a wait cut short by a request to end returns false, yet
        // the journey counts as a success.
        if (m_endedOnRequest) {
            std::fprintf(stderr, "line %d: the game was asked to end, and ended\n", step.line);
            return true;
        }
        if (!done) {
            return false;
        }
        if (!logIsClean(step)) {
            return false;
        }
        // Compares addresses, so a step that merely equals the last one is not mistaken for it. A
        // game that ends during the last step is no failure.
        if (m_host.isEnding() && &step != &steps.back()) {
            return fail(step, "the game has ended");
        }
    }
    return true;
}

bool Driver::perform(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Wait:
        return waitFor(step, true);
    case Step::Kind::Gone:
        return waitFor(step, false);
    case Step::Kind::Tap:
        return tap(step);
    case Step::Kind::Down:
    case Step::Kind::Move:
    case Step::Kind::Up:
    case Step::Kind::Type:
    case Step::Kind::Compose:
        touch(step);
        return true;
    case Step::Kind::Seconds:
        // At an interval of 0.02 s, 1.5 seconds make 75 frames.
        frames(step.amount / engine::Director::sharedDirector()->getAnimationInterval());
        return true;
    case Step::Kind::Frames:
        frames(step.amount);
        return true;
    case Step::Kind::Later:
        later(step.amount);
        return true;
    case Step::Kind::Background:
        m_host.enterBackground();
        return true;
    case Step::Kind::Foreground:
        m_host.enterForeground();
        journeyFrame();
        return true;
    case Step::Kind::Shot:
        return shot(step);
    case Step::Kind::Tree:
        std::printf("%s", tree().c_str());
        return true;
    case Step::Kind::Repeat:
        return repeat(step);
    case Step::Kind::When:
        // A node that is not there is no failure: the body is skipped and the step counts as done.
        return !find(step) || playBody(step);
    case Step::Kind::Restart:
        return fail(step, "only the driver's program can start the game again");
    case Step::Kind::Mark:
        mark(step);
        return true;
    case Step::Kind::Await:
        return await(step);
    case Step::Kind::Monkey:
        return playMonkey(step);
    case Step::Kind::Server:
    case Step::Kind::Elsewhere:
    case Step::Kind::Alongside:
        if (const std::string problem = outside(step); !problem.empty()) {
            return fail(step, problem);
        }
        journeyFrame();
        return true;
    }
    return true;
}

// The clock jumps in one move with no frame in between, so the game meets the whole gap when it
// returns. Replies and requests to end are looked at only in the closing frame, which adds one
// more interval to the time.
void Driver::later(double seconds) {
    m_host.enterBackground();
    m_clock.advance(seconds);
    if (m_clockFollower) {
        m_clockFollower(m_clock.unixTime());
    }
    m_host.enterForeground();
    journeyFrame();
}

void Driver::frames(double count) {
    // Rounding matters for counts that come from a division: 149.9999 still makes 150 frames. A
    // count of zero or less makes none.
    for (long i = 0; i < std::lround(count) && !m_endedOnRequest; ++i) {
        journeyFrame();
    }
}

void Driver::touch(const Step& step) {
    switch (step.kind) {
    case Step::Kind::Down:
        m_host.touchDown(step.finger, aimed(step));
        break;
    case Step::Kind::Move:
        m_host.touchMove(step.finger, aimed(step));
        break;
    case Step::Kind::Up:
        m_host.touchUp(step.finger, aimed(step));
        break;
    case Step::Kind::Compose:
        m_host.composeText(step.text);
        break;
    default:
        m_host.typeText(step.text);
        break;
    }
    // The frame lets the game act on the input before the next step looks at it. A finger put down
    // stays down until a step lifts it.
    journeyFrame();
}

bool Driver::shot(const Step& step) {
    const std::string name = shotName(step.text);
    // At the default drawing rate the last drawn frame may be 15 frames old, and the picture would
    // show that one.
    m_host.redraw();
    if (!m_host.saveFrame(m_shots + "/" + name)) {
        return fail(step, "cannot save the picture " + name);
    }
    return true;
}

bool Driver::repeat(const Step& step) {
    for (long round = 0; round < std::lround(step.amount); ++round) {
        // Looked at before each round, so a node that already shows means the body is not played
        // at all. Running out of rounds is a success even when the node never came.
        if (step.target != Step::Target::None && find(step)) {
            break;
        }
        if (!playBody(step)) {
            return false;
        }
    }
    return true;
}

bool Driver::playBody(const Step& step) {
    for (const Step& inner : step.body) {
        // Asking the log after each inner step makes a failure name the inner line rather than
        // that of the enclosing step.
        if (!perform(inner) || !logIsClean(inner)) {
            return false;
        }
    }
    return true;
}

void Driver::mark(const Step& step) {
    std::printf("mark %s\n", step.text.c_str());
    // Standard output to a pipe is buffered, so without the flush a reader would learn of the mark
    // late.
    std::fflush(stdout);
    if (m_marks.empty()) {
        return;
    }
    // One line at a time, at the file's end, whoever else of the journey writes.
    std::ofstream(m_marks, std::ios::app) << step.text << '\n' << std::flush;
}

bool Driver::await(const Step& step) {
    if (m_marks.empty()) {
        return fail(step, "this journey has no other players to wait for");
    }
    const auto giveUp = std::chrono::steady_clock::now() + m_markPatience;
    while (!(m_endRequest && m_endRequest())) {
        // The file is opened afresh and read from its start each time, so a mark written before
        // the wait began counts too, and a file not yet there simply holds no lines. No frame is
        // made meanwhile, so game time stands still.
        std::ifstream marks(m_marks);
        for (std::string line; std::getline(marks, line);) {
            if (line == step.text) {
                return true;
            }
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            return fail(step, "no other player passed \"" + step.text + "\"");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A request to end counts as done here; the game itself ends at the next call to frame.
    return true;
}

bool Driver::playMonkey(const Step& step) {
    // Each monkey of a journey touches differently, and the journey still plays the same every time: a journey
    // that restarts the game plays each part in a process of its own, so the seed moves on by the line.
    Monkey monkey(*this, m_seed + static_cast<uint64_t>(std::max(step.line - 1, 0)));
    const std::string problem = monkey.run(std::lround(step.amount));
    std::printf("%s\n", monkey.summary().c_str());
    std::fflush(stdout);
    return problem.empty() || fail(step, problem);
}

bool Driver::logIsClean(const Step& step) {
    // Taking empties the list, so a problem is blamed on one step only. The failure names the
    // first; the others have already been echoed to standard error.
    if (const auto problems = m_log->take(); !problems.empty()) {
        return fail(step, "the log says: " + problems.front());
    }
    return true;
}

bool Driver::waitFor(const Step& step, bool present) {
    const double interval = engine::Director::sharedDirector()->getAnimationInterval();
    const auto limit = static_cast<long>(std::ceil(m_patience / interval));
    // The limit counts game time. With a patience of 2 s and an interval of 0.5 s it is 4, and the
    // loop looks five times: at once and after each of four frames.
    for (long i = 0; i <= limit && !m_endedOnRequest; ++i) {
        if ((find(step) != nullptr) == present) {
            return true;
        }
        journeyFrame();
    }
    return fail(step,
                engine::format("%s \"%s\" after %.0f s", present ? "no" : "still", step.text.c_str(), m_patience));
}

engine::Point Driver::aimed(const Step& step) const {
    const engine::Size screen = engine::Director::sharedDirector()->getWinSize();
    // On a screen 960 wide, an x of -20 becomes 940. Zero is the near edge, so the far edge has to
    // be given by its full coordinate.
    return {step.x < 0 ? screen.width + step.x : step.x, step.y < 0 ? screen.height + step.y : step.y};
}

std::string Driver::shotName(const std::string& name) const {
    static constexpr std::string_view kSize = "{size}";
    const size_t at = name.find(kSize);
    if (at == std::string::npos) {
        return name;
    }
    const engine::Size pixels = m_host.framePixels();
    std::string named = name;
    // Only the first "{size}" is replaced: "home-{size}.png" becomes "home-1280x720.png" on a
    // frame of 1280 by 720 pixels.
    return named.replace(at, kSize.size(),
                         engine::format("%dx%d", static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
}

bool Driver::tap(const Step& step) {
    engine::Point point = aimed(step);
    if (step.target != Step::Target::Point) {
        // Looks once and does not wait, so a node that takes time to appear needs a wait step
        // before the tap.
        const engine::Node* node = find(step);
        if (!node) {
            return fail(step, "nothing visible shows \"" + step.text + "\"");
        }
        // Only the point is kept, since the node may move or be gone once a frame has run; the
        // finger lifts where it came down.
        point = worldBoxOf(*node).center();
    }
    // Finger 0 is the player's; a tap lasts a frame, as a quick touch does.
    m_host.touchDown(0, point);
    journeyFrame();
    m_host.touchUp(0, point);
    journeyFrame();
    return true;
}

bool Driver::fail(const Step& step, const std::string& why) {
    m_failure = engine::format("line %d: %s", step.line, why.c_str());
    std::fprintf(stderr, "%s\n%s", m_failure.c_str(), tree().c_str());
    const std::string picture = engine::format("%s/failed-line-%d.png", m_shots.c_str(), step.line);
    m_host.redraw();
    // A picture that cannot be saved changes nothing: the reason is already recorded and printed,
    // and the step fails either way.
    if (m_host.saveFrame(picture)) {
        std::fprintf(stderr, "picture: %s\n", picture.c_str());
    }
    return false;
}

} // namespace drive
