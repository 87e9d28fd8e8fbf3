// The crowd of a busy battle: the hero, three partners, monsters and projectiles. A whole frame is measured against
// drawing its finished draw list again, the update against a crowd four times as large, and the slowest frames of a
// fresh battle, its first hits and pick-ups among them, against the middle one.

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

void crowdFrame(benchmark::State& state) {
    Crowd crowd(kCrowd);
    if (!crowd) {
        state.SkipWithError(crowd.problem().c_str());
        return;
    }
    play(crowd, kWarmFrames);
    for (auto _ : state) {
        state.PauseTiming();
        crowd.keepUp();
        state.ResumeTiming();
        crowd.frame();
    }
    if (!crowd.fighting()) {
        state.SkipWithError("the battle ended before the last frame");
    }
}

void crowdDrawListReplay(benchmark::State& state) {
    Crowd crowd(kCrowd);
    if (!crowd) {
        state.SkipWithError(crowd.problem().c_str());
        return;
    }
    play(crowd, kWarmFrames);
    Crowd::keepDrawList();
    for (auto _ : state) {
        Crowd::replay();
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
    addFigure({"crowd_growth", updateName(kLargeCrowd), updateName(kCrowd), 4.4}) &&
    addFigure({"worst_frame", "freshBattleFrames/iterations:1", "", 2, 1, 1, "worst_over_median"});
