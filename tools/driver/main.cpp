// corvane-drive: plays a journey on the real game without a display, as a player would, on a stepped clock.

#include "Desktop/GameSetup.h"
#include "Desktop/Host.h"
#include "Desktop/Options.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/HttpClient.h"
#include "GameApplication.h"
#include "Network/CMDProcessor.h"
#include "Network/OnlineManager.h"
#include "tools/driver/ChildProgram.h"
#include "tools/driver/Driver.h"
#include "tools/driver/PrivateServer.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kFailed = 1;
constexpr int kBadUse = 2;
// A client asked to end gets this long, in real time, before it is switched off.
constexpr auto kPoliteEnd = std::chrono::seconds(60);
constexpr auto kEndPoll = std::chrono::milliseconds(20);

constexpr const char* kUsage = R"(usage: corvane-drive [OPTION...] SCRIPT
  SCRIPT            the journey to play, or - for standard input
  --seed N          makes every random choice of the run repeatable
  --settings FILE   play against these servers instead of a stand-in server of the journey's own
  --assets DIR      the built assets (default: this build's assets)
  --data-dir DIR    the client's saves (default: a fresh folder for the journey)
  --size WxH        the screen's size in pixels (default: 960x640)
  --new-roles FILE  what the roles made on the journey's own server start with (see corvane-server --help)
  --start-time HH:MM
                    the journey's clock starts today at this time (UTC), for a journey whose day must not end on
                    its way (default: the calendar's time)
  --marks FILE      the file where the players of one journey tell each other the marks they pass (default: a
                    fresh one, handed on to the players the journey starts)
  --help            this text
Pictures taken by "shot", and the picture of a failed line, go to the current folder.
)";

/// The journey's own folders, gone with it.
class Scratch {
public:
    Scratch() : m_path((std::filesystem::temp_directory_path() / "corvane-drive-XXXXXX").string()) {
        if (!mkdtemp(m_path.data())) {
            m_path.clear();
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        if (!m_path.empty()) {
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

int fail(const std::string& line, int status = kBadUse) {
    if (!line.empty()) {
        std::fprintf(stderr, "corvane-drive: %s\n", line.c_str());
    }
    return status;
}

std::string programBeside(const char* name) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    return (self.parent_path() / name).string();
}

/// Whether an answer that the game waits for is still on its way; answers already received wait for the frame.
bool replyOnItsWay() {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    if (http->pendingCount() > 0) {
        http->poll();
        if (http->pendingCount() > 0) {
            return true;
        }
    }
    return OnlineManager::sharedManager()->repliesAwaited() > 0 && !CMDProcessor::sharedInstance()->hasFramesWaiting();
}

/// The other clients a journey starts on its servers: each plays a journey of its own as another phone would.
class OtherClients {
public:
    OtherClients(const desktop::Options& options, std::string settings, std::string scratch)
        : m_options(options), m_settings(std::move(settings)), m_scratch(std::move(scratch)) {}
    OtherClients(const OtherClients&) = delete;
    OtherClients& operator=(const OtherClients&) = delete;
    ~OtherClients() {
        for (const Beside& other : m_beside) {
            kill(-other.pid, SIGKILL);
            waitpid(other.pid, nullptr, 0);
        }
    }

    /// Plays `script` to its end with a copy of this client's saves, so on the same account; an empty answer when it
    /// played through.
    std::string playElsewhere(const std::string& script) {
        const std::string dataDir = m_scratch + "/elsewhere-" + std::to_string(++m_count);
        std::error_code error;
        std::filesystem::copy(m_options.dataDir, dataDir, std::filesystem::copy_options::recursive, error);
        if (error) {
            return "cannot copy the saves for the other client: " + error.message();
        }
        const pid_t pid = launch(script, dataDir, m_options.seed);
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid) {
            return "cannot start the other client";
        }
        return playedThrough(status) ? std::string() : "the other client did not play " + script + " through";
    }

    /// Starts `script` for another player on fresh saves, with a seed of its own so that its choices differ.
    std::string startAlongside(const std::string& script) {
        const std::string dataDir = m_scratch + "/alongside-" + std::to_string(++m_count);
        const std::optional<int64_t> seed =
            m_options.seed ? std::optional<int64_t>(*m_options.seed + m_count) : std::nullopt;
        const pid_t pid = launch(script, dataDir, seed);
        if (pid < 0) {
            return "cannot start the other client";
        }
        m_beside.push_back({pid, script});
        return {};
    }

    /// Ends the players beside this one as a phone's system would, politely; a failure names the first of them that
    /// failed before or did not end cleanly.
    std::string finish() {
        std::string problem;
        for (const Beside& other : std::exchange(m_beside, {})) {
            int status = 0;
            pid_t ended = waitpid(other.pid, &status, WNOHANG);
            if (ended == 0) {
                kill(other.pid, SIGTERM);
                ended = waitUntil(other.pid, status, std::chrono::steady_clock::now() + kPoliteEnd);
                if (ended == 0) {
                    // The whole group: the other driver and the game it plays.
                    kill(-other.pid, SIGKILL);
                    waitpid(other.pid, nullptr, 0);
                    keepFirst(problem, "the other client playing " + other.script + " did not end when asked");
                    continue;
                }
            }
            if (!playedThrough(status)) {
                keepFirst(problem, "the other client did not play " + other.script + " through");
            }
        }
        return problem;
    }

private:
    struct Beside {
        pid_t pid;
        std::string script;
    };

    static bool playedThrough(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

    static void keepFirst(std::string& problem, const std::string& found) {
        if (problem.empty()) {
            problem = found;
        }
    }

    /// The child's id once it has ended, 0 while it runs on past the deadline.
    static pid_t waitUntil(pid_t pid, int& status, std::chrono::steady_clock::time_point deadline) {
        while (true) {
            const pid_t ended = waitpid(pid, &status, WNOHANG);
            if (ended != 0 || std::chrono::steady_clock::now() >= deadline) {
                return ended;
            }
            std::this_thread::sleep_for(kEndPoll);
        }
    }

    pid_t launch(const std::string& script, const std::string& dataDir, std::optional<int64_t> seed) const {
        std::vector<std::string> words{programBeside("corvane-drive"),
                                       "--settings",
                                       m_settings,
                                       "--data-dir",
                                       dataDir,
                                       "--assets",
                                       m_options.assets,
                                       "--marks",
                                       m_options.marks};
        if (seed) {
            words.insert(words.end(), {"--seed", std::to_string(*seed)});
        }
        words.push_back(script);
        // A group of its own, so that switching it off reaches the game it plays as well.
        return drive::ChildProgram(std::move(words), {.ownGroup = true}).pid();
    }

    const desktop::Options& m_options;
    std::string m_settings;
    std::string m_scratch;
    int m_count = 0;
    std::vector<Beside> m_beside;
};

/// Set by a polite end from outside (SIGTERM), as a phone's system ends an app.
volatile std::sig_atomic_t g_askedToEnd = 0;

/// The client playing now, to which the driver hands a polite end on.
volatile pid_t g_client = 0;

void onAskedToEnd(int /*signal*/) {
    g_askedToEnd = 1;
}

void passEndOn(int /*signal*/) {
    g_askedToEnd = 1;
    if (g_client > 0) {
        kill(g_client, SIGTERM);
    }
}

void onSignal(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigaction(signal, &action, nullptr);
}

/// The journey's lines between restarts: each part is played by a client of its own.
std::vector<std::vector<drive::Step>> partsOf(const std::vector<drive::Step>& steps) {
    std::vector<std::vector<drive::Step>> parts(1);
    for (const drive::Step& step : steps) {
        if (step.kind == drive::Step::Kind::Restart) {
            parts.emplace_back();
        } else {
            parts.back().push_back(step);
        }
    }
    return parts;
}

/// A line on the pipe between a client and the driver that holds its world: no line breaks inside.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text + "\n";
}

bool writeAll(int descriptor, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0) {
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

std::optional<std::string> readLine(int descriptor) {
    std::string line;
    char c = 0;
    while (true) {
        const ssize_t got = read(descriptor, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return line.empty() ? std::nullopt : std::optional<std::string>(line);
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
}

/// The line with which a client says where the journey's time stands when it ends.
constexpr char kTimeLetter = 't';

/// What a client may ask of the world it plays in, by the step's kind.
constexpr std::pair<drive::Step::Kind, char> kWorldKinds[] = {
    {drive::Step::Kind::Server, 's'},
    {drive::Step::Kind::Elsewhere, 'e'},
    {drive::Step::Kind::Alongside, 'a'},
};

/// One client: the game on this process, playing one part of the journey. Steps on the world go to the driver over
/// the pipes; when `restartAfter` is set the game ends at the end of the part as a player closes it.
int playClient(const std::vector<drive::Step>& steps, bool restartAfter, const desktop::Options& options, uint64_t seed,
               drive::PrivateServer* server, int64_t startTime, int requests, int answers) {
    // Ours, installed before the window layer starts: that layer leaves a handler it finds in place.
    onSignal(SIGTERM, onAskedToEnd);

    engine::pinRandomSeed(options.seed);
    engine::SteppedClock clock(startTime);
    desktop::Host host(desktop::Host::Display::Offscreen, options.size);
    if (!host.open()) {
        return fail("no offscreen display");
    }
    desktop::loadKeyMap(host);
    GameApplication application;
    if (!host.launch(application)) {
        return fail("the game refused to start", kFailed);
    }
    drive::Driver driver(host, clock);
    driver.setReplyWatch(replyOnItsWay);
    driver.setEndRequest([] { return g_askedToEnd != 0; });
    driver.setSeed(seed);
    driver.setMarks(options.marks);
    if (server) {
        // The server's clock is shared memory: the game's steps move it from this process too.
        driver.setClockFollower([server](int64_t unixTime) { server->setTime(unixTime); });
    }
    driver.setWorld([&](const drive::Step& step) -> std::string {
        for (const auto& [kind, letter] : kWorldKinds) {
            if (kind == step.kind) {
                if (!writeAll(requests, oneLine(std::string(1, letter) + step.text))) {
                    return "the driver does not listen";
                }
                return readLine(answers).value_or("the driver did not answer");
            }
        }
        return "no such step on the world";
    });
    const bool played = driver.run(steps);
    if (played && restartAfter && !driver.endedOnRequest()) {
        driver.endGame();
    }
    // The next part goes on from the journey's time, not the calendar's.
    writeAll(requests, oneLine(kTimeLetter + std::to_string(clock.unixTime())));
    return played ? 0 : kFailed;
}

/// Plays one part of the journey in a new client process, carrying out its steps on the world; true when the part
/// played through and the client ended cleanly.
bool playPart(const std::vector<drive::Step>& steps, bool restartAfter, const desktop::Options& options, uint64_t seed,
              drive::PrivateServer* server, int64_t& journeyTime,
              const std::function<std::string(const drive::Step&)>& world) {
    int requests[2] = {-1, -1};
    int answers[2] = {-1, -1};
    if (pipe(requests) != 0 || pipe(answers) != 0) {
        fail("cannot make the pipes for the game", kFailed);
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t driverPid = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        fail("cannot start the game", kFailed);
        return false;
    }
    if (pid == 0) {
        // The game goes with its driver, as an app goes with a phone switched off; a driver killed before this line
        // has already gone.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != driverPid) {
            std::_Exit(kFailed);
        }
        close(requests[0]);
        close(answers[1]);
        const int status = playClient(steps, restartAfter, options, seed, server, journeyTime, requests[1], answers[0]);
        std::fflush(stdout);
        // The driver's own objects belong to the parent; this process leaves as the game's end leaves it.
        std::exit(status);
    }
    g_client = pid;
    close(requests[1]);
    close(answers[0]);
    while (const auto request = readLine(requests[0])) {
        if (!request->empty() && request->front() == kTimeLetter) {
            journeyTime = std::strtoll(request->c_str() + 1, nullptr, 10);
            continue;
        }
        drive::Step step;
        for (const auto& [kind, letter] : kWorldKinds) {
            if (!request->empty() && request->front() == letter) {
                step.kind = kind;
            }
        }
        step.text = request->substr(std::min<size_t>(1, request->size()));
        writeAll(answers[1], oneLine(world(step)));
    }
    close(requests[0]);
    close(answers[1]);
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(pid, &status, 0);
    } while (ended < 0 && errno == EINTR);
    g_client = 0;
    if (ended != pid) {
        return false;
    }
    if (WIFSIGNALED(status)) {
        fail(engine::format("the game died of signal %d", WTERMSIG(status)), kFailed);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The journey's lines, from its file or from standard input for "-"; nothing, with the problem, when they cannot
/// be read.
std::optional<std::vector<drive::Step>> readJourney(const std::string& script, std::string& problem) {
    std::string text;
    if (script == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else if (const auto file = engine::readFile(script)) {
        text = *file;
    } else {
        problem = "cannot read the journey " + script;
        return std::nullopt;
    }
    std::string why;
    auto steps = drive::parseScript(text, why);
    if (!steps) {
        problem = script + ": " + why;
    }
    return steps;
}

/// Starts the journey's own server in the scratch folder and writes the settings that lead the game to it.
bool startOwnServer(drive::PrivateServer& server, const desktop::Options& options, const std::string& scratch,
                    int64_t now, desktop::GameFolders& folders, std::string& problem) {
    if (!server.start(programBeside("corvane-server"), scratch + "/server", folders.assets, now, problem,
                      options.newRoles)) {
        return false;
    }
    const auto sample = engine::readFile(CORVANE_SAMPLE_SETTINGS);
    if (!sample) {
        problem = std::string("cannot read the sample settings ") + CORVANE_SAMPLE_SETTINGS;
        return false;
    }
    folders.settings = scratch + "/settings.json";
    if (!engine::writeFile(folders.settings, drive::PrivateServer::settingsFor(*sample, server.loginPort()))) {
        problem = "cannot write " + folders.settings;
        return false;
    }
    return true;
}

/// Carries out a step on the world around the game: other clients, and the journey's own server when it has one.
std::string actOutside(const drive::Step& step, const std::filesystem::path& journeyFolder, OtherClients& others,
                       drive::PrivateServer* ownServer) {
    if (step.kind == drive::Step::Kind::Elsewhere) {
        return others.playElsewhere((journeyFolder / step.text).string());
    }
    if (step.kind == drive::Step::Kind::Alongside) {
        return others.startAlongside((journeyFolder / step.text).string());
    }
    if (!ownServer) {
        return "the journey's servers are not its own";
    }
    if (step.text == "down") {
        ownServer->stop();
        return {};
    }
    if (step.text == "refusing" || step.text == "answering") {
        return ownServer->refuseSome(step.text == "refusing") ? std::string() : "the server is not running";
    }
    std::string why;
    return ownServer->restart(why) ? std::string() : why;
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    auto options = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), true, problem);
    if (!options) {
        return fail(problem + " (see --help)");
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    const auto steps = readJourney(options->script, problem);
    if (!steps) {
        return fail(problem);
    }

    // A journey starts from nothing: fresh saves, and servers of its own unless it is told of others.
    Scratch scratch;
    if (scratch.path().empty()) {
        return fail("cannot make a folder for the journey");
    }
    if (options->dataDir.empty()) {
        options->dataDir = scratch.path() + "/client";
    }
    if (options->marks.empty()) {
        options->marks = scratch.path() + "/marks";
    }
    // A build that shares another build's assets finds them where that build put them.
    if (options->assets.empty()) {
        options->assets = CORVANE_ASSET_DIR;
    }
    desktop::GameFolders folders = desktop::foldersFor(*options);
    // The journey's time starts at the calendar's and then moves only as the journey steps it, its server's too.
    const int64_t now = std::time(nullptr);
    constexpr int64_t kDay = 24 * 60 * 60;
    engine::SteppedClock clock(options->startSecond ? now - now % kDay + *options->startSecond : now);
    // Without a seed the run picks one, and names it in what it prints, so that a failure can be played again.
    const uint64_t seed = options->seed ? static_cast<uint64_t>(*options->seed) : std::random_device()();
    drive::PrivateServer server;
    server.setSeed(seed);
    if (options->settings.empty() &&
        !startOwnServer(server, *options, scratch.path(), clock.unixTime(), folders, problem)) {
        return fail(problem);
    }
    if (const auto failure = desktop::prepareGame(folders)) {
        return fail(*failure);
    }

    const std::filesystem::path journeyFolder =
        options->script == "-" ? std::filesystem::current_path() : std::filesystem::path(options->script).parent_path();
    OtherClients others(*options, folders.settings, scratch.path());
    drive::PrivateServer* ownServer = options->settings.empty() ? &server : nullptr;
    const auto world = [&](const drive::Step& step) { return actOutside(step, journeyFolder, others, ownServer); };
    // The game runs in a process of its own for each part, so that a restart starts it afresh, as a phone would.
    const auto parts = partsOf(*steps);
    int64_t journeyTime = clock.unixTime();
    onSignal(SIGTERM, passEndOn);
    bool played = true;
    for (size_t part = 0; part < parts.size() && played && !g_askedToEnd; ++part) {
        played = playPart(parts[part], part + 1 < parts.size(), *options, seed, ownServer, journeyTime, world);
    }
    if (const std::string beside = others.finish(); !beside.empty()) {
        return fail(beside, kFailed);
    }
    // The journey's server ends with it; a report of its sanitizers, or any end but a clean one, fails the journey.
    server.stop();
    if (const std::string fault = server.fault(); !fault.empty()) {
        return fail(fault, kFailed);
    }
    return played ? 0 : kFailed;
}
