#include "tests/login/LoginServerFixture.h"

#include "Platform/Settings.h"
#include "tests/support/Folders.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Limits each wait for output, not the start as a whole; a server that prints its line in pieces
// gets the full time again for each piece.
constexpr int kStartMilliseconds = 10000;

// Server and game both get their settings from this text, so the signature patterns and the key
// agree on both sides. Only the port differs.
constexpr const char* kSettings = R"({
    "login": {
        "host": "http://127.0.0.1:%PORT%",
        "signatures": {
            "801": "login:{username}:{passwordMd5}:{time}:test",
            "802": "zone:{userId}:{zoneId}:{time}:test",
            "803": "role:{userId}:{zoneId}:{roleType}:{roleNick}:{time}:test",
            "805": "platform:{username}:{time}:test",
            "808": "delete:{userId}:{zoneId}:{roleId}:{time}:test",
            "sid": "sid:{accountId}:{time}:test"
        },
        "signingKey": "test-signing-key-000001"
    },
    "sdk": {"cpid": 1, "gameId": 2, "accountPassword": "testaccount", "contactEmail": "player@localhost"},
    "analytics": {"appKey": "test"}
})";

} // namespace

std::string LoginServerFixture::settingsFor(int port) {
    std::string text = kSettings;
    const std::string mark = "%PORT%";
    // The mark must stay in the template: without it find() gives npos and replace() throws.
    text.replace(text.find(mark), mark.size(), std::to_string(port));
    return text;
}

LoginServerFixture::LoginServerFixture() {
    char pattern[] = "/tmp/corvane-login-XXXXXX";
    const char* made = mkdtemp(pattern);
    m_folder = made ? made : "";
}

LoginServerFixture::~LoginServerFixture() {
    // A start that never forked, or whose fork failed, leaves -1 here, and kill(-1) would signal
    // every process the user may signal.
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        // Reaps the child, so no zombie remains and the server can no longer write into the folder
        // removed below.
        waitpid(m_pid, nullptr, 0);
    }
    if (m_out >= 0) {
        close(m_out);
    }
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

bool LoginServerFixture::start() {
    if (m_folder.empty()) {
        return false;
    }
    const std::string settings = m_folder + "/settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server reads it. Its port 0 is only a filler, since the real one is not known yet.
    std::ofstream(settings) << settingsFor(0);
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    const std::string program = folders::build() + "/bin/corvane-server";
    std::vector<std::string> arguments{program,        "--settings", settings,      "--data-dir", m_folder + "/saves",
                                       "--login-port", "0",          "--game-port", "0"};
    m_pid = fork();
    if (m_pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers copied from the test
        // process, and the closing pipe makes the parent's read return 0, so start() gives up at
        // once.
        _exit(127);
    }
    // The parent must drop its write end, or read() would never report the end of output after the
    // server dies.
    close(out[1]);
    m_out = out[0];
    // The server says "login PORT game PORT" once both listen.
    std::string line;
    while (line.find('\n') == std::string::npos) {
        pollfd waiting{m_out, POLLIN, 0};
        char buffer[128];
        if (poll(&waiting, 1, kStartMilliseconds) <= 0) {
            return false;
        }
        const ssize_t got = read(m_out, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        line.append(buffer, static_cast<size_t>(got));
    }
    int gamePort = 0;
    // Both numbers must be present: "login 40123 game 40124" sets m_loginPort to 40123, while the
    // game port only proves that the line has the expected form.
    if (std::sscanf(line.c_str(), "login %d game %d", &m_loginPort, &gamePort) != 2) {
        return false;
    }
    return platform::Settings::sharedSettings()->loadText(settingsFor(m_loginPort), "test settings");
}
