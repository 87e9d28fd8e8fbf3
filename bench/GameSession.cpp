/*
 * Runs the whole game in an offscreen window over a temporary folder and moves it on by scripted
 * journeys or by single frames. The constructor sets everything up in a fixed order, ending with
 * the driver; the first step that fails leaves its reason in `m_problem` and no driver. `play`
 * therefore looks at that reason before it uses the driver.
 */
#include "bench/GameSession.h"

#include "Desktop/GameSetup.h"
#include "Desktop/Host.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Services/HttpClient.h"
#include "GameApplication.h"
#include "Network/CMDProcessor.h"
#include "Network/OnlineManager.h"
#include "bench/CpuTime.h"
#include "bench/Figures.h"
#include "tools/driver/Driver.h"
#include "tools/driver/PrivateServer.h"

#include <stdlib.h>

#include <ctime>
#include <filesystem>

namespace {

constexpr engine::Size kScreen{960, 640};

// When the link cannot be resolved, the path is empty and the bare name comes back.
std::string programBeside(const char* name) {
    std::error_code error;
    return (std::filesystem::canonical("/proc/self/exe", error).parent_path() / name).string();
}

/// An answer the game waits for is on its way, and has not come in yet.
bool awaitingReply() {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    http->poll();
    if (http->pendingCount() > 0) {
        return true;
    }
    // A pending command whose frames have already arrived does not count as awaited.
    return OnlineManager::sharedManager()->pendingCommand() != 0 && !CMDProcessor::sharedInstance()->hasFramesWaiting();
}

} // namespace

struct GameSession::Parts {
    std::string scratch;
    desktop::GameFolders folders;
    drive::PrivateServer server;
    engine::SteppedClock clock{std::time(nullptr)};
    desktop::Host host{desktop::Host::Display::Offscreen, kScreen};
    GameApplication application;
    std::unique_ptr<drive::Driver> driver;

    // This body runs before the members are destroyed, so the driver goes first, and the folder is
    // removed while the server object still exists. The error code keeps a failed removal from
    // throwing here.
    ~Parts() {
        driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    }
};

GameSession::GameSession(const std::string& settings) : m_parts(std::make_unique<Parts>()) {
    // `mkdtemp` overwrites the six X's in place, so from then on `folder` holds the real name.
    std::string folder = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        m_problem = "cannot make a folder for the saves";
        return;
    }
    m_parts->scratch = folder;
    m_parts->folders = {settings, benchAssets(), folder + "/client"};
    desktop::GameFolders& folders = m_parts->folders;
    // Without given settings the session starts its own server, on the clock's time. The server
    // comes first because its login port goes into the settings file.
    if (settings.empty()) {
        folders.settings = folder + "/settings.json";
        if (!m_parts->server.start(programBeside("corvane-server"), folder + "/server", folders.assets,
                                   m_parts->clock.unixTime(), m_problem)) {
            return;
        }
        const auto sample = engine::readFile(CORVANE_SAMPLE_SETTINGS);
        if (!sample || !engine::writeFile(folders.settings,
                                          drive::PrivateServer::settingsFor(*sample, m_parts->server.loginPort()))) {
            m_problem = "cannot write the settings";
            return;
        }
    }
    // A returned value means failure even when its text is empty.
    if (const auto failure = desktop::prepareGame(folders)) {
        m_problem = failure->empty() ? "the settings do not load" : *failure;
        return;
    }
    // Marks are running totals of the process's CPU time: 0.20 followed by 0.35 means the second
    // step took 0.15.
    m_startMarks.emplace_back("the settings read", processCpuSeconds());
    if (!m_parts->host.open()) {
        m_problem = "no offscreen display";
        return;
    }
    m_startMarks.emplace_back("the window open", processCpuSeconds());
    if (!m_parts->host.launch(m_parts->application)) {
        m_problem = "the game refused to start";
        return;
    }
    m_startMarks.emplace_back("the game launched", processCpuSeconds());
    m_parts->driver = std::make_unique<drive::Driver>(m_parts->host, m_parts->clock);
    m_parts->driver->setReplyWatch(awaitingReply);
    m_parts->driver->setShotFolder(folder);
}

GameSession::~GameSession() = default;

// A failed run leaves `m_problem` set, so every later call returns false at once.
bool GameSession::play(const std::string& journey) {
    if (!m_problem.empty()) {
        return false;
    }
    const auto steps = drive::parseScript(journey, m_problem);
    if (!steps) {
        return false;
    }
    if (!m_parts->driver->run(*steps)) {
        m_problem = m_parts->driver->failure();
        return false;
    }
    return true;
}

void GameSession::frame(bool drawn) {
    m_parts->driver->frame(drawn);
    // The driver keeps every problem the log names for a journey to report; the log file has them already, and kept
    // over many rounds they would count as the game's own heap.
    (void)m_parts->driver->takeLogProblems();
}

void GameSession::drawEveryFrame() {
    if (m_parts->driver) {
        m_parts->driver->setDrawEvery(1);
    }
}

// Settings the session wrote itself lie in its temporary folder and vanish with it, so another
// process may use this path only while the session lives.
const std::string& GameSession::settings() const {
    return m_parts->folders.settings;
}
