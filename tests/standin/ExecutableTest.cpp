/*
 * Runs the built server as a child process and judges it from outside, by its output, its exit
 * status and one HTTP request. The parent holds the read ends of two pipes, and a started server
 * is either awaited or killed when its object goes. Bad starts must end with status 2 and a
 * message, while a good start prints its ports and ends with status 0 on SIGTERM.
 */
#include "tests/support/Folders.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

/// The server as a child process with its standard output and error in pipes.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        const std::string program = folders::build() + "/bin/corvane-server";
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            close(out[0]);
            close(err[0]);
            // The pointers refer to this function's own copies of the strings, and execv needs the
            // null pointer at the end.
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only when execv fails. _exit skips the exit handlers inherited from the test
            // program, and 127 matches neither status the tests expect.
            _exit(127);
        }
        // The parent must drop its write ends, or a read would never see the end of the output
        // after the child is gone.
        close(out[1]);
        close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }
    ~ServerProcess() {
        // A child already awaited is left alone, because its process id may have been given to
        // another process.
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
        close(m_err);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// One line of standard output, or nothing within the time.
    std::optional<std::string> line(int milliseconds = 10000) {
        const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds(milliseconds);
        while (m_line.find('\n') == std::string::npos) {
            // Worked out anew on each turn, so output arriving in small bits cannot stretch the
            // wait past the deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now()).count();
            pollfd waiting{m_out, POLLIN, 0};
            char buffer[256];
            ssize_t got = 0;
            if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0 ||
                (got = read(m_out, buffer, sizeof buffer)) <= 0) {
                return std::nullopt;
            }
            m_line.append(buffer, static_cast<size_t>(got));
        }
        const std::string first = m_line.substr(0, m_line.find('\n'));
        // Drops the line and its newline; what was read beyond them stays for the next call.
        m_line.erase(0, first.size() + 1);
        return first;
    }
    /// The exit status, after up to ten seconds.
    std::optional<int> exitStatus() {
        // A hundred tries 100 ms apart. The status is kept, as a child can be awaited only once.
        for (int i = 0; i < 100 && !m_status; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                // A death by signal reads as -1, which no exit status can be.
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else {
                usleep(100'000);
            }
        }
        return m_status;
    }
    // Blocks until the child closes its end of the pipe, so ask for the exit status first.
    std::string errors() {
        std::string text;
        char buffer[256];
        ssize_t got = 0;
        while ((got = read(m_err, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<size_t>(got));
        }
        return text;
    }
    void terminate() { kill(m_pid, SIGTERM); }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    std::string m_line;
    std::optional<int> m_status;
};

TEST(ServerExecutableTest, ABadOptionOrMissingFileGivesOneLineAndStatus2) {
    TempFolder folder;
    const struct {
        const char* what;
        std::vector<std::string> arguments;
    } cases[] = {
        {"unknown option", {"--bogus"}},
        {"missing value", {"--game-port"}},
        {"not a port", {"--game-port", "70000"}},
        {"missing settings", {"--settings", folder.path() + "/none.json", "--data-dir", folder.path()}},
        {"no tables", {"--assets", folder.path(), "--data-dir", folder.path()}},
        {"missing clock", {"--clock", folder.path() + "/none", "--data-dir", folder.path()}},
    };
    for (const auto& run : cases) {
        ServerProcess server(run.arguments);
        EXPECT_EQ(server.exitStatus(), 2) << run.what;
        const std::string errors = server.errors();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << run.what << ": " << errors;
    }
    // The starts of new roles are checked against the tables, which speak as they load.
    ServerProcess server(
        {"--new-roles", folder.write("starts.json", R"({"roles": [{"town": 77}]})"), "--data-dir", folder.path()});
    EXPECT_EQ(server.exitStatus(), 2);
    EXPECT_NE(server.errors().find("starts.json: no town 77\n"), std::string::npos) << server.errors();
}

TEST(ServerExecutableTest, PortZeroPicksFreePortsNamedOnOneLineAndTheServerStopsOnRequest) {
    TempFolder folder;
    ServerProcess server({"--data-dir", folder.path(), "--game-port", "0", "--login-port", "0"});
    const std::optional<std::string> line = server.line();
    ASSERT_TRUE(line);
    // The line reads like: login 41001 game 41002.
    std::istringstream words(*line);
    std::string login;
    std::string game;
    int loginPort = 0;
    int gamePort = 0;
    words >> login >> loginPort >> game >> gamePort;
    EXPECT_EQ(login, "login");
    EXPECT_EQ(game, "game");
    ASSERT_GT(loginPort, 0);
    ASSERT_GT(gamePort, 0);

    httplib::Client client("127.0.0.1", loginPort);
    client.set_connection_timeout(5);
    const httplib::Result version = client.Get("/login_svr/login.php?cmdid=811");
    ASSERT_TRUE(version);
    EXPECT_NE(version->body.find("\"result\":0"), std::string::npos);

    server.terminate();
    // 0 shows that the server handled SIGTERM and exited by itself; killed by it, the status would
    // be -1.
    EXPECT_EQ(server.exitStatus(), 0);
}

} // namespace
