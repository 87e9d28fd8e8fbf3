/*
 * Runs one child server process at a time and remembers how it ended badly. Starting and
 * restarting both go through launch, which spawns the program and reads its two ports from the
 * first line it prints. The pid is the state the other methods test, with -1 for no child; those
 * that stop, signal or ask about the child call reap first, so that an exit nobody asked for is
 * noticed before anything else happens. Time reaches the child through a shared file mapping
 * rather than through messages.
 */
#include "tools/driver/PrivateServer.h"

#include "Engine/Core/Log.h"
#include "tools/driver/ChildProgram.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

namespace drive {
namespace {

constexpr auto kSwitchTime = std::chrono::milliseconds(20);

} // namespace

PrivateServer::~PrivateServer() {
    stop();
    // Stops and restarts leave the mapping in place, so the clock keeps its time across them.
    if (m_clock) {
        munmap(m_clock, sizeof *m_clock);
    }
}

bool PrivateServer::makeClock(int64_t unixTime, std::string& problem) {
    // Only the journey may move its server's time: the file is the journey's own and no one else's to write.
    std::error_code ignored;
    // An error needs no check here: without the folder, the open below fails and is reported.
    std::filesystem::create_directories(m_dataDir, ignored);
    // Truncating empties an old clock, and ftruncate then gives the file its full size; touching a
    // mapping of an empty file would raise SIGBUS.
    const int file = open(m_clockPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    void* mapping = MAP_FAILED;
    if (file >= 0 && ftruncate(file, sizeof *m_clock) == 0) {
        mapping = mmap(nullptr, sizeof *m_clock, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    }
    // The mapping stays valid once its descriptor is closed.
    if (file >= 0) {
        close(file);
    }
    if (mapping == MAP_FAILED) {
        problem = "cannot make the server's clock " + m_clockPath;
        return false;
    }
    m_clock = static_cast<int64_t*>(mapping);
    setTime(unixTime);
    return true;
}

void PrivateServer::setTime(int64_t unixTime) {
    if (m_clock) {
        // Another process reads this word, so it is stored atomically and no half-written time can
        // be seen.
        std::atomic_ref<int64_t>(*m_clock).store(unixTime, std::memory_order_release);
    }
}

void PrivateServer::stop() {
    reap();
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        // Status 0 notes nothing. A server that dies of the SIGTERM itself, rather than exiting,
        // is a fault: "killed by signal 15".
        noteEnd(status, "ended badly when told to stop");
    }
}

void PrivateServer::crash() {
    reap();
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        // The status is dropped, since death by SIGKILL is what was asked for and must not count
        // as a fault.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

bool PrivateServer::start(const std::string& program, const std::string& dataDir, const std::string& assets,
                          int64_t unixTime, std::string& problem, const std::string& newRoles) {
    m_program = program;
    m_newRoles = newRoles;
    m_dataDir = dataDir;
    m_assets = assets;
    m_loginPort = 0;
    m_gamePort = 0;
    m_clockPath = dataDir + "/clock";
    if (!m_clock && !makeClock(unixTime, problem)) {
        return false;
    }
    return launch(problem);
}

bool PrivateServer::restart(std::string& problem) {
    reap();
    if (m_pid > 0) {
        return true;
    }
    if (m_program.empty()) {
        problem = "the stand-in server was never started";
        return false;
    }
    return launch(problem);
}

bool PrivateServer::refuseSome(bool refusing) {
    reap();
    if (m_pid <= 0 || kill(m_pid, refusing ? SIGUSR1 : SIGUSR2) != 0) {
        return false;
    }
    // The server switches on its own thread; the next request should find it switched.
    std::this_thread::sleep_for(kSwitchTime);
    return true;
}

bool PrivateServer::running() {
    reap();
    return m_pid > 0;
}

std::string PrivateServer::fault() {
    reap();
    return m_fault;
}

void PrivateServer::reap() {
    int status = 0;
    // With WNOHANG this returns 0 at once while the server still runs, so reap never blocks.
    if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        // A server is never meant to end on its own, not even with a clean status.
        if (m_fault.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            // noteEnd passes over status 0, so this case is recorded here; noteEnd then finds a
            // fault and keeps it.
            m_fault = "the stand-in server ended by itself";
        }
        noteEnd(status, "ended by itself");
    }
}

// Keeps the first fault only. `status` is the raw value from waitpid, so an exit with 3 has to be
// unpacked to read "status 3".
void PrivateServer::noteEnd(int status, const char* how) {
    if (!m_fault.empty() || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        return;
    }
    m_fault = WIFSIGNALED(status) ? engine::format("the stand-in server %s: killed by signal %d", how, WTERMSIG(status))
                                  : engine::format("the stand-in server %s: status %d", how, WEXITSTATUS(status));
}

bool PrivateServer::launch(std::string& problem) {
    // Ports of 0 pick free ones; a restart asks for the ones the game already knows.
    std::vector<std::string> words{m_program,
                                   "--data-dir",
                                   m_dataDir,
                                   "--assets",
                                   m_assets,
                                   "--game-port",
                                   std::to_string(m_gamePort),
                                   "--login-port",
                                   std::to_string(m_loginPort),
                                   "--clock",
                                   m_clockPath,
                                   "--seed",
                                   std::to_string(m_seed)};
    if (!m_newRoles.empty()) {
        words.insert(words.end(), {"--new-roles", m_newRoles});
    }
    ChildProgram child(std::move(words), {.pipeOutput = true});
    m_pid = child.pid();
    if (m_pid < 0) {
        problem = "cannot start the stand-in server";
        return false;
    }
    // The server names both ports on its first line once it listens.
    FILE* output = fdopen(child.takeOutput(), "r");
    // fgets waits for a line or the end of the output, so a program that dies early ends the wait.
    // Both numbers must be read: "login 5001 game 5002" passes, "login 5001" does not.
    char line[128] = {};
    const bool named = output && std::fgets(line, sizeof line, output) &&
                       std::sscanf(line, "login %d game %d", &m_loginPort, &m_gamePort) == 2;
    if (output) {
        std::fclose(output);
    }
    if (!named) {
        // The child may still be running without having named its ports; stopping it also sets the
        // pid back to -1.
        stop();
        problem = "the stand-in server " + m_program + " did not start";
        return false;
    }
    return true;
}

std::string PrivateServer::settingsFor(const std::string& sample, int loginPort) {
    // Replaces each match, port included, and leaves the rest of the sample alone: with port 5001,
    // ":8000/x" becomes ":5001/x".
    static const std::regex loopback(R"(http://127\.0\.0\.1:[0-9]+)");
    return std::regex_replace(sample, loopback, "http://127.0.0.1:" + std::to_string(loginPort));
}

} // namespace drive
