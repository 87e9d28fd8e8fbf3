#pragma once

#include "Engine/Core/Geometry.h"
#include "tools/driver/Script.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class Node;
class SteppedClock;
} // namespace engine

namespace desktop {
class Host;
}

namespace drive {

/// Plays a journey on the real game, without a display, on a stepped clock: it can do only what a player can do and
/// see, and every touch goes through the real dispatcher.
///
/// A failed line prints its number and the visible tree, saves a picture and ends the journey; so does a missing asset
/// or an assertion line in the log.
class Driver {
public:
    /// Whether a reply is still on its way to the game; the clock waits for it rather than running ahead.
    using ReplyWatch = std::function<bool()>;
    /// Carries out a step on the world outside the game (its server, another client); an empty answer means done,
    /// any other names what went wrong.
    using World = std::function<std::string(const Step&)>;
    /// Hears the calendar time each time the clock moves, so that a world outside the game can keep it too.
    using ClockFollower = std::function<void(int64_t unixTime)>;

    Driver(desktop::Host& host, engine::SteppedClock& clock);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Whether someone outside has asked the game to end, as a phone's system may; the journey then ends there.
    using EndRequest = std::function<bool()>;

    void setReplyWatch(ReplyWatch watch) { m_replyWatch = std::move(watch); }
    /// How long, in real time, the clock waits for a reply before taking it for lost.
    void setReplyPatience(std::chrono::milliseconds patience) { m_replyPatience = patience; }
    void setEndRequest(EndRequest request) { m_endRequest = std::move(request); }
    void setWorld(World world) { m_world = std::move(world); }
    void setClockFollower(ClockFollower follower) { m_clockFollower = std::move(follower); }
    /// How long a wait may take, in seconds of game time.
    void setPatience(double seconds) { m_patience = seconds; }
    /// Where `shot` and failure pictures go.
    void setShotFolder(std::string folder) { m_shots = std::move(folder); }
    /// The file where the players of the journey write the marks they pass and wait for each other's; none by default.
    void setMarks(std::string file) { m_marks = std::move(file); }
    /// How long `await` waits for another player's mark, in real time.
    void setMarkPatience(std::chrono::milliseconds patience) { m_markPatience = patience; }
    /// How often a journey's frames reach GL: one in this many; 1 draws every frame, as the game itself does.
    void setDrawEvery(long frames) { m_drawEvery = frames > 0 ? frames : 1; }

    /// Runs the steps; false after the first that fails, which `failure` then describes. A game that ends before
    /// the last step fails the journey, unless it was asked to end.
    bool run(const std::vector<Step>& steps);
    const std::string& failure() const { return m_failure; }
    /// Ends the game as a player closing it would: the scene leaves, and nothing more is drawn.
    void endGame();
    /// Whether the game was asked to end and did.
    bool endedOnRequest() const { return m_endedOnRequest; }

    /// One frame of the game, after any reply on its way has arrived; drawn to GL unless `toScreen` is false.
    void frame(bool toScreen = true);
    desktop::Host& host() { return m_host; }
    /// Carries out a step on the world outside the game; empty when done, otherwise what went wrong.
    std::string outside(const Step& step);
    /// The log's assertion and missing-asset lines since the last call.
    std::vector<std::string> takeLogProblems();
    /// The seed of the run's own random choices, such as the monkey's.
    void setSeed(uint64_t seed) { m_seed = seed; }
    /// The visible nodes, one a line: class, name, text and rectangle in design points.
    std::string tree() const;
    /// The first visible node that shows the step's text or picture, has its class, or carries its member name.
    engine::Node* find(const Step& step) const;

private:
    /// Holds the clock while a reply is on its way, up to the reply patience.
    void waitForReply();
    /// A frame of the journey's own steps, drawn to GL now and then.
    void journeyFrame();
    bool perform(const Step& step);
    /// Moves the clocks on by that much while the game is in the background.
    void later(double seconds);
    /// Runs this many frames, fewer when the game is asked to end.
    void frames(double count);
    /// A finger's down, move or up, or typed text, and the frame that shows it.
    void touch(const Step& step);
    bool shot(const Step& step);
    bool repeat(const Step& step);
    /// Plays the steps of a repeat's or a when's body once; false when one failed.
    bool playBody(const Step& step);
    bool playMonkey(const Step& step);
    /// Prints the mark and adds it to the journey's marks.
    void mark(const Step& step);
    /// Waits until the journey's marks hold the step's, up to the mark patience.
    bool await(const Step& step);
    /// Fails the step when the log has shown an assertion or a missing asset since it was last asked.
    bool logIsClean(const Step& step);
    bool waitFor(const Step& step, bool present);
    bool tap(const Step& step);
    /// The step's point in design points; a negative coordinate counts from the right or the top edge.
    engine::Point aimed(const Step& step) const;
    /// A picture's file name, with "{size}" standing for the screen's size in pixels.
    std::string shotName(const std::string& name) const;
    bool fail(const Step& step, const std::string& why);

    desktop::Host& m_host;
    engine::SteppedClock& m_clock;
    ReplyWatch m_replyWatch;
    std::chrono::milliseconds m_replyPatience;
    /// A reply that did not come in time is lost; the clock runs on until the watch has nothing on its way.
    bool m_replyLost = false;
    EndRequest m_endRequest;
    bool m_endedOnRequest = false;
    World m_world;
    ClockFollower m_clockFollower;
    double m_patience = 60;
    uint64_t m_seed = 1;
    long m_frames = 0;
    long m_drawEvery;
    std::string m_shots = ".";
    std::string m_marks;
    std::chrono::milliseconds m_markPatience{60000};
    std::string m_failure;
    struct LogWatch;
    std::unique_ptr<LogWatch> m_log;
};

/// The class of a node as a player-facing tree shows it, without namespaces.
std::string classNameOf(const engine::Node& node);
/// A node's rectangle in design points.
engine::Rect worldBoxOf(const engine::Node& node);

} // namespace drive
