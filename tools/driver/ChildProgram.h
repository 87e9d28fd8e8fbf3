#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace drive {

/// Starts another of the game's programs in a process of its own, as a second phone or an operator would.
class ChildProgram {
public:
    /// How the child's output and group are arranged.
    struct Wiring {
        /// Its standard output goes to a pipe whose reading end `output()` gives.
        bool pipeOutput = false;
        /// Its standard error goes nowhere.
        bool quietErrors = false;
        /// A process group of its own, so that ending the group reaches the programs it starts as well.
        bool ownGroup = false;
    };

    /// Runs `words[0]` with the rest as its arguments; `pid()` is -1 when no process could be made.
    ChildProgram(std::vector<std::string> words, const Wiring& wiring);
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    /// Closes the reading end of its output; the process itself is the caller's to end.
    ~ChildProgram();

    pid_t pid() const { return m_pid; }
    /// The reading end of its standard output, -1 when it is not piped or has been taken.
    int output() const { return m_output; }
    /// Hands the reading end over to the caller, who then closes it.
    int takeOutput();

private:
    pid_t m_pid = -1;
    int m_output = -1;
};

} // namespace drive
