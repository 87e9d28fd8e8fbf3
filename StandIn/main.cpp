// corvane-server: the login and game servers on loopback, for play without an operator and for tests.

#include "Config/GameData.h"
#include "Engine/Core/FileUtils.h"
#include "Engine/Core/Log.h"
#include "Platform/Settings.h"
#include "StandIn/ClockFile.h"
#include "StandIn/GameServer.h"
#include "StandIn/LoginCommands.h"
#include "StandIn/LoginServer.h"
#include "StandIn/Refusals.h"
#include "StandIn/Saves.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Runs a login server and a game server over one shared Saves and one shared Refusals, and waits
// for signals until one ends them. main reads the options, opens the clock file, loads the
// settings and tables, blocks the signals, opens the saves and then starts the servers, the game
// server first because the login server is given its port. Trouble before the servers start ends
// with kBadUsage through fail; a server that does not start ends with kCannotRun.
constexpr int kBadUsage = 2;
constexpr int kCannotRun = 1;
constexpr uint16_t kDefaultGamePort = 18090;
constexpr uint16_t kDefaultLoginPort = 18080;

constexpr const char* kUsage =
    "usage: corvane-server [--settings FILE] [--data-dir DIR] [--assets DIR] [--game-port N] [--login-port N]\n"
    "                      [--developer] [--clock FILE] [--new-roles FILE] [--seed N]\n"
    "  --settings FILE   the signature templates and keys (default: the sample settings)\n"
    "  --data-dir DIR    where the saves live (default: $XDG_DATA_HOME/corvane/server)\n"
    "  --assets DIR      the built assets whose tables the servers read (default: this build's)\n"
    "  --game-port N     the game server's loopback port; 0 picks a free one (default 18090)\n"
    "  --login-port N    the login server's loopback port; 0 picks a free one (default 18080)\n"
    "  --developer       honour the developer's item grants\n"
    "  --clock FILE      read the time from FILE, eight bytes of Unix seconds that the starter moves\n"
    "                    (default: the system's clock)\n"
    "  --new-roles FILE  what new roles start with, in order of making: level, experience, town, money, main\n"
    "                    task, won stages, partners (JSON: {\"roles\": [{\"level\": 9, \"exp\": 800, \"task\": 7,\n"
    "                    \"won\": [11], \"partners\": [{\"id\": 1001, \"seat\": 1}]}]})\n"
    "  --seed N          picks the requests refused while refusing (default 1)\n"
    "Once both listen, one line \"login PORT game PORT\" goes to standard output. SIGUSR1 makes both servers refuse\n"
    "one request in four with an error result, SIGUSR2 makes them answer again; SIGINT and SIGTERM end them.\n";

// An empty clock or newRoles means that the option was not given. dataDir is filled in by
// readOptions, since its default depends on the environment.
struct Options {
    std::string settings = CORVANE_SAMPLE_SETTINGS;
    std::string dataDir;
    std::string assets = CORVANE_ASSET_DIR;
    uint16_t gamePort = kDefaultGamePort;
    uint16_t loginPort = kDefaultLoginPort;
    bool developer = false;
    std::string clock;
    std::string newRoles;
    uint64_t seed = 1;
};

// A set but empty XDG_DATA_HOME counts as unset. With HOME=/home/u the result is
// /home/u/.local/share/corvane/server; with neither variable it lies under the current directory.
std::string defaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path root = data && *data ? std::filesystem::path(data)
                                       : home        ? std::filesystem::path(home) / ".local/share"
                                                     : std::filesystem::path(".");
    return (root / "corvane" / "server").string();
}

// Takes the whole text or nothing: "80x" stops before the end, "65536" does not fit sixteen bits
// and "-1" is no unsigned number. "0" passes and asks for a free port.
std::optional<uint16_t> portOf(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return port;
}

int fail(const std::string& line) {
    std::fprintf(stderr, "corvane-server: %s\n", line.c_str());
    return kBadUsage;
}

// Returns nullopt so that readOptions can report, set the status and leave in one statement.
std::nullopt_t failWith(int& exitStatus, const std::string& line) {
    exitStatus = fail(line);
    return std::nullopt;
}

/// The command line's options; without them, `exitStatus` holds what to end with (0 after --help).
std::optional<Options> readOptions(int argc, char** argv, int& exitStatus) {
    Options options;
    options.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            exitStatus = 0;
            return std::nullopt;
        }
        if (option == "--developer") {
            options.developer = true;
            continue;
        }
        // Whatever gets this far needs a value. An unknown option in last place ends here as well,
        // which is why the message names both cases.
        if (i + 1 >= argc) {
            return failWith(exitStatus, "unknown option or missing value: " + std::string(option));
        }
        // The next argument is taken as it stands, even if it looks like an option: "--data-dir
        // --developer" names a directory.
        const std::string_view value = argv[++i];
        if (option == "--settings") {
            options.settings = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--assets") {
            options.assets = value;
        } else if (option == "--clock") {
            options.clock = value;
        } else if (option == "--new-roles") {
            options.newRoles = value;
        } else if (option == "--seed") {
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
                return failWith(exitStatus, "not a seed: " + std::string(value));
            }
        } else if (option == "--game-port" || option == "--login-port") {
            const std::optional<uint16_t> port = portOf(value);
            if (!port) {
                return failWith(exitStatus, "not a port: " + std::string(value));
            }
            (option == "--game-port" ? options.gamePort : options.loginPort) = *port;
        } else {
            return failWith(exitStatus, "unknown option: " + std::string(option));
        }
    }
    return options;
}

/// Loads the settings file and the tables that both servers read; what went wrong, or nothing.
std::optional<std::string> loadSettingsAndTables(const Options& options) {
    platform::Settings& settings = *platform::Settings::sharedSettings();
    // The file check comes first, so a directory or a missing path is refused before load is
    // tried.
    if (!std::filesystem::is_regular_file(options.settings) || !settings.load(options.settings)) {
        return "cannot read the settings file " + options.settings;
    }
    if (!std::filesystem::is_directory(std::filesystem::path(options.assets) / "config")) {
        return "no tables in " + options.assets;
    }
    // Must be set before the tables load, as they are looked for under this root.
    engine::FileUtils::sharedInstance()->setAssetRoot(options.assets);
    if (!GameData::loadAllConf()) {
        return "the tables in " + options.assets + " do not load";
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    const std::optional<Options> read = readOptions(argc, argv, exitStatus);
    if (!read) {
        return exitStatus;
    }
    const Options& options = *read;

    // Declared before the saves and the servers so that it is destroyed after them: saves.now
    // keeps a bare pointer to it.
    std::unique_ptr<ClockFile> clock;
    if (!options.clock.empty()) {
        std::string problem;
        clock = ClockFile::open(options.clock, problem);
        if (!clock) {
            return fail(problem);
        }
    }
    if (const std::optional<std::string> problem = loadSettingsAndTables(options)) {
        return fail(*problem);
    }
    platform::Settings& settings = *platform::Settings::sharedSettings();

    // The servers stop, or switch their refusals, on these signals; they are waited for rather than handled.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGUSR1, SIGUSR2}) {
        sigaddset(&signals, signal);
    }
    // Blocked before the servers start, because new threads inherit the mask. A thread without it
    // could receive SIGTERM or SIGUSR1, whose default action ends the whole process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Saves saves;
    if (!options.newRoles.empty()) {
        std::string problem;
        std::optional<StartingRoles> starts = StartingRoles::load(options.newRoles, problem);
        if (!starts) {
            return fail(problem);
        }
        saves.newRoles = std::move(*starts);
    }
    if (!saves.open(options.dataDir)) {
        return fail("cannot open the saves in " + options.dataDir);
    }
    if (clock) {
        saves.now = [file = clock.get()] { return file->now(); };
    }
    // Both servers hold a pointer to this object, so it is declared ahead of them and outlives
    // them.
    Refusals refusals(options.seed);
    GameServer game(saves);
    game.allowDeveloperGrants(options.developer);
    game.useRefusals(&refusals);
    if (!game.start(options.gamePort)) {
        return kCannotRun;
    }
    // game.port() is asked for after the start, since with --game-port 0 the number is not chosen
    // until then.
    LoginServer login(saves, LoginCommands::signingFromSettings(settings), game.port());
    login.useRefusals(&refusals);
    if (!login.start(options.loginPort)) {
        return kCannotRun;
    }
    std::printf("login %u game %u\n", static_cast<unsigned>(login.port()), static_cast<unsigned>(game.port()));
    // Output to a pipe is buffered in full, so without the flush a starter waiting for the ports
    // would see nothing while the servers run.
    std::fflush(stdout);

    int received = 0;
    // SIGUSR1 turns the refusals on and SIGUSR2 off, and both go back to waiting. SIGINT, SIGTERM
    // or a failed wait leaves the loop for an orderly stop.
    while (sigwait(&signals, &received) == 0 && (received == SIGUSR1 || received == SIGUSR2)) {
        refusals.setOn(received == SIGUSR1);
    }
    login.stop();
    game.stop();
    return 0;
}
