/*
 * Clicks in a real window on a virtual X display and checks which design point the program under
 * it reports. The fixture starts the display server and waits until it answers; the test then
 * starts the probe program on that display. The probe's output lines set the order: "ready" comes
 * before the click and "touch" after it. Each probe is local to its loop round, so it ends before
 * the server it draws on.
 */
#include "tests/support/Folders.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// A program of ours in a process of its own, with its standard output readable line by line.
class Child {
public:
    // The first word must be a path, since execv does not search PATH. If the pipe cannot be made,
    // the members keep their defaults, so line() gives empty text and the destructor does nothing.
    Child(const std::vector<std::string>& command, const std::string& display) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            // Set after the fork, so the test's own environment stays as it was.
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            std::vector<char*> arguments;
            for (const std::string& word : command) {
                arguments.push_back(const_cast<char*>(word.c_str()));
            }
            // execv finds the end of the arguments by this null pointer.
            arguments.push_back(nullptr);
            execv(arguments[0], arguments.data());
            // Reached only if execv fails; _exit skips the exit handlers and the buffered output
            // copied from the test process.
            _exit(127);
        }
        // While the parent held a write end open, reading would never reach the end of the output.
        close(pipeEnds[1]);
        m_output = fdopen(pipeEnds[0], "r");
    }
    ~Child() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            // Waits for the process to end and reaps it, so no zombie is left.
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output) {
            fclose(m_output);
        }
    }

    /// The next line, or empty at the end.
    std::string line() {
        // fgets blocks until a line or the end comes and keeps the newline, which is why the
        // expected texts end in one.
        std::array<char, 256> text{};
        return m_output && fgets(text.data(), text.size(), m_output) ? std::string(text.data()) : std::string();
    }

private:
    pid_t m_pid = -1;
    FILE* m_output = nullptr;
};

// Returns all the command's standard output; its exit status is dropped, and a failed start looks
// like no output.
std::string run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> text{};
        while (fgets(text.data(), text.size(), pipe)) {
            output += text.data();
        }
        pclose(pipe);
    }
    return output;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
            GTEST_SKIP() << "Xvfb and xdotool are not installed";
        }
        // A display number of this process's own, so that tests in parallel never meet.
        m_display = ":" + std::to_string(100 + getpid() % 800);
        m_server = std::make_unique<Child>(
            std::vector<std::string>{"/usr/bin/Xvfb", m_display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"},
            m_display);
        // A hundred tries with 50 ms between them allow the server at least five seconds.
        for (int tries = 0; tries < 100; ++tries) {
            if (!run("DISPLAY=" + m_display + " xdotool getdisplaygeometry 2>/dev/null").empty()) {
                return;
            }
            std::this_thread::sleep_for(50ms);
        }
        FAIL() << "Xvfb did not start on " << m_display;
    }

    std::string m_display;
    std::unique_ptr<Child> m_server;
};

TEST_F(WindowTest, AClickLandsOnTheRightDesignPointAtEverySize) {
    struct Case {
        const char* size;
        // Window coordinates (y down) of the design point (240, 160): the picture is scaled to fit the window's
        // width (960x640, 1024x768) or height (1280x720).
        int x;
        int y;
    };
    // For 1280x720 the scale is 720 / 640 = 1.125, so x is 240 * 1.125 = 270 and y is 720 - 160 *
    // 1.125 = 540. For 1024x768 it is 1024 / 960, giving 256 and 768 - 170.67, about 597.
    for (const Case& size : {Case{"960x640", 240, 480}, Case{"1280x720", 270, 540}, Case{"1024x768", 256, 597}}) {
        Child probe({folders::build() + "/bin/corvane-window-probe", "--size", size.size}, m_display);
        ASSERT_EQ(probe.line(), "ready\n") << size.size;
        std::this_thread::sleep_for(300ms);
        // The search waits until a window of that name exists, and %1 stands for the first one
        // found, so the coordinates count from that window's corner.
        const std::string click = "DISPLAY=" + m_display +
                                  " xdotool search --sync --name 'Corvane Trail' mousemove --window %1 --sync " +
                                  std::to_string(size.x) + " " + std::to_string(size.y) + " click 1";
        run(click);
        EXPECT_EQ(probe.line(), "touch 240 160\n") << size.size;
    }
}

} // namespace
