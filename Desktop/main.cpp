// corvane: the game in a window, with its settings, assets and saves.

#include "Desktop/GameSetup.h"
#include "Desktop/Host.h"
#include "Desktop/Options.h"
#include "GameApplication.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Also the exit code when preparing the game fails or the game refuses to start.
constexpr int kBadUse = 1;
constexpr int kNoDisplay = 2;

constexpr const char* kUsage = R"(usage: corvane [OPTION...]
  --settings FILE   the servers, ids and keys to play with (default: settings.json in the data folder)
  --assets DIR      the built assets (default: the assets folder beside the program's folder)
  --data-dir DIR    where saves go (default: $XDG_DATA_HOME/corvane)
  --size WxH        the window's size in pixels (default: 960x640)
  --help            this text
)";

// Returns the exit code so that `main` can report and leave in one statement; an empty line prints
// nothing.
int fail(const std::string& line) {
    if (!line.empty()) {
        std::fprintf(stderr, "corvane: %s\n", line.c_str());
    }
    return kBadUse;
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    const auto options = desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), false, problem);
    if (!options) {
        return fail(problem + " (see --help)");
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A value here means failure, and its text is the reason. This runs before the window opens,
    // so a bad setup ends without one.
    if (const auto failure = desktop::prepareGame(desktop::foldersFor(*options))) {
        return fail(*failure);
    }

    // Declared before the application and therefore destroyed after it, so the window and its
    // renderer still exist while the application is torn down.
    desktop::Host host(desktop::Host::Display::Window, options->size);
    // No message here, because `open` prints its own.
    if (!host.open()) {
        return kNoDisplay;
    }
    desktop::loadKeyMap(host);
    GameApplication application;
    if (!host.launch(application)) {
        return fail("the game refused to start");
    }
    host.run();
    return 0;
}
