#include "tools/driver/ChildProgram.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace drive {
namespace {

// What a child that cannot run its program ends with, as a shell would.
constexpr int kCannotRun = 127;

} // namespace

ChildProgram::ChildProgram(std::vector<std::string> words, const Wiring& wiring) {
    if (words.empty()) {
        return;
    }
    int ends[2] = {-1, -1};
    if (wiring.pipeOutput && pipe(ends) != 0) {
        return;
    }
    // Made before the fork: a child of a process with threads must not allocate before it runs its program.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        if (wiring.ownGroup) {
            setpgid(0, 0);
        }
        if (wiring.pipeOutput) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
        }
        if (wiring.quietErrors) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
        execv(arguments[0], arguments.data());
        _exit(kCannotRun);
    }
    if (wiring.pipeOutput) {
        close(ends[1]);
        if (m_pid > 0) {
            m_output = ends[0];
        } else {
            close(ends[0]);
        }
    }
}

ChildProgram::~ChildProgram() {
    if (m_output >= 0) {
        close(m_output);
    }
}

int ChildProgram::takeOutput() {
    return std::exchange(m_output, -1);
}

} // namespace drive
