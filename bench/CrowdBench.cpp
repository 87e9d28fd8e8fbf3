// The crowd of a busy battle: the hero, three partners, monsters and projectiles. A whole frame is measured against
// drawing the finished draw lists of the same frames again, the update against a crowd four times as large, and the
// slowest frames of a fresh battle, its first hits and pick-ups among them, against the middle one.

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Director.h"
#include "bench/Crowd.h"
#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kCrowd = 50;
constexpr int kLargeCrowd = 200;
// Long enough for the first monsters to reach the hero and fall.
constexpr int kWarmFrames = 120;
// The updates measured: a fixed count well inside the stage's clock, which stops the battle after three minutes of
// battle time (10,800 frames). A count of the benchmark's own choosing took the faster, smaller crowd past it.
constexpr int kUpdateFrames = 6000;
constexpr int kFreshFrames = 600;
constexpr double kPercentile = 0.99;

/// Runs frames with the crowd kept at its size, drawn to GL or only updated.
void play(Crowd& crowd, int frames, bool draw = true) {
    for (int frame = 0; frame < frames; ++frame) {
        crowd.keepUp();
        draw ? crowd.frame() : crowd.update();
    }
}

/// The name Google Benchmark gives the update of a crowd of that size.
std::string updateName(int monsters) {
    return "crowdUpdate/" + std::to_string(monsters) + "/iterations:" + std::to_string(kUpdateFrames);
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename T>
double middleOf(std::vector<T> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[values.size() / 2]);
}

/// Each frame's draw list is kept, outside the time, for the replay; the counters are the median frame's draw calls
/// and the area its quads cover over the screen's.
void crowdFrame(benchmark::State& state) {
    Crowd::forgetDrawLists();
    Crowd crowd(kCrowd);
    if (!crowd) {
        state.SkipWithError(crowd.problem().c_str());
        return;
    }
    play(crowd, kWarmFrames);
    const engine::Renderer* renderer = engine::Director::sharedDirector()->getRenderer();
    const engine::Size screen = engine::Director::sharedDirector()->getFrameSize();
    std::vector<uint32_t> drawCalls;
    std::vector<double> fill;
    for (auto _ : state) {
        state.PauseTiming();
        crowd.keepUp();
        state.ResumeTiming();
        crowd.frame();
        state.PauseTiming();
        Crowd::keepDrawList();
        drawCalls.push_back(renderer->lastFrame().drawCalls);
        fill.push_back(renderer->lastFrame().pixels / (screen.width * screen.height));
        state.ResumeTiming();
    }
    if (!crowd.fighting()) {
        state.SkipWithError("the battle ended before the last frame");
    }
    state.counters["draw_calls"] = middleOf(drawCalls);
    state.counters["fill_ratio"] = middleOf(fill);
}

/// The draw lists that the last run of `crowdFrame` drew, drawn again in the same order.
void crowdDrawListReplay(benchmark::State& state) {
    const size_t frames = Crowd::keptDrawLists();
    if (frames == 0) {
        state.SkipWithError("no crowd frames were drawn to replay");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        Crowd::replay(next);
        next = (next + 1) % frames;
    }
}

void crowdUpdate(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    if (!crowd) {
        state.SkipWithError(crowd.problem().c_str());
        return;
    }
    play(crowd, kWarmFrames, false);
    for (auto _ : state) {
        state.PauseTiming();
        crowd.keepUp();
        state.ResumeTiming();
        crowd.update();
    }
    if (!crowd.fighting()) {
        state.SkipWithError("the battle ended before the last update");
    }
}

/// Every frame of a fresh battle timed alone; the counter is the 99th percentile over the median.
void freshBattleFrames(benchmark::State& state) {
    for (auto _ : state) {
        Crowd crowd(kCrowd);
        if (!crowd) {
            state.SkipWithError(crowd.problem().c_str());
            return;
        }
        std::vector<double> seconds;
        seconds.reserve(kFreshFrames);
        for (int frame = 0; frame < kFreshFrames; ++frame) {
            crowd.keepUp();
            const double start = threadSeconds();
            crowd.frame();
            seconds.push_back(threadSeconds() - start);
        }
        std::sort(seconds.begin(), seconds.end());
        const double median = seconds[seconds.size() / 2];
        const double high = seconds[static_cast<size_t>(kPercentile * static_cast<double>(seconds.size() - 1))];
        state.counters["worst_over_median"] = high / median;
    }
}

} // namespace

BENCHMARK(crowdFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(crowdDrawListReplay)->Unit(benchmark::kMillisecond);
BENCHMARK(crowdUpdate)->Arg(kCrowd)->Arg(kLargeCrowd)->Iterations(kUpdateFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(freshBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kCrowdFigures =
    addFigure({"frame_vs_floor", "crowdFrame", "crowdDrawListReplay", 1.15}) &&
    addFigure({"draw_calls", "crowdFrame", "", 60, 1, 1, "draw_calls"}) &&
    addFigure({"fill_ratio", "crowdFrame", "", 3.5, 1, 1, "fill_ratio"}) &&
    addFigure({"crowd_growth", updateName(kLargeCrowd), updateName(kCrowd), 4.4}) &&
    addFigure({"worst_frame", "freshBattleFrames/iterations:1", "", 2, 1, 1, "worst_over_median"});
