// corvane-drive: plays a journey on the real game without a display, as a player would, on a stepped clock.

#include "Desktop/GameSetup.h"
#include "Desktop/Host.h"
#include "Desktop/Options.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Random.h"
#include "Engine/Services/HttpClient.h"
#include "GameApplication.h"
#include "Network/CMDProcessor.h"
#include "Network/OnlineManager.h"
#include "tools/driver/Driver.h"
#include "tools/driver/PrivateServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFailed = 1;
constexpr int kBadUse = 2;

constexpr const char* kUsage = R"(usage: corvane-drive [OPTION...] SCRIPT
  SCRIPT            the journey to play, or - for standard input
  --seed N          makes every random choice of the run repeatable
  --settings FILE   play against these servers instead of a stand-in server of the journey's own
  --assets DIR      the built assets (default: this build's assets)
  --data-dir DIR    the client's saves (default: a fresh folder for the journey)
  --size WxH        the screen's size in pixels (default: 960x640)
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
    return OnlineManager::sharedManager()->pendingCommand() != 0 && !CMDProcessor::sharedInstance()->hasFramesWaiting();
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
            kill(other.pid, SIGKILL);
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

    /// Ends the players beside this one; a failure names the first of them that failed before.
    std::string finish() {
        std::string problem;
        for (const Beside& other : std::exchange(m_beside, {})) {
            int status = 0;
            if (waitpid(other.pid, &status, WNOHANG) == 0) {
                // Switched off like a phone: the window layer would take a polite end for a quit to ask about.
                kill(other.pid, SIGKILL);
                waitpid(other.pid, nullptr, 0);
            } else if (!playedThrough(status) && problem.empty()) {
                problem = "the other client did not play " + other.script + " through";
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

    pid_t launch(const std::string& script, const std::string& dataDir, std::optional<int64_t> seed) const {
        std::vector<std::string> words{programBeside("corvane-drive"),
                                       "--settings",
                                       m_settings,
                                       "--data-dir",
                                       dataDir,
                                       "--assets",
                                       m_options.assets};
        if (seed) {
            words.insert(words.end(), {"--seed", std::to_string(*seed)});
        }
        words.push_back(script);
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> arguments;
            for (std::string& word : words) {
                arguments.push_back(word.data());
            }
            arguments.push_back(nullptr);
            execv(arguments[0], arguments.data());
            _exit(kBadUse);
        }
        return pid;
    }

    const desktop::Options& m_options;
    std::string m_settings;
    std::string m_scratch;
    int m_count = 0;
    std::vector<Beside> m_beside;
};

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

    std::string scriptText;
    if (options->script == "-") {
        scriptText.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else if (const auto text = engine::readFile(options->script)) {
        scriptText = *text;
    } else {
        return fail("cannot read the journey " + options->script);
    }
    const auto steps = drive::parseScript(scriptText, problem);
    if (!steps) {
        return fail(options->script + ": " + problem);
    }

    // A journey starts from nothing: fresh saves, and servers of its own unless it is told of others.
    Scratch scratch;
    if (scratch.path().empty()) {
        return fail("cannot make a folder for the journey");
    }
    if (options->dataDir.empty()) {
        options->dataDir = scratch.path() + "/client";
    }
    // A build that shares another build's assets finds them where that build put them.
    if (options->assets.empty()) {
        options->assets = CORVANE_ASSET_DIR;
    }
    desktop::GameFolders folders = desktop::foldersFor(*options);
    // The journey's time starts at the calendar's and then moves only as the journey steps it, its server's too.
    engine::SteppedClock clock(std::time(nullptr));
    drive::PrivateServer server;
    if (options->settings.empty()) {
        if (!server.start(programBeside("corvane-server"), scratch.path() + "/server", folders.assets, clock.unixTime(),
                          problem)) {
            return fail(problem);
        }
        const auto sample = engine::readFile(CORVANE_SAMPLE_SETTINGS);
        if (!sample) {
            return fail(std::string("cannot read the sample settings ") + CORVANE_SAMPLE_SETTINGS);
        }
        folders.settings = scratch.path() + "/settings.json";
        if (!engine::writeFile(folders.settings, drive::PrivateServer::settingsFor(*sample, server.loginPort()))) {
            return fail("cannot write " + folders.settings);
        }
    }
    if (const auto failure = desktop::prepareGame(folders)) {
        return fail(*failure);
    }

    engine::pinRandomSeed(options->seed);
    desktop::Host host(desktop::Host::Display::Offscreen, options->size);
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
    if (options->settings.empty()) {
        driver.setClockFollower([&server](int64_t unixTime) { server.setTime(unixTime); });
    }
    const std::filesystem::path journeyFolder =
        options->script == "-" ? std::filesystem::current_path() : std::filesystem::path(options->script).parent_path();
    OtherClients others(*options, folders.settings, scratch.path());
    driver.setWorld([&](const drive::Step& step) -> std::string {
        if (step.kind == drive::Step::Kind::Elsewhere) {
            return others.playElsewhere((journeyFolder / step.text).string());
        }
        if (step.kind == drive::Step::Kind::Alongside) {
            return others.startAlongside((journeyFolder / step.text).string());
        }
        if (!options->settings.empty()) {
            return "the journey's servers are not its own";
        }
        if (step.text == "down") {
            server.stop();
            return {};
        }
        std::string why;
        return server.restart(why) ? std::string() : why;
    });
    const bool played = driver.run(*steps);
    if (const std::string beside = others.finish(); !beside.empty()) {
        return fail(beside, kFailed);
    }
    return played ? 0 : kFailed;
}
