#include "tools/driver/PrivateServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <regex>
#include <vector>

namespace drive {

PrivateServer::~PrivateServer() {
    stop();
}

void PrivateServer::stop() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

bool PrivateServer::start(const std::string& program, const std::string& dataDir, const std::string& assets,
                          std::string& problem) {
    m_program = program;
    m_dataDir = dataDir;
    m_assets = assets;
    m_loginPort = 0;
    m_gamePort = 0;
    return launch(problem);
}

bool PrivateServer::restart(std::string& problem) {
    if (m_pid > 0) {
        return true;
    }
    if (m_program.empty()) {
        problem = "the stand-in server was never started";
        return false;
    }
    return launch(problem);
}

bool PrivateServer::launch(std::string& problem) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        problem = "cannot start the stand-in server";
        return false;
    }
    // Ports of 0 pick free ones; a restart asks for the ones the game already knows.
    std::vector<std::string> words{m_program,
                                   "--data-dir",
                                   m_dataDir,
                                   "--assets",
                                   m_assets,
                                   "--game-port",
                                   std::to_string(m_gamePort),
                                   "--login-port",
                                   std::to_string(m_loginPort)};
    m_pid = fork();
    if (m_pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (m_pid < 0) {
        close(pipeEnds[0]);
        problem = "cannot start the stand-in server";
        return false;
    }
    // The server names both ports on its first line once it listens.
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[128] = {};
    const bool named = output && std::fgets(line, sizeof line, output) &&
                       std::sscanf(line, "login %d game %d", &m_loginPort, &m_gamePort) == 2;
    if (output) {
        std::fclose(output);
    }
    if (!named) {
        stop();
        problem = "the stand-in server " + m_program + " did not start";
        return false;
    }
    return true;
}

std::string PrivateServer::settingsFor(const std::string& sample, int loginPort) {
    static const std::regex loopback(R"(http://127\.0\.0\.1:[0-9]+)");
    return std::regex_replace(sample, loopback, "http://127.0.0.1:" + std::to_string(loginPort));
}

} // namespace drive
