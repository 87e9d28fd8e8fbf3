// corvane-game-bench: the figures of the whole game, each printed as `name measured target`: allocations in a town
// where nothing happens, the slowest screen's opening against a crowd battle's frame, the launch against a bare
// window, and the heap after many rounds of every screen, a battle and the town.

#include "Community/CommunityLayer.h"
#include "Community/PanelOpener.h"
#include "Community/SubLayerManager.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/NodeSearch.h"
#include "Engine/Scene/Scene.h"
#include "GameManager.h"
#include "bench/Allocations.h"
#include "bench/CpuTime.h"
#include "bench/GameSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kToTheTown = R"(wait "开始游戏"
tap "开始游戏"
wait "进入游戏"
tap "进入游戏"
wait "角色名"
tap @BtnCreate
wait "LV.1"
tap @BtnBegin
wait CommunityLayer
seconds 12
tap @BtnStart
wait "每日签到"
tap @BtnClose
gone "每日签到"
wait "城外山贼横行，少侠可愿相助？"
seconds 1
tap @BtnClose
gone "城外山贼横行，少侠可愿相助？"
wait "捕头王五"
seconds 3
)";
constexpr const char* kStartScreen = "wait \"开始游戏\"\n";

constexpr int kIdleFrames = 300;

constexpr unsigned short kFirstStage = 11;
// Long enough for each scene to be built, entered and drawn a while.
constexpr int kBattleFrames = 30;
constexpr int kTownFrames = 30;
constexpr int kEarlyRounds = 5;
constexpr int kRounds = 100;
constexpr int kLaunches = 5;
// Enough for a screen's requests to be answered and their replies shown.
constexpr int kScreenFrames = 4;

constexpr double kIdleTarget = 0;
constexpr double kOpenTarget = 3;
constexpr double kMemoryTarget = 1.02;
constexpr double kLaunchTarget = 3;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The game's allocations a frame in the town, the median over many frames; the GL driver's are told apart.
double idleAllocations(GameSession& game) {
    std::vector<double> counts;
    std::vector<double> driver;
    for (int frame = 0; frame < kIdleFrames; ++frame) {
        allocations::startCounting();
        game.frame();
        counts.push_back(static_cast<double>(allocations::stopCounting()));
        driver.push_back(static_cast<double>(allocations::driverAllocations()));
    }
    std::fprintf(stderr, "idle_allocations: the GL driver's own a frame besides, median %.0f\n", median(driver));
    return median(counts);
}

enum class Drawn : bool { No, Yes };

void frames(GameSession& game, int count, Drawn drawn = Drawn::Yes) {
    for (int frame = 0; frame < count; ++frame) {
        game.frame(drawn == Drawn::Yes);
    }
}

/// The CPU seconds a program took to its first drawn picture, which it prints; 0 when it failed.
double launchSeconds(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return 0;
    }
    double seconds = 0;
    if (std::fscanf(pipe, "%lf", &seconds) != 1) {
        seconds = 0;
    }
    return pclose(pipe) == 0 ? seconds : 0;
}

/// The nodes that the running scene shows, but for the toasts of the top overlay, which fade by themselves.
size_t visibleNodes() {
    size_t count = 0;
    const engine::Node* toasts = KvTopLayer::getInstance();
    engine::search::walkVisible(engine::Director::sharedDirector()->getRunningScene(),
                                [&count, toasts](engine::Node* node, int) {
                                    ++count;
                                    return node != toasts;
                                });
    return count;
}

/// One screen of the town opened as its button opens it, closed as leaving the town's menus closes them all.
struct Opening {
    int tag = kMenuNone;
    /// CPU seconds from the tap to the screen's first drawn frame.
    double seconds = 0;
    /// Whether the town showed no more than before once the screen was closed.
    bool left = false;
};

Opening openAndClose(GameSession& game, int tag) {
    CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer();
    if (!town) {
        return {tag};
    }
    const size_t before = visibleNodes();
    const double start = processCpuSeconds();
    town->showSubLayerByTag(static_cast<unsigned>(tag), kSubLayerNewRoot);
    game.frame();
    const double seconds = processCpuSeconds() - start;
    // The frames after the first go through the whole game but not through GL, as most of a journey's do: drawing
    // each would cost the rounds of every screen most of their time, and the screen's pictures reached GL already.
    frames(game, kScreenFrames, Drawn::No);
    if (engine::Node* menu = town->getMenuNode()) {
        menu->removeAllChildren();
    }
    SubLayerManager::getInstance()->cleanAllTag();
    frames(game, kScreenFrames, Drawn::No);
    return {tag, seconds, visibleNodes() <= before};
}

/// Every screen of the town's menu table opened and closed once; false, with the tag named, when one stayed.
bool everyScreen(GameSession& game, std::vector<Opening>* openings = nullptr) {
    for (const MenuScreen& row : PanelOpener::table()) {
        const Opening opening = openAndClose(game, row.tag);
        if (!opening.left) {
            std::fprintf(stderr, "corvane-game-bench: the screen of menu tag %d did not leave the town\n", row.tag);
            return false;
        }
        if (openings) {
            openings->push_back(opening);
        }
    }
    return true;
}

/// The CPU seconds of one crowd battle frame, as `corvane-bench --crowd-frame` measures it; 0 when it failed.
double crowdFrameSeconds() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    return launchSeconds((folder / "corvane-bench").string() + " --crowd-frame");
}

/// The slowest opening of a town screen over one crowd battle frame; 0 when either was not measured.
double openOverFrame(GameSession& game) {
    std::vector<Opening> openings;
    if (!everyScreen(game, &openings) || openings.empty()) {
        return 0;
    }
    for (const Opening& opening : openings) {
        std::fprintf(stderr, "open: menu tag %d in %.4f s of CPU\n", opening.tag, opening.seconds);
    }
    const auto slowest = std::max_element(openings.begin(), openings.end(),
                                          [](const Opening& a, const Opening& b) { return a.seconds < b.seconds; });
    const double frame = crowdFrameSeconds();
    if (frame <= 0) {
        std::fprintf(stderr, "open_vs_frame: the crowd frame was not measured\n");
        return 0;
    }
    std::fprintf(stderr, "open_vs_frame: %zu screens, the slowest menu tag %d in %.4f s of CPU, a crowd frame %.4f s\n",
                 openings.size(), slowest->tag, slowest->seconds, frame);
    return slowest->seconds / frame;
}

/// Every screen of the town, then into the first stage's battle and back to the town, as the stage panel and the
/// battle's end take the player.
bool round(GameSession& game) {
    if (!everyScreen(game)) {
        return false;
    }
    GameManager* flow = GameManager::sharedInstance();
    flow->enterBattleLayer(kFirstStage);
    frames(game, kBattleFrames);
    if (flow->sceneType() != kSceneBattle) {
        return false;
    }
    flow->exitBattleLayer();
    frames(game, kTownFrames);
    engine::drainAutoreleasePool();
    return flow->sceneType() == kSceneCommunity;
}

/// The live heap after all rounds over that after the first few; zero when a round did not come back to the town.
double memoryGrowth(GameSession& game) {
    size_t early = 0;
    for (int played = 1; played <= kRounds; ++played) {
        if (!round(game)) {
            std::fprintf(stderr, "memory_growth: round %d did not come back to the town\n", played);
            return 0;
        }
        if (played == kEarlyRounds) {
            early = allocations::liveBytes();
        }
    }
    const size_t late = allocations::liveBytes();
    std::fprintf(stderr, "memory_growth: %zu bytes after %d rounds, %zu after %d\n", early, kEarlyRounds, late,
                 kRounds);
    return static_cast<double>(late) / static_cast<double>(early);
}

double launchOverWindow(const std::string& settings) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    std::vector<double> game;
    std::vector<double> window;
    for (int launch = 0; launch < kLaunches; ++launch) {
        game.push_back(launchSeconds((folder / "corvane-game-bench").string() + " --start-screen '" + settings + "'"));
        window.push_back(launchSeconds((folder / "corvane-bare-window").string()));
    }
    if (std::find(game.begin(), game.end(), 0) != game.end() ||
        std::find(window.begin(), window.end(), 0) != window.end()) {
        std::fprintf(stderr, "launch_vs_window: a launch failed\n");
        return 0;
    }
    std::fprintf(stderr, "launch_vs_window: %.3f s of CPU to the start screen, %.3f s to a bare window's quad\n",
                 median(game), median(window));
    return median(game) / median(window);
}

/// Where a launch's CPU time went, for the log: the loading of the program and its libraries up to `main`, then each
/// step of starting the game, then the frames up to the drawn start screen.
void printStartMarks(double atMain, const std::vector<std::pair<std::string, double>>& marks, double total) {
    std::string line = engine::format("launch: %.3f s of CPU up to main", atMain);
    double before = atMain;
    for (const auto& [step, seconds] : marks) {
        line += engine::format(", %.3f to %s", seconds - before, step.c_str());
        before = seconds;
    }
    line += engine::format(", %.3f to the drawn start screen; %.3f in all", total - before, total);
    std::fprintf(stderr, "%s\n", line.c_str());
}

int fail(const std::string& why) {
    std::fprintf(stderr, "corvane-game-bench: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    engine::setLogSink([](engine::LogKind, std::string_view) {});
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 2 && words[0] == "--start-screen") {
        // A launch measured by the run above: the game on its servers, to its first drawn start screen.
        const double atMain = processCpuSeconds();
        GameSession game(words[1]);
        // Each frame of a launch is drawn, up to the start screen's.
        game.drawEveryFrame();
        if (!game.play(kStartScreen)) {
            return fail(game.problem());
        }
        const double total = processCpuSeconds();
        printStartMarks(atMain, game.startMarks(), total);
        std::printf("%f\n", total);
        return 0;
    }
    // Named figures alone, in the usual order, for looking into one of them; none named is all of them.
    const std::vector<std::string> known = {"idle_allocations", "open_vs_frame", "launch_vs_window", "memory_growth"};
    for (const std::string& word : words) {
        if (std::find(known.begin(), known.end(), word) == known.end()) {
            return fail("usage: corvane-game-bench [idle_allocations|open_vs_frame|launch_vs_window|memory_growth...]");
        }
    }
    const auto wanted = [&words](const char* figure) {
        return words.empty() || std::find(words.begin(), words.end(), figure) != words.end();
    };

    GameSession game;
    if (!game.play(kToTheTown)) {
        return fail(game.problem());
    }
    bool measured = true;
    // Each line as soon as it is known: the rounds take a while.
    const auto print = [&measured](const char* figure, double value, double target) {
        std::printf("%s %.3g %g\n", figure, value, target);
        std::fflush(stdout);
        measured = measured && value > 0;
    };
    if (wanted("idle_allocations")) {
        std::printf("idle_allocations %.3g %g\n", idleAllocations(game), kIdleTarget);
        std::fflush(stdout);
    }
    if (wanted("open_vs_frame")) {
        print("open_vs_frame", openOverFrame(game), kOpenTarget);
    }
    if (wanted("launch_vs_window")) {
        print("launch_vs_window", launchOverWindow(game.settings()), kLaunchTarget);
    }
    if (wanted("memory_growth")) {
        print("memory_growth", memoryGrowth(game), kMemoryTarget);
    }
    return measured ? 0 : 1;
}
